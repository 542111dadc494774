// The Hydrometer page's data: its grids, boxes and switches.
#pragma once

#include <string>

#include "core/base/grid.h"
#include "kinds/hydrometer/astm_tables.h"
#include "kinds/hydrometer/hydrometer_grids.h"

namespace qx::hydrometer {

inline constexpr std::string_view kDefaultMass = "50";
inline constexpr std::string_view kDefaultGravity = "2.65";
inline constexpr std::string_view kDefaultSlope = "1.0";
inline constexpr std::string_view kDefaultIntercept = "0.0";

struct HydrometerSwitches {
  bool composite = true;
  bool temperature = false;
  bool hygroscopic = false;
  bool specified_sieves = false;
  friend bool operator==(const HydrometerSwitches&, const HydrometerSwitches&) = default;
};

struct HydrometerData {
  Grid readings = NewReadingsGrid();
  Grid temperature = NewTemperatureGrid();
  Grid hygroscopic = NewHygroscopicGrid();
  Grid specified = NewSpecifiedSievesGrid();
  Grid sieve = NewHydrometerSieveGrid();
  Grid specifications = NewSpecificationsGrid();

  std::string mass{kDefaultMass};            // "Wt. of  Air Dried Hydrometer Sample "
  std::string gravity{kDefaultGravity};      // "Specific Gravity"
  std::string passing10;                     // "Precent Passing #10 Sieve"
  std::string meniscus;                      // "Meniscus Correction"
  std::string dispersing;                    // "Dispersing Agent Correction"
  std::string slope{kDefaultSlope};          // m of "Y = mX + b"
  std::string intercept{kDefaultIntercept};  // b

  HydrometerType type = HydrometerType::k151H;
  HydrometerSwitches switches;
};

}  // namespace qx::hydrometer

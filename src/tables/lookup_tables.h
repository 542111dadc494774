// The three calibration tables of a workspace's configs folder, as the
// workspace load keeps them for the asphalt calculations.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tables/lookup_table.h"

namespace qx::tables {

// Load ring dial reading to load.
inline constexpr std::string_view kRingCalibrationFile = "default.rng";
// Specimen volume to stability correction.
inline constexpr std::string_view kVolumeCorrectionFile = "default.stb";
// Water temperature to density factor.
inline constexpr std::string_view kTemperatureCorrectionFile = "default.tmp";

// The editor's titles of the three tables.
inline constexpr std::string_view kRingCalibrationTitle = "Ring Calibration RC()";
inline constexpr std::string_view kVolumeCorrectionTitle = "Volume Correction VC()";
inline constexpr std::string_view kTemperatureCorrectionTitle = "Temperature Correction TC()";

struct LookupTables {
  LookupTable ring_calibration;
  LookupTable volume_correction;
  LookupTable temperature_correction;

  // The kept table of a file name (compared exactly), or nullptr.
  LookupTable* Find(std::string_view file_name);
  const LookupTable* Find(std::string_view file_name) const;
};

// Reads a file of the configs folder; nullopt when it cannot be read.
using ConfigFileReader = std::function<std::optional<std::string>(std::string_view file_name)>;

// Replaces each table by its file's rows; a missing file gives an empty table.
void LoadLookupTables(LookupTables& tables, const ConfigFileReader& read);

// The ratio lookup in the kept table of `file_name`; any other name gives 0.
std::optional<double> RatioLookup(const LookupTables& tables, std::string_view file_name, double x);

}  // namespace qx::tables

// The Atterberg page's data: the two trial grids and the result boxes, and
// the check boxes that belong to the running program rather than the test.
#pragma once

#include <string>

#include "core/base/grid.h"
#include "kinds/atterberg/atterberg_grid.h"

namespace qx::atterberg {

struct AtterbergData {
  Grid plastic = NewTrialGrid(TrialGrid::kPlastic);
  Grid liquid = NewTrialGrid(TrialGrid::kLiquid);
  // The result boxes, written by the calculations as whole numbers.
  std::string plastic_limit;
  std::string liquid_limit;
  std::string method;  // "Method A", "Method B" or empty

  Grid& grid(TrialGrid which) { return which == TrialGrid::kPlastic ? plastic : liquid; }
  const Grid& grid(TrialGrid which) const {
    return which == TrialGrid::kPlastic ? plastic : liquid;
  }
};

// "Other tests being performed on this sample" and "Plasticity Charts". They
// are not stored in the data file, and neither New nor Open changes them.
struct AtterbergChoices {
  bool organic_content = false;
  bool grain_size = false;
  bool proctor = false;
  bool uscs_chart = true;
  bool aashto_chart = false;
};

}  // namespace qx::atterberg

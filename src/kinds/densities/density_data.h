// What a Densities document holds besides its headings: the density grid,
// the correction method and the report options of the page.
#pragma once

#include <string>

#include "core/base/grid.h"
#include "kinds/densities/density_calc.h"
#include "kinds/densities/density_columns.h"

namespace qx::densities {

struct DensityData {
  Grid grid = NewDensityGrid(DefaultLayout());
  CorrectionMethod method = CorrectionMethod::kNone;
  // "Print Range", "Row Numbers" and "Double Space".
  std::string first_row;
  std::string last_row;
  bool row_numbers = false;
  bool double_space = true;
};

}  // namespace qx::densities

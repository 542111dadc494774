// The Proctor document's data besides the headings: the two grids, the
// specific gravity, the oversize switch and the plotting range. The unit
// switches and precisions are ProctorPrecision (core/workspace/settings.h):
// the workspace keeps them, and a file sets the two switches.
#pragma once

#include <array>
#include <string>

#include "core/base/grid.h"
#include "kinds/proctor/proctor_grid.h"

namespace qx::proctor {

struct ProctorData {
  Grid points = NewPointsGrid(true, true);
  Grid details = NewDetailsGrid();
  std::string specific_gravity = kDefaultSpecificGravity;
  bool show_oversize = false;  // "Show Oversize Values on Report"
  bool automatic_range = true;
  // "X 1", "X 2", "X Intervals", "Y 1", "Y 2", "Y Intervals".
  std::array<std::string, 6> range_fields{"", "", "10", "", "", "10"};

  friend bool operator==(const ProctorData&, const ProctorData&) = default;
};

}  // namespace qx::proctor

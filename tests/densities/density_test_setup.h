// Grids and setups for the density tests: the built-in layout with its
// visible columns, and rows typed by column.
#pragma once

#include <map>
#include <string>

#include "kinds/densities/density_calc.h"
#include "kinds/densities/density_columns.h"

namespace qx::densities {

inline DensitySetup DefaultSetup() {
  DensitySetup setup;
  for (int col = 0; col < kColumnCount; ++col)
    setup.visible[col] = DefaultLayout()[col].Visible();
  setup.proctor_density = "2000";
  setup.optimum_moisture = "12";
  setup.compaction_required = "98";
  setup.moisture_tolerance = "2";
  return setup;
}

// A grid of the built-in layout whose row 1 holds `cells` (column -> text).
inline Grid OneRowGrid(const std::map<int, std::string>& cells) {
  Grid grid = NewDensityGrid(DefaultLayout());
  for (const auto& [col, text] : cells)
    grid.SetCell(col, 1, text);
  return grid;
}

}  // namespace qx::densities

/*
 * Builds a new trial grid, with its row titles set in column 0 in row order, and reads grid cells
 * as numbers.
 */
#include "kinds/atterberg/atterberg_grid.h"

#include "core/base/number_format.h"

namespace qx::atterberg {

Grid NewTrialGrid(TrialGrid kind) {
  Grid grid(kGridCols, GridRows(kind));
  int row = 0;
  for (const char* title : {" Tare #", " Tare Weight", " Tare + Wet Soil", " Tare + Dry Soil"})
    grid.SetCell(kTitleCol, row++, title);
  // Only the liquid grid gets this row, so its three computed titles land at rows 5-7 instead of
  // 4-6.
  if (kind == TrialGrid::kLiquid) grid.SetCell(kTitleCol, row++, " No. of Blows");
  for (const char* title : {" Wt. of Moisture", " Wt. of Dry Soil", " Moisture Content %"})
    grid.SetCell(kTitleCol, row++, title);
  return grid;
}

std::optional<double> CellNumber(const Grid& grid, int col, int row) {
  return ParseNumber(grid.Cell(col, row));
}

}  // namespace qx::atterberg

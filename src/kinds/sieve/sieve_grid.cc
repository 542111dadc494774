/*
 * Holds the cell-to-number helper and the fresh Sieve grid, kSieveGridCols columns by two rows,
 * with titles set in row 0 only.
 */
#include "kinds/sieve/sieve_grid.h"

#include "core/base/number_format.h"

namespace qx::sieve {

std::optional<double> CellNumber(const Grid& grid, int col, int row) {
  return ParseNumber(grid.Cell(col, row));
}

Grid NewSieveGrid() {
  Grid grid(kSieveGridCols, 2);
  grid.SetRow(0, {"Sieve Size", "Mass Retained", "% Passing", "Specified Low", "Specified High"});
  return grid;
}

}  // namespace qx::sieve

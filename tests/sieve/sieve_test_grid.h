// Builds sieve grids for tests from rows of cell texts.
#pragma once

#include <string>
#include <vector>

#include "core/base/grid.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {

// Rows of {size, mass[, passing, low, high]}; row 0 gets the titles.
inline Grid MakeGrid(const std::vector<std::vector<std::string>>& rows) {
  Grid grid = NewSieveGrid();
  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i)
    grid.SetRow(static_cast<int>(i) + 1, rows[i]);
  return grid;
}

inline std::vector<std::string> Column(const Grid& grid, int col) {
  std::vector<std::string> cells;
  for (int row = 1; row <= grid.LastRow(); ++row)
    cells.push_back(grid.Cell(col, row));
  return cells;
}

}  // namespace qx::sieve

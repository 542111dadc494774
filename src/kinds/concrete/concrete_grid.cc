/*
 * Builds the cylinder grid with built-in headings in row 0; SetHeadings rewrites only row 0 and
 * ClearCylinders only the rows from kFirstCylinder on, so each leaves the other intact.
 */
#include "kinds/concrete/concrete_grid.h"

namespace qx::concrete {

Grid NewCylinderGrid() {
  Grid grid(kCylinderCols, kCylinderRows);
  SetHeadings(grid, BuiltInHeadings());
  return grid;
}

void SetHeadings(Grid& grid, const std::array<std::string, kCylinderCols>& headings) {
  for (int col = 0; col < kCylinderCols; ++col) {
    grid.SetCell(col, 0, headings[static_cast<std::size_t>(col)]);
  }
}

void ClearCylinders(Grid& grid) {
  grid.ClearRows(kFirstCylinder);
}

}  // namespace qx::concrete

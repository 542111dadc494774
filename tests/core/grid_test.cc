#include "core/base/grid.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

Grid Numbered(int cols, int rows) {
  Grid grid(cols, rows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) grid.SetCell(c, r, std::to_string(c) + ":" + std::to_string(r));
  }
  return grid;
}

TEST(Grid, ResizingKeepsTheCellsInside) {
  Grid grid = Numbered(3, 3);
  grid.SetColCount(2);
  grid.SetRowCount(4);
  EXPECT_EQ(grid.Cell(1, 2), "1:2");
  EXPECT_EQ(grid.Cell(1, 3), "");
  grid.SetColCount(4);
  EXPECT_EQ(grid.Cell(1, 1), "1:1");
  EXPECT_EQ(grid.Cell(3, 1), "");
  EXPECT_EQ(grid.Cell(9, 9), "");  // outside reads as empty
}

TEST(Grid, InsertAndDeleteRows) {
  Grid grid = Numbered(2, 3);
  grid.InsertRow(1);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cell(0, 1), "");
  EXPECT_EQ(grid.Cell(0, 2), "0:1");
  grid.DeleteRow(1);
  EXPECT_EQ(grid, Numbered(2, 3));
  grid.InsertRow(3);  // append
  EXPECT_EQ(grid.LastRow(), 3);
  grid.ClearRows(1);
  EXPECT_EQ(grid.Cell(1, 0), "1:0");
  EXPECT_EQ(grid.Cell(1, 2), "");
}

}  // namespace
}  // namespace qx

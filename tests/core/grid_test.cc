#include "core/base/grid.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

Grid Numbered(int cols, int rows) {
  Grid grid(cols, rows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Appended: GCC 12 at -O3 wrongly warns (-Wrestrict) about the sum.
      std::string text = std::to_string(c);
      text += ':';
      text += std::to_string(r);
      grid.SetCell(c, r, std::move(text));
    }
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

// Insert Row and Delete Row of the data pages: the grid always keeps one
// data row, and a row outside the data rows never reaches the grid.
TEST(Grid, RowButtonsKeepOneDataRow) {
  struct Case {
    const char* name;
    int rows;  // title row included
    bool insert;
    int row;
    std::vector<std::string> column0;  // after the command, title row included
    int inserted_at = -1;
  };
  const Case cases[] = {
      {"insert before a row", 4, true, 2, {"0:0", "0:1", "", "0:2", "0:3"}, 2},
      {"insert without a current row appends", 3, true, 0, {"0:0", "0:1", "0:2", ""}, 3},
      {"insert past the last row appends", 3, true, 7, {"0:0", "0:1", "0:2", ""}, 3},
      {"insert into a grid of titles only", 1, true, 1, {"0:0", ""}, 1},
      {"delete a middle row", 4, false, 2, {"0:0", "0:1", "0:3"}},
      {"delete the last row", 4, false, 3, {"0:0", "0:1", "0:2"}},
      {"the one data row is emptied", 2, false, 1, {"0:0", ""}},
      {"the title row stays", 3, false, 0, {"0:0", "0:1", "0:2"}},
      {"a row past the grid changes nothing", 3, false, 3, {"0:0", "0:1", "0:2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid grid = Numbered(2, c.rows);
    if (c.insert) {
      EXPECT_EQ(InsertGridRow(grid, c.row), c.inserted_at);
    } else {
      DeleteGridRow(grid, c.row);
    }
    std::vector<std::string> column0;
    for (int r = 0; r < grid.RowCount(); ++r)
      column0.push_back(grid.Cell(0, r));
    EXPECT_EQ(column0, c.column0);
    EXPECT_EQ(grid.Cell(1, 0), "1:0");
  }
}

}  // namespace
}  // namespace qx

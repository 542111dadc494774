// The table model over a domain grid: the view edits the grid's own cells.
#include "ui/grid_table_model.h"

#include <gtest/gtest.h>

namespace qx::ui {
namespace {

Grid TitledGrid() {
  Grid grid(3, 3);
  grid.SetRow(0, {"Sieve Size", "Mass Retained", "% Passing"});
  grid.SetRow(1, {"25", "10.5", "95.0"});
  grid.SetRow(2, {"Pan", "1.0", ""});
  return grid;
}

TEST(GridTableModelTest, ShowsDataRowsWithTitlesAsHeader) {
  Grid grid = TitledGrid();
  GridTableModel model(&grid, {}, nullptr);
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.columnCount(), 3);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Mass Retained");
  EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "10.5");
  EXPECT_EQ(model.GridRow(model.index(0, 1)), 1);
}

TEST(GridTableModelTest, EditsGoIntoTheGridAndComputedCellsRefuse) {
  Grid grid = TitledGrid();
  std::vector<std::pair<int, int>> edits;
  GridTableModel model(&grid, {.label_column = false, .computed_columns = {2}},
                       [&edits](int col, int row) { edits.emplace_back(col, row); });
  EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("2.5"), Qt::EditRole));
  EXPECT_EQ(grid.Cell(1, 2), "2.5");
  EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{{1, 2}}));
  // The same text again is no edit.
  EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("2.5"), Qt::EditRole));
  EXPECT_EQ(edits.size(), 1u);

  EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("1"), Qt::EditRole));
  EXPECT_EQ(grid.Cell(2, 1), "95.0");
  EXPECT_TRUE(model.data(model.index(0, 2), Qt::BackgroundRole).isValid());
}

TEST(GridTableModelTest, LabelColumnBecomesTheRowHeader) {
  Grid grid = TitledGrid();
  GridTableModel model(&grid, {.label_column = true, .computed_columns = {}}, nullptr);
  EXPECT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "Pan");
  EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), "1.0");
  EXPECT_EQ(model.GridCol(model.index(1, 0)), 1);
}

}  // namespace
}  // namespace qx::ui

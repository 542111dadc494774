// The table model over a domain grid: the view edits the grid's own cells.
#include "ui/grid/grid_table_model.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "core/base/locale.h"

namespace qx::ui {
namespace {

// Grid takes columns then rows, and cells are addressed as (col, row). Row 0 holds the column
// titles.
Grid TitledGrid() {
  Grid grid(3, 3);
  grid.SetRow(0, {"Sieve Size", "Mass Retained", "% Passing"});
  grid.SetRow(1, {"25", "10.5", "95.0"});
  grid.SetRow(2, {"Pan", "1.0", ""});
  return grid;
}

TEST(GridTableModelTest, ShowsDataRowsWithTitlesAsHeader) {
  Grid grid = TitledGrid();
  // With default options, the title row becomes the horizontal header, so the model shows two rows
  // for the grid's three.
  GridTableModel model(&grid, {}, nullptr);
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.columnCount(), 3);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Mass Retained");
  EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "10.5");
  // GridRow maps a model index back to its grid row: model row 0 is grid row 1.
  EXPECT_EQ(model.GridRow(model.index(0, 1)), 1);
}

TEST(GridTableModelTest, EditsGoIntoTheGridAndComputedCellsRefuse) {
  Grid grid = TitledGrid();
  std::vector<std::pair<int, int>> edits;
  GridTableModel model(&grid, {.label_column = false, .computed_columns = {2}, .columns = {}},
                       [&edits](int col, int row) { edits.emplace_back(col, row); });
  // Model (1, 1) is grid column 1, row 2. The callback gets grid coordinates, here (1, 2).
  EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("2.5"), Qt::EditRole));
  EXPECT_EQ(grid.Cell(1, 2), "2.5");
  EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{{1, 2}}));
  // The same text again is no edit.
  EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("2.5"), Qt::EditRole));
  EXPECT_EQ(edits.size(), 1u);

  EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
  // The computed column refuses the write and leaves grid (2, 1) as it was. Its grey background
  // marks it.
  EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("1"), Qt::EditRole));
  EXPECT_EQ(grid.Cell(2, 1), "95.0");
  EXPECT_TRUE(model.data(model.index(0, 2), Qt::BackgroundRole).isValid());
}

// Trials across, a tare identifier above weighings: no title row, computed
// rows at the foot, numbers by row.
TEST(GridTableModelTest, ATransposedGridHasNoTitleRowAndComputedRows) {
  // Three columns by four rows. Column 0 holds the labels, which become the vertical header, so
  // the model has two columns.
  Grid grid(3, 4);
  grid.SetRow(0, {" Tare #", "A-1", "B"});
  grid.SetRow(1, {" Tare Weight", "1o", "10"});
  grid.SetRow(2, {" Wet", "x", "20"});
  grid.SetRow(3, {" Moisture", "", "n/a"});
  std::vector<std::pair<int, int>> edits;
  GridTableModel model(&grid,
                       {.label_column = true,
                        .computed_columns = {},
                        .columns = GridColumns::NumericRows({false, true, true, true}),
                        .title_row = false,
                        .computed_rows = {3},
                        .column_headers = {"1", "Natural"}},
                       [&edits](int col, int row) { edits.emplace_back(col, row); });
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), " Tare #");
  // One header is given for each model column. Asking for a column beyond the given headers gives
  // an empty one.
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Natural");
  EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "");
  // Without a title row, model rows and grid rows are the same.
  EXPECT_EQ(model.ModelRow(2), 2);

  EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("C"), Qt::EditRole));
  // Model column 0 is grid column 1, but the callback here gets (2, 0).
  EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{{2, 0}}));
  // The computed row is grey and refuses; it is never marked.
  EXPECT_FALSE(model.setData(model.index(3, 1), QStringLiteral("1"), Qt::EditRole));
  EXPECT_TRUE(model.data(model.index(3, 1), Qt::BackgroundRole).isValid());
  EXPECT_FALSE(model.NotANumber(model.index(3, 1)));
  // Text in the identifier row is fine; in a weighing row it is marked.
  EXPECT_FALSE(model.NotANumber(model.index(0, 0)));
  // "1o" in the tare weight row and "x" in the wet row are marked. "20" is a number and is not.
  EXPECT_TRUE(model.NotANumber(model.index(1, 0)));
  EXPECT_TRUE(model.NotANumber(model.index(2, 0)));
  EXPECT_FALSE(model.NotANumber(model.index(2, 1)));
}

TEST(GridTableModelTest, LabelColumnBecomesTheRowHeader) {
  Grid grid = TitledGrid();
  // The label column leaves the model columns, and its cells become the row headers.
  GridTableModel model(&grid, {.label_column = true, .computed_columns = {}, .columns = {}},
                       nullptr);
  EXPECT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "Pan");
  EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), "1.0");
  // GridCol adds the label column back: model column 0 is grid column 1.
  EXPECT_EQ(model.GridCol(model.index(1, 0)), 1);
}

TEST(GridTableModelTest, ComputedColumnsChangeInPlace) {
  Grid grid = TitledGrid();
  GridTableModel model(&grid, {.label_column = false, .computed_columns = {2}, .columns = {}},
                       nullptr);
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
  // Moving the computed column from 2 to 1 changes the edit flags and backgrounds of both columns.
  model.SetComputedColumns({1});
  // The same model, told to views as changed cells, never reset or replaced:
  // a view's selection model keeps pointing at a live model.
  EXPECT_EQ(resets.count(), 0);
  // One dataChanged signal covers the change, and there is no reset.
  EXPECT_EQ(changes.count(), 1);
  EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.data(model.index(0, 1), Qt::BackgroundRole).isValid());
  EXPECT_FALSE(model.data(model.index(0, 2), Qt::BackgroundRole).isValid());
  // A repeat of the same computed columns sends nothing.
  model.SetComputedColumns({1});  // no change, no signal
  EXPECT_EQ(changes.count(), 1);
}

TEST(GridTableModelTest, RowsInsertedAndDeletedKeepTheModelConsistent) {
  Grid grid = TitledGrid();
  GridTableModel model(&grid, {}, nullptr);
  // The tester checks every signal the model sends against Qt's model rules. In Warning mode it
  // reports failures as warnings.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  // InsertGridRow takes a grid row. Passing RowCount appends a row of empty cells.
  model.InsertGridRow(grid.RowCount());  // append
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(grid.Row(3), (std::vector<std::string>(3, "")));
  // Inserting at grid row 1 moves "25" down to row 2, and deleting row 1 moves it back.
  model.InsertGridRow(1);
  EXPECT_EQ(grid.Cell(0, 2), "25");
  model.DeleteGridRow(1);
  EXPECT_EQ(grid.Cell(0, 1), "25");
  // Two data rows, plus the append and the insert, less the delete, give three. None of this
  // resets the model.
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(resets.count(), 0);
}

// A cell of a numeric column that is not a number is marked light red with a
// tool tip; an empty cell, a number, a text column and a computed column are
// not.
TEST(GridTableModelTest, CellsThatAreNotNumbersAreMarked) {
  // The US locale reads "402.1" as a number with '.' as the decimal point.
  ScopedLocale locale(Locale::EnglishUnitedStates());
  // Four columns by two rows: the title row and one data row that every case overwrites.
  Grid grid(4, 2);
  grid.SetRow(0, {"Size", "Mass", "% Passing", "Note"});
  GridTableModel model(&grid,
                       {.label_column = false,
                        .computed_columns = {2},
                        .columns = GridColumns({true, true, true, false})},
                       nullptr);
  struct Case {
    int col;
    const char* text;
    bool marked;
  };
  // "4o2.1" has the letter o in place of a zero, so it is marked. An empty cell is not.
  const Case cases[] = {{0, "#4", true}, {1, "4o2.1", true}, {1, "402.1", false},
                        {1, "", false},  {3, "#4", false},   {2, "x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in column " + std::to_string(c.col));
    grid.SetCell(c.col, 1, c.text);
    const QModelIndex index = model.index(0, c.col);
    const QVariant background = index.data(Qt::BackgroundRole);
    const QString tip = index.data(Qt::ToolTipRole).toString();
    if (c.marked) {
      ASSERT_TRUE(background.isValid());
      EXPECT_EQ(background.value<QBrush>().color(), GridTableModel::NotANumberColor());
      // The tool tip quotes the cell's text and says the cell counts as empty.
      EXPECT_EQ(tip, QString("\"%1\" is not a number; it counts as an empty cell.").arg(c.text));
    } else {
      // An unmarked cell may still have a background, such as the grey of a computed cell, so only
      // the marking colour is ruled out.
      EXPECT_TRUE(!background.isValid() ||
                  background.value<QBrush>().color() != GridTableModel::NotANumberColor());
      EXPECT_TRUE(tip.isEmpty());
    }
  }
}

TEST(GridTableModelTest, CellsTakeThePagesAlignment) {
  Grid grid = TitledGrid();
  const auto alignment = [](const GridTableModel& model, int col) {
    return model.data(model.index(0, col), Qt::TextAlignmentRole);
  };
  // None given: the view's delegate decides.
  GridTableModel plain(&grid, {}, nullptr);
  // Without a given alignment, no alignment role is returned.
  EXPECT_FALSE(alignment(plain, 0).isValid());

  // alignment applies to every column. column_alignments overrides it column by column, keyed by
  // model column.
  GridTableModel centred(&grid,
                         {.label_column = false,
                          .computed_columns = {2},
                          .columns = {},
                          .alignment = Qt::AlignCenter,
                          .column_alignments = {{1, Qt::AlignLeft | Qt::AlignVCenter}}},
                         nullptr);
  EXPECT_EQ(alignment(centred, 0).value<Qt::Alignment>(), Qt::AlignCenter);
  EXPECT_EQ(alignment(centred, 1).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
  // A computed column too.
  EXPECT_EQ(alignment(centred, 2).value<Qt::Alignment>(), Qt::AlignCenter);
}

}  // namespace
}  // namespace qx::ui

// New rows, renumbering, sorting and the report's print range.
#include "kinds/densities/density_rows.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "kinds/densities/density_calc.h"

namespace qx::densities {
namespace {

// Builds a grid from the default layout with a title row and one row per ID, filling only the ID
// column.
Grid GridOfIds(std::initializer_list<const char*> ids) {
  Grid grid = NewDensityGrid(DefaultLayout());
  grid.SetRowCount(static_cast<int>(ids.size()) + 1);
  int row = 1;
  for (const char* id : ids)
    grid.SetCell(kIdCol, row++, id);
  return grid;
}

// AppendDensityRow returns the new row's index; a numeric ID is carried on as 7 + 1 = 8, and only
// columns flagged in repeat copy the row above.
TEST(DensityRowsTest, NewRowNumbersAndRepeats) {
  RepeatFlags repeat{};
  Grid grid = GridOfIds({"7"});
  grid.SetCell(kLocationCol, 1, "Lot 3");
  grid.SetCell(kDateCol, 1, "15-Feb-11");
  repeat[kDateCol] = true;
  EXPECT_EQ(AppendDensityRow(grid, repeat), 2);
  EXPECT_EQ(grid.Cell(kIdCol, 2), "8");
  EXPECT_EQ(grid.Cell(kDateCol, 2), "15-Feb-11");
  EXPECT_EQ(grid.Cell(kLocationCol, 2), "");

  // An ID that is not a plain number gives the new row no ID.
  Grid lettered = GridOfIds({"A7"});
  AppendDensityRow(lettered, repeat);
  EXPECT_EQ(lettered.Cell(kIdCol, 2), "");
}

// Only rows with an ID are counted: 5, empty, 9 become 1, empty, 2.
TEST(DensityRowsTest, RenumberSkipsEmptyRows) {
  Grid grid = GridOfIds({"5", "", "9"});
  RenumberRows(grid);
  EXPECT_EQ(grid.Cell(kIdCol, 1), "1");
  EXPECT_EQ(grid.Cell(kIdCol, 2), "");
  EXPECT_EQ(grid.Cell(kIdCol, 3), "2");
}

// IDs sort as numbers, so 9 comes before 10, and a text that does not read sorts before every
// number in ascending order.
TEST(DensityRowsTest, SortsByColumnKind) {
  ScopedLocale locale(Locale::EnglishUnitedStates());
  Grid grid = GridOfIds({"10", "9", "x"});
  SortRows(grid, kIdCol, SortOrder::kAscending);
  EXPECT_EQ(grid.Cell(kIdCol, 1), "x");  // does not read: first
  EXPECT_EQ(grid.Cell(kIdCol, 2), "9");  // as numbers, not text
  EXPECT_EQ(grid.Cell(kIdCol, 3), "10");
  grid.SetCell(kDateCol, 1, "01-Mar-11");
  grid.SetCell(kDateCol, 2, "15-Feb-12");
  grid.SetCell(kDateCol, 3, "20-Jan-11");
  // Dates sort by date, not by text, which would put "01-Mar-11" first.
  SortRows(grid, kDateCol, SortOrder::kDescending);
  EXPECT_EQ(grid.Cell(kDateCol, 1), "15-Feb-12");
  EXPECT_EQ(grid.Cell(kDateCol, 3), "20-Jan-11");
  // Row 1 now holds the 2012 date that was set beside ID 9.
  EXPECT_EQ(grid.Cell(kIdCol, 1), "9") << "rows move whole";
}

// The range is 1-based over 10 rows: a value that does not read or is missing takes the end it
// names, values are clamped into 1..10, and a last before the first is raised to it.
TEST(DensityRowsTest, PrintRangeClampsBothEnds) {
  struct Case {
    const char* first;
    const char* last;
    int first_row, last_row;
  };
  const Case cases[] = {
      {"3", "2", 3, 3},   {"0", "99", 1, 10}, {"", "", 1, 10},
      {"50", "", 10, 10}, {"x", "4", 1, 4},   {"-5", "-2", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " to " + c.last);
    const RowRange range = PrintRange(c.first, c.last, 10);
    EXPECT_EQ(range.first, c.first_row);
    EXPECT_EQ(range.last, c.last_row);
  }
}

// One byte per flag: 1 for set, 0 for clear.
TEST(DensityRowsTest, RepeatFileIsTwentyOneBytes) {
  RepeatFlags flags{};
  flags[0] = flags[20] = true;
  const std::string bytes = FormatRepeatFile(flags);
  ASSERT_EQ(bytes.size(), 21u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(ParseRepeatFile(bytes, {}), flags);
  RepeatFlags kept{};
  kept[5] = true;
  // A one-byte file sets only flag 0, and flags past its length keep the values passed in.
  EXPECT_TRUE(ParseRepeatFile(std::string(1, '\0'), kept)[5]) << "a short file keeps the rest";
}

}  // namespace
}  // namespace qx::densities

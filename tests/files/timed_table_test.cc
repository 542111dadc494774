// Tests of the Hydrometer readings table reader.
#include "core/files/timed_table.h"

#include <gtest/gtest.h>

#include "core/files/grid_block.h"

namespace qx {
namespace {

// The date passed to ReadTimedTable changes how a table ends; kRecent is used where that
// difference must not matter.
constexpr Date kRecent = {2020, 6, 1};
// kOld falls before 15 Feb 2011, the date that the test below shows reading past a 720-minute row.
constexpr Date kOld = {2010, 12, 31};

// The grid starts with 6 rows, one of them stale, and ends with 3: the title row is kept, and each
// following group of three lines fills one row. Reading stops just after the "||" end line, so the
// reader's next line is "next".
TEST(TimedTableTest, EmptiesTheGridAndReadsRowsUpToTheEndLine) {
  Grid grid(3, 6);
  grid.SetRow(0, {"Elapsed", "Reading", "Temp"});
  grid.SetRow(5, {"stale", "stale", "stale"});
  TextFileReader reader("1\r\n50\r\n20\r\n2\r\n48\r\n20\r\n||\r\nnext\r\n");
  ReadTimedTable(reader, grid, kRecent);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Row(0), (std::vector<std::string>{"Elapsed", "Reading", "Temp"}));
  EXPECT_EQ(grid.Row(1), (std::vector<std::string>{"1", "50", "20"}));
  EXPECT_EQ(grid.Row(2), (std::vector<std::string>{"2", "48", "20"}));
  EXPECT_EQ(reader.ReadLine(), "next");
}

// The empty grid row 2 does not come back, while the fractional time, the cell holding a line
// break and the row out of time order all come back unchanged.
TEST(TimedTableTest, ReadsBackWhatTheGridBlockWriterWrote) {
  Grid grid(3, 5);
  grid.SetRow(1, {"0.5", "52", ""});  // not a whole number
  grid.SetRow(3, {"15", "40", "a\r\nb"});
  grid.SetRow(4, {"5", "45", ""});  // out of time order
  TextFileWriter writer;
  WriteGridBlock(writer, grid, /*all_rows=*/false, /*end_line=*/true);

  // The target starts with fewer rows than it receives, so the reader has to add rows.
  Grid read(3, 2);
  TextFileReader reader(writer.Bytes());
  ReadTimedTable(reader, read, kRecent);
  ASSERT_EQ(read.RowCount(), 4);
  EXPECT_EQ(read.Row(1), grid.Row(1));
  EXPECT_EQ(read.Row(2), grid.Row(3));
  EXPECT_EQ(read.Row(3), grid.Row(4));
  EXPECT_TRUE(reader.AtEnd());
}

// The rows are (250, 30), (720, 25) and (1, 2). With the older date, reading stops after the 720
// row, giving 3 rows and leaving "1" unread. With the later date, all 4 rows are read, and so is
// the end line.
TEST(TimedTableTest, AnOldFileEndsTheTableAfterTheRowOf720Minutes) {
  const std::string file = "250\r\n30\r\n720\r\n25\r\n1\r\n2\r\n||\r\n";
  Grid old_grid(2, 1);
  TextFileReader old_reader(file);
  ReadTimedTable(old_reader, old_grid, kOld);
  EXPECT_EQ(old_grid.RowCount(), 3);
  EXPECT_EQ(old_reader.ReadLine(), "1");

  Grid new_grid(2, 1);
  TextFileReader new_reader(file);
  ReadTimedTable(new_reader, new_grid, Date{2011, 2, 15});
  EXPECT_EQ(new_grid.RowCount(), 4);
  EXPECT_TRUE(new_reader.AtEnd());
}

// Both a lone end line and a file with no lines at all shrink a 12-row grid to its title row.
TEST(TimedTableTest, AnEmptyTableKeepsOnlyTheTitleRow) {
  for (const std::string_view file : {"||\r\n", ""}) {
    Grid grid(9, 12);
    TextFileReader reader{std::string(file)};
    ReadTimedTable(reader, grid, kRecent);
    EXPECT_EQ(grid.RowCount(), 1) << file;
  }
}

// The input stops after the first cell of a row and has no end line; the row is still added, with
// empty strings for the missing cells.
TEST(TimedTableTest, ATableCutShortKeepsItsPartialRow) {
  Grid grid(3, 1);
  TextFileReader reader("1\r\n50\r\n20\r\n2\r\n");
  ReadTimedTable(reader, grid, kRecent);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Row(2), (std::vector<std::string>{"2", "", ""}));
}

}  // namespace
}  // namespace qx

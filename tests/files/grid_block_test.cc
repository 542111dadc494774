// Tests of the cell escape and of the grid and label grid blocks.
#include "core/files/grid_block.h"

#include <gtest/gtest.h>

#include "core/files/cell_escape.h"

namespace qx {
namespace {

// Builds a grid with one row per inner vector. Row 0 holds captions, which the grid block writers
// skip.
Grid MakeGrid(int cols, const std::vector<std::vector<std::string>>& rows) {
  Grid grid(cols, static_cast<int>(rows.size()));
  for (int r = 0; r < grid.RowCount(); ++r)
    grid.SetRow(r, rows[static_cast<std::size_t>(r)]);
  return grid;
}

// A CR LF pair, a lone CR and a lone LF each become one tilde, while LF then CR counts as two
// breaks. A cell of exactly "||" gains a trailing space so it cannot pass for the end line, but
// "|\r\n|" is left alone.
TEST(CellEscapeTest, EveryLineBreakBecomesOneTilde) {
  const struct {
    std::string_view cell, line;
  } cases[] = {
      {"a\r\nb", "a~b"},  {"a\rb", "a~b"},        {"a\nb", "a~b"},    {"a\r\rb", "a~~b"},
      {"a\n\rb", "a~~b"}, {"a\r\n\r\nb", "a~~b"}, {"end\r", "end~"},  {"\r\n", "~"},
      {"||", "|| "},      {"|\r\n|", "|~|"},      {"plain", "plain"}, {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EscapeCell(c.cell), c.line) << c.cell;
}

// Each tilde turns back into CR LF, so an escape and unescape turn lone CRs and LFs into CR LF
// pairs.
TEST(CellEscapeTest, EveryTildeBecomesTheProgramsLineBreak) {
  EXPECT_EQ(UnescapeCell("a~b"), "a\r\nb");
  EXPECT_EQ(UnescapeCell("~~"), "\r\n\r\n");
  EXPECT_EQ(UnescapeCell(EscapeCell("a\rb\nc")), "a\r\nb\r\nc");
  EXPECT_EQ(UnescapeCell("none"), "none");
}

// Row 0 is not checked here. The all-empty row 1 has no content.
TEST(RowHasContentTest, AnyNonEmptyCellCounts) {
  const Grid grid = MakeGrid(3, {{"t", "t", "t"}, {"", "", ""}, {"", "", " "}, {"", "x", ""}});
  EXPECT_FALSE(RowHasContent(grid, 1));
  EXPECT_TRUE(RowHasContent(grid, 2));  // a cell of blanks is content
  EXPECT_TRUE(RowHasContent(grid, 3));
}

// Each cell of rows 1 and on becomes one line, row by row and column by column. all_rows writes
// the empty row 2 as two empty lines, and end_line adds the "||" line. A literal tilde is written
// unescaped.
TEST(GridBlockTest, WritesRowsFromOneCellByCell) {
  const Grid grid = MakeGrid(2, {{"Size", "Mass"}, {"a\r\nb", "1"}, {"", ""}, {"~", "||"}});
  TextFileWriter all;
  WriteGridBlock(all, grid, /*all_rows=*/true, /*end_line=*/false);
  EXPECT_EQ(all.Bytes(), "a~b\r\n1\r\n\r\n\r\n~\r\n|| \r\n");

  TextFileWriter filled;
  WriteGridBlock(filled, grid, /*all_rows=*/false, /*end_line=*/true);
  EXPECT_EQ(filled.Bytes(), "a~b\r\n1\r\n~\r\n|| \r\n||\r\n");
}

// The skipped empty rows are not written, so rows 3 and 5 read back as rows 2 and 3, and row 4
// stays empty. Reading ends at the "||" line, which is the last byte.
TEST(GridBlockTest, OnlyFilledRowsReadBackPackedTogether) {
  const Grid grid = MakeGrid(2, {{"A", "B"}, {"1", "x"}, {"", ""}, {"3", ""}, {"", ""}, {"", "5"}});
  TextFileWriter writer;
  WriteGridBlock(writer, grid, /*all_rows=*/false, /*end_line=*/true);
  EXPECT_EQ(writer.Bytes(), "1\r\nx\r\n3\r\n\r\n\r\n5\r\n||\r\n");

  Grid read(2, 6);
  TextFileReader reader(writer.Bytes());
  const GridBlockEnd end = ReadGridBlock(reader, read, 0, /*stop_at_row_count=*/false);
  EXPECT_EQ(end.last_line, "||");
  EXPECT_EQ(read.Row(1), (std::vector<std::string>{"1", "x"}));
  EXPECT_EQ(read.Row(2), (std::vector<std::string>{"3", ""}));
  EXPECT_EQ(read.Row(3), (std::vector<std::string>{"", "5"}));
  EXPECT_EQ(read.Row(4), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(reader.AtEnd());
}

TEST(GridBlockTest, RoundTripsByteForByteWithTildesAndLineBreaks) {
  const Grid grid =
      MakeGrid(3, {{"A", "B", "C"}, {"a\r\nb", "~", "c"}, {"||", "\u00b0", " "}, {"", "", ""}});
  TextFileWriter writer;
  WriteGridBlock(writer, grid, true, true);
  writer.WriteLine("after");

  Grid read(3, 4);
  // Row 0 is not in the block, so it is filled in by hand for the rewrite.
  read.SetRow(0, {"A", "B", "C"});
  TextFileReader reader(writer.Bytes());
  ReadGridBlock(reader, read, 0, false);
  EXPECT_EQ(reader.ReadLine(), "after");
  EXPECT_EQ(read.Cell(0, 1), "a\r\nb");
  EXPECT_EQ(read.Cell(1, 1), "\r\n");  // a tilde reads back as a line break
  EXPECT_EQ(read.Cell(0, 2), "|| ");

  TextFileWriter again;
  WriteGridBlock(again, read, true, true);
  again.WriteLine("after");
  EXPECT_EQ(again.Bytes(), writer.Bytes());
}

// Six lines in two columns make rows 1 to 3, so a two-row grid grows to four rows.
TEST(GridBlockTest, ABlockLongerThanTheGridGrowsIt) {
  Grid grid(2, 2);
  TextFileReader reader("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n||\r\nnext\r\n");
  ReadGridBlock(reader, grid, 0, false);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Row(3), (std::vector<std::string>{"5", "6"}));
  EXPECT_EQ(reader.ReadLine(), "next");
}

// With stop_at_row_count, no end line is needed: rows 1 and 2 take six lines, and last_line is the
// last cell read.
TEST(GridBlockTest, StopAtRowCountReadsExactlyTheGridsRows) {
  Grid grid(3, 3);  // two data rows of three lines
  TextFileReader reader("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nbeyond\r\n");
  const GridBlockEnd end = ReadGridBlock(reader, grid, 0, /*stop_at_row_count=*/true);
  EXPECT_EQ(end.last_line, "f");
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Row(2), (std::vector<std::string>{"d", "e", "f"}));
  EXPECT_EQ(reader.ReadLine(), "beyond");
}

// The "ReportingOption=" line ends the block and is returned. The half-filled row 2 gets an empty
// second cell.
TEST(GridBlockTest, AReportingOptionLineEndsABlockWithoutEndLine) {
  Grid grid(2, 2);
  TextFileReader reader("1\r\n2\r\n3\r\nReportingOption=MTD\r\nrest\r\n");
  const GridBlockEnd end = ReadGridBlock(reader, grid, 0, false);
  EXPECT_EQ(end.last_line, "ReportingOption=MTD");
  EXPECT_EQ(grid.Row(1), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(grid.Row(2), (std::vector<std::string>{"3", ""}));
  EXPECT_EQ(reader.ReadLine(), "rest");
}

// Input ending mid-row, with no end line or final line break, still grows the grid. Row 1's old
// cells are overwritten and row 2's missing cells are emptied.
TEST(GridBlockTest, ABlockCutShortReadsTheMissingCellsAsEmpty) {
  Grid grid(3, 2);
  grid.SetRow(1, {"old", "old", "old"});
  TextFileReader reader("1\r\n2\r\n3\r\n4");
  ReadGridBlock(reader, grid, 0, false);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Row(2), (std::vector<std::string>{"4", "", ""}));
}

// Column 0 holds row captions and is skipped. Unlike WriteGridBlock, row 0 is written too, and no
// end line follows.
TEST(LabelGridBlockTest, WritesColumnsFromOneOfEveryRowFromZero) {
  const Grid grid = MakeGrid(3, {{"", "A", "B"}, {"Mass", "1", "2"}, {"Height", "3", ""}});
  TextFileWriter writer;
  WriteLabelGridBlock(writer, grid);
  EXPECT_EQ(writer.Bytes(), "A\r\nB\r\n1\r\n2\r\n3\r\n\r\n");
}

// Reading from column 1 fills rows 0 to 2 and stops there, even without stop_at_row_count.
// last_line is the raw "~" although the cell holds CR LF.
TEST(LabelGridBlockTest, StopsAfterTheGridsLastRowEvenIfMoreLinesFollow) {
  const Grid grid = MakeGrid(3, {{"", "A", "B"}, {"Mass", "1", "2"}, {"Height", "3", "~"}});
  TextFileWriter writer;
  WriteLabelGridBlock(writer, grid);
  WriteLabelGridBlock(writer, grid);

  Grid read = MakeGrid(3, {{"", "", ""}, {"Mass", "", ""}, {"Height", "", ""}});
  TextFileReader reader(writer.Bytes());
  const GridBlockEnd end = ReadGridBlock(reader, read, 1, false);
  EXPECT_EQ(end.last_line, "~");
  EXPECT_EQ(read.RowCount(), 3);
  EXPECT_EQ(read.Row(0), (std::vector<std::string>{"", "A", "B"}));
  EXPECT_EQ(read.Row(2), (std::vector<std::string>{"Height", "3", "\r\n"}));

  // The second block is still there, and both blocks write back the same bytes.
  Grid second = read;
  // The second block is read with stop_at_row_count, so it ends exactly at the last byte.
  ReadGridBlock(reader, second, 1, true);
  EXPECT_TRUE(reader.AtEnd());
  TextFileWriter again;
  WriteLabelGridBlock(again, read);
  WriteLabelGridBlock(again, second);
  EXPECT_EQ(again.Bytes(), writer.Bytes());
}

// GCC 12 at -O2 warns of an uninitialized temporary inside std::function's
// call of the filter below (a false alarm of its string inlining).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// The filter gets each line and the reader. Here "reflux" grows the grid to four rows and is
// replaced by the next line, so rows 0 to 3 of column 1 take "r0" to "r3". Cell takes the column
// first.
TEST(LabelGridBlockTest, AFilterSeesEveryLineAndMayResizeTheGrid) {
  Grid grid(2, 2);
  TextFileReader reader("reflux\r\nr0\r\nr1\r\nr2\r\nr3\r\nafter\r\n");
  const CellLineFilter filter = [&grid](std::string line, TextFileReader& lines) -> std::string {
    if (line != "reflux") return line;
    grid.SetRowCount(4);
    return lines.ReadLine();
  };
  ReadGridBlock(reader, grid, 1, true, filter);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cell(1, 0), "r0");
  EXPECT_EQ(grid.Cell(1, 3), "r3");
  EXPECT_EQ(reader.ReadLine(), "after");
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// With no column at or after the first one to read, neither call takes a line, and the reader
// still starts at "a".
TEST(GridBlockTest, AGridWithNoColumnToReadReadsNothing) {
  Grid one_column(1, 3);
  TextFileReader reader("a\r\nb\r\n");
  ReadGridBlock(reader, one_column, 1, false);
  Grid no_column(0, 1);
  ReadGridBlock(reader, no_column, 0, false);
  EXPECT_EQ(reader.ReadLine(), "a");
}

}  // namespace
}  // namespace qx

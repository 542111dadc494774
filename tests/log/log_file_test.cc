/*
 * Checks the log file's bytes. The headings come first, then the moisture, sample, soil, vapour,
 * well and comment tables, each closed by a "||" line. Then come a block of single values, a
 * "layout" line and the layout's own bytes. The tests cover a round trip, the cell that joins
 * liquid limit, shear and SPT, a file that stops after the ground elevation, and column orders
 * that need renumbering.
 */
#include "kinds/log/log_file.h"

#include <gtest/gtest.h>

#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"

namespace qx::borehole {
namespace {

// Writes the headings with the layout the log file uses, so the expected bytes can begin with
// them.
std::string HeadingsBytes(const HeadingTexts& headings) {
  TextFileWriter writer;
  WriteHeadings(writer, headings, HeadingsLayout::kEmptyLines11And12);
  return writer.Bytes();
}

// Holds one row per table, plus a second soil row whose depth cell is itself "||" and so must not
// be read back as a table's end.
LogData SmallLog() {
  LogData data;
  data.moisture.SetRow(1, {"1.5", "12", "22", "45", "", "12"});
  data.samples.SetRow(1, {"3.0-3.45", "S1", "sample4.bmp", "7", ""});
  data.soils.SetRow(1, {"2", "CL", "soil0.BMP", "0 to 2 - CLAY"});
  data.soils.InsertRow(2);
  data.soils.SetRow(2, {"||", "", "", ""});
  data.vapours.SetRow(1, {"1", "100"});
  data.well.SetRow(1, {"3", "sand", "", "", ""});
  data.comments.SetRow(1, {"2", "Wet"});
  data.water_level = "2.5";
  data.water_date = "03-Feb-24";
  data.plate_number = "*BH-12";
  data.slot_depth = "1";
  return data;
}

TEST(LogFileTest, WritesTheHandComputedBytes) {
  HeadingTexts headings;
  headings.SetText(kHoleDepthSlot, "10");
  headings.SetText(kGroundElevationSlot, "101.2");
  const std::string bytes = WriteLogFile(headings, SmallLog());
  std::string expected = HeadingsBytes(headings);
  // The moisture row's liquid limit 45, empty shear and SPT 12 share one line as "45//12". The
  // soil cell "||" is written as "|| ". The tail holds hole depth, ground elevation, an empty
  // value, slot depth, water level, water date and plate number.
  expected +=
      "1.5\r\n12\r\n22\r\n45//12\r\n||\r\n"
      "3.0-3.45\r\nS1\r\nsample4.bmp\r\n7\r\n\r\n||\r\n"
      "2\r\nCL\r\nsoil0.BMP\r\n0 to 2 - CLAY\r\n|| \r\n\r\n\r\n\r\n||\r\n"
      "1\r\n100\r\n||\r\n"
      "3\r\nsand\r\n\r\n\r\n\r\n||\r\n"
      "2\r\nWet\r\n||\r\n"
      "10\r\n101.2\r\n\r\n1\r\n2.5\r\n03-Feb-24\r\n*BH-12\r\nlayout\r\n";
  expected += LayoutFileBytes(LogLayout());
  EXPECT_EQ(bytes, expected);
}

TEST(LogFileTest, RoundTripIsByteForByte) {
  HeadingTexts headings;
  headings.SetText(kHoleDepthSlot, "10");
  LogData data = SmallLog();
  data.layout.Tick(kVapors);
  // Ticking vapours moves the layout away from its defaults, so matching layouts show it was read
  // from the file.
  const std::string bytes = WriteLogFile(headings, data);
  TextFileReader reader(bytes);
  HeadingTexts read_headings;
  ReadHeadings(reader, read_headings);
  LogData read;
  ReadLogBody(reader, read_headings, read);
  EXPECT_EQ(read.layout, data.layout);
  EXPECT_EQ(read.moisture.Cell(kMSpt, 1), "12");
  EXPECT_EQ(read.moisture.Cell(kMShear, 1), "");
  // The reader keeps the cell as written, trailing space included, which lets the rewrite below
  // reproduce it.
  EXPECT_EQ(read.soils.Cell(kLDepthTo, 2), "|| ");
  EXPECT_EQ(read_headings.Text(kHoleDepthSlot), "10");
  // Writing back what was read gives the very same bytes.
  EXPECT_EQ(WriteLogFile(read_headings, read), bytes);
}

TEST(LogFileTest, LimitCellJoinsAndSplits) {
  struct Case {
    std::string liquid, shear, spt, cell;
  } cases[] = {{"45", "", "12", "45//12"},
               {"", "0.5", "", "/0.5"},
               {"61", "", "", "61"},
               {"45", "0.5", "12", "45/0.5/12"},
               {"", "", "", ""}};
  for (const Case& c : cases) {
    // The three values are joined by '/' and trailing empties are dropped. So 61 alone stays "61"
    // and all-empty gives "", but an empty middle value before an SPT still leaves "//".
    EXPECT_EQ(JoinLimitCell(c.liquid, c.shear, c.spt), c.cell);
    const SplitLimits split = SplitLimitCell(c.cell);
    EXPECT_EQ(split.liquid, c.liquid) << c.cell;
    EXPECT_EQ(split.shear, c.shear) << c.cell;
    EXPECT_EQ(split.spt, c.spt) << c.cell;
  }
}

TEST(LogFileTest, FileCutAfterGroundElevationKeepsTheLayout) {
  HeadingTexts headings;
  std::string bytes = HeadingsBytes(headings);
  // The moisture and sample tables are empty, there is one soil row, the last three tables are
  // empty, and the file then ends after hole depth 8 and ground elevation 99.5.
  bytes += "||\r\n||\r\n2\r\nSM\r\nsoil2.bmp\r\nSand\r\n||\r\n||\r\n||\r\n||\r\n8\r\n99.5\r\n";
  TextFileReader reader(bytes);
  ReadHeadings(reader, headings);
  LogData data;
  data.layout.Tick(kVapors);
  const LogLayout before = data.layout;
  data.water_level = "old";
  ReadLogBody(reader, headings, data);
  // With no layout line in the file, the layout already held is kept. The water level is still
  // reset to empty.
  EXPECT_EQ(data.layout, before);
  EXPECT_EQ(data.water_level, "");
  EXPECT_EQ(data.soils.Cell(kLUsc, 1), "SM");
  // One data row and no data rows both give a row count of 2.
  EXPECT_EQ(data.soils.RowCount(), 2);
  EXPECT_EQ(data.moisture.RowCount(), 2);
  EXPECT_EQ(headings.Text(kGroundElevationSlot), "99.5");
}

TEST(LogFileTest, LayoutWithBrokenOrdersIsRenumbered) {
  LogData data;
  std::vector<std::string> lines = data.layout.Lines();
  // Each layout row spans three lines with its order second, so indices 1, 4 and 7 are the orders
  // of rows 1 to 3. Rows 1 and 2 get the duplicate order 3, and row 3 gets an out-of-range 99.
  lines[1] = "3";
  lines[4] = "3";
  lines[7] = "99";
  HeadingTexts headings;
  // Six empty tables, then seven empty single values, so the "layout" line falls where the reader
  // expects it.
  std::string bytes = HeadingsBytes(headings) + "||\r\n||\r\n||\r\n||\r\n||\r\n||\r\n\r\n\r\n";
  bytes += "\r\n\r\n\r\n\r\n\r\nlayout\r\n";
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  TextFileReader reader(bytes);
  ReadHeadings(reader, headings);
  LogData read;
  ReadLogBody(reader, headings, read);
  const std::vector<int> columns = read.layout.ColumnsInOrder();
  ASSERT_EQ(columns.size(), 8u);
  for (std::size_t i = 0; i < columns.size(); ++i)
    EXPECT_EQ(read.layout.row(columns[i]).order, std::to_string(i + 1));
}

}  // namespace
}  // namespace qx::borehole

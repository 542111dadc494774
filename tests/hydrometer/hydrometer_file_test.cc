/*
 * Checks the hydrometer file format by writing a small hand-built test and comparing it with a
 * byte image assembled line by line. It then reads that image back with ReadHeadings followed by
 * ReadHydrometerBody and writes it again. Every line ends in CR LF, and the image runs: headings,
 * readings rows with content, the fixed-size sieve and limits grids, the gravity line, the
 * temperature table, the weighings, then positional flag lines. Other tests edit the image to see
 * how a gravity line without a bar, altered flag lines and files cut short are read, and how the
 * defaults files for intervals and corrections become grids and back.
 */
#include "kinds/hydrometer/hydrometer_file.h"

#include <gtest/gtest.h>

#include "core/files/headings_section.h"
#include "kinds/hydrometer/hydrometer_defaults.h"

namespace qx::hydrometer {
namespace {

// Passed as the modification date for every read in these tests.
constexpr Date kRecent = {2024, 3, 1};

// Appends CR LF after each line, the last one included, which is how the writer ends lines.
std::string Lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

// A small test: two readings, one sieve row, one limits row, a
// two-row temperature table, the 152H hydrometer and the hygroscopic
// correction on.
HydrometerData SmallTest() {
  HydrometerData data;
  // Row 2 stays empty; the writer stores only rows with content, so it is absent from the bytes.
  data.readings = NewReadingsGrid(3);
  data.readings.SetRow(1, {"1", "20", "45", "", "", "", "", "", ""});
  data.readings.SetRow(3, {"1.5", "20.5", "41", "", "", "", "", "", ""});
  data.sieve.SetRow(1, {"2.0", "12.5", ""});
  data.specifications.SetRow(1, {"0.075", "10", "30"});
  data.temperature = EmptyTemperatureGrid();
  data.temperature.SetRowCount(4);
  data.temperature.SetRow(1, {"18", "-0.5"});
  data.temperature.SetRow(3, {"22", "0.4"});
  data.passing10 = "85";
  data.meniscus = "1";
  data.hygroscopic.SetCell(kValueCol, kAirDryRow, "60.0");
  data.hygroscopic.SetCell(kValueCol, kOvenDryRow, "59.0");
  data.hygroscopic.SetCell(kValueCol, kHygroTareRow, "10.0");
  data.specified.SetCell(kSecondSieveCol, kSieveNameRow, "#200");
  data.specified.SetCell(kSecondSieveCol, kDrySoilTareRow, "31.5");
  data.specified.SetCell(kSecondSieveCol, kSieveTareRow, "20.0");
  data.type = HydrometerType::k152H;
  data.switches.hygroscopic = true;
  return data;
}

HeadingTexts SmallHeadings() {
  HeadingTexts headings;
  headings.SetText(1, "24-0301");
  headings.SetText(6, "B-3");
  headings.SetText(14, "2.0 m");
  // Written to the file as the single byte 0xF4 and read back as the same UTF-8 text.
  headings.SetText(17, "Côte Builders");
  return headings;
}

std::string ExpectedBytes() {
  // Heading 1 opens the file and heading 17 follows twelve empty lines. Headings 6 and 14 are not
  // in this block: they appear in the body after the gravity line.
  std::vector<std::string> lines = {
      "24-0301",          "",   "", "",   "", "",   "", "",   "", "",  "", "", "",
      "C\xF4te Builders", "||", "", "||", "", "||", "", "||", "", "||"};
  // Readings: rows with content, nine lines each, then the end line.
  for (const char* cell : {"1", "20", "45", "", "", "", "", "", ""})
    lines.push_back(cell);
  for (const char* cell : {"1.5", "20.5", "41", "", "", "", "", "", ""})
    lines.push_back(cell);
  // "||" closes the readings block, whose length depends on how many rows have content.
  lines.push_back("||");
  // Sieve grid: 24 rows of three lines.
  for (const char* cell : {"2.0", "12.5", ""})
    lines.push_back(cell);
  // 23 empty rows of three cells pad the sieve grid to its 24 rows after the one row that was set.
  for (int i = 0; i < 23 * 3; ++i)
    lines.push_back("");
  // Mass 50 and gravity 2.65 are defaults never set in SmallTest; the gravity shares its line with
  // the No. 10 passing, split by a bar. After it come headings 6 and 14, then 1.0 and 0.0 for the
  // m and b of the later test.
  for (const char* line : {"50", "2.65|85", "B-3", "2.0 m", "1.0", "0.0"})
    lines.push_back(line);
  for (const char* cell : {"0.075", "10", "30"})
    lines.push_back(cell);
  for (int i = 0; i < 23 * 3; ++i)
    lines.push_back("");
  // Only the two temperature rows with content are written, then "||".
  for (const char* line : {"18", "-0.5", "22", "0.4", "||"})
    lines.push_back(line);
  // The hygroscopic weighings and the specified-sieve cells set in SmallTest; the cells left unset
  // appear as empty lines.
  for (const char* line : {"60.0", "59.0", "10.0", "", "", "", "#200", "31.5", "20.0"})
    lines.push_back(line);
  // The flag lines are KEY=TRUE or FALSE. CompositeCorrection is TRUE without being set in
  // SmallTest, and 151H=FALSE records the 152H type.
  for (const char* line :
       {"1", "", "Specified Sieves=FALSE", "CompositeCorrection=TRUE",
        "TemperatureCorrection=FALSE", "HygroscopicCorrection=TRUE", "151H=FALSE"})
    lines.push_back(line);
  return Lines(lines);
}

struct ReadBack {
  HeadingTexts headings;
  HydrometerData data;
};

// Reads a file over a new test's data, as Open does after the reset.
ReadBack Read(const std::string& bytes, const Date& modified = kRecent) {
  ReadBack back;
  TextFileReader reader(bytes);
  ReadHeadings(reader, back.headings);
  ReadHydrometerBody(reader, modified, back.headings, back.data);
  return back;
}

TEST(HydrometerFileTest, WritesTheHandComputedImage) {
  EXPECT_EQ(WriteHydrometerFile(SmallHeadings(), SmallTest()).bytes, ExpectedBytes());
}

TEST(HydrometerFileTest, ReadsEveryItemBackAndWritesTheSameBytes) {
  const ReadBack back = Read(ExpectedBytes());
  const HydrometerData& data = back.data;
  EXPECT_EQ(back.headings.Text(6), "B-3");
  EXPECT_EQ(back.headings.Text(14), "2.0 m");
  EXPECT_EQ(back.headings.Text(17), "Côte Builders");
  // Row counts include a heading row, so the two stored readings land in rows 1 and 2.
  ASSERT_EQ(data.readings.RowCount(), 3);  // the empty row 2 is not stored
  EXPECT_EQ(data.readings.Cell(kElapsedCol, 2), "1.5");
  EXPECT_EQ(data.readings.Cell(kReadingCol, 2), "41");
  EXPECT_EQ(data.sieve.Row(1), (std::vector<std::string>{"2.0", "12.5", ""}));
  EXPECT_EQ(data.sieve.RowCount(), kFixedGridRows);
  EXPECT_EQ(data.specifications.Row(1), (std::vector<std::string>{"0.075", "10", "30"}));
  EXPECT_EQ(data.temperature.RowCount(), 3);  // no default row left below the file's
  EXPECT_EQ(data.temperature.Row(2), (std::vector<std::string>{"22", "0.4"}));
  EXPECT_EQ(data.gravity, "2.65");
  EXPECT_EQ(data.passing10, "85");
  EXPECT_EQ(data.meniscus, "1");
  EXPECT_EQ(data.specified.Cell(kSecondSieveCol, kSieveNameRow), "#200");
  EXPECT_EQ(data.type, HydrometerType::k152H);
  EXPECT_TRUE(data.switches.hygroscopic);
  EXPECT_TRUE(data.switches.composite);
  EXPECT_FALSE(data.switches.temperature);

  HeadingTexts headings = back.headings;
  // Writing what was read gives the same bytes, so every item survives a round trip.
  EXPECT_EQ(WriteHydrometerFile(headings, data).bytes, ExpectedBytes());
}

// Four rows, the last without a time, all come back as whole rows in the order written; RowCount 5
// includes the heading row.
TEST(HydrometerFileTest, FractionalAndUnorderedTimesStayWholeRows) {
  HydrometerData data;
  data.readings = NewReadingsGrid(4);
  data.readings.SetRow(1, {"1", "20", "1.030", "", "", "", "", "", ""});
  data.readings.SetRow(2, {"1.5", "20", "1.028", "", "", "", "", "", ""});
  data.readings.SetRow(3, {"2", "20", "1.025", "", "", "", "", "", ""});
  data.readings.SetRow(4, {"", "20", "1.020", "", "", "", "", "", ""});  // time missing
  const ReadBack back = Read(WriteHydrometerFile({}, data).bytes);
  ASSERT_EQ(back.data.readings.RowCount(), 5);
  EXPECT_EQ(back.data.readings.Row(2), data.readings.Row(2));
  EXPECT_EQ(back.data.readings.Row(3), data.readings.Row(3));
  EXPECT_EQ(back.data.readings.Row(4), data.readings.Row(4));
}

// Either form leaves passing10 empty, with the gravity taken from before the bar or from the whole
// line.
TEST(HydrometerFileTest, GravityLineWithAndWithoutBar) {
  for (const char* line : {"2.70|", "2.70"}) {
    std::string bytes = ExpectedBytes();
    bytes.replace(bytes.find("2.65|85"), 7, line);
    const ReadBack back = Read(bytes);
    EXPECT_EQ(back.data.gravity, "2.70") << line;
    EXPECT_EQ(back.data.passing10, "") << line;
  }
}

// Only upper-case TRUE counts, so "true" leaves the temperature switch off. Flags are taken by
// position, not key: Anything=TRUE still sets the specified sieves, an emptied line keeps its
// default, and the type still reads from the 151H line.
TEST(HydrometerFileTest, FlagLinesAreCaseSensitiveAndPositional) {
  std::string bytes = ExpectedBytes();
  bytes.replace(bytes.find("TemperatureCorrection=FALSE"), 27, "TemperatureCorrection=true");
  bytes.replace(bytes.find("Specified Sieves=FALSE"), 22, "Anything=TRUE");
  bytes.replace(bytes.find("CompositeCorrection=TRUE"), 24, "");  // keeps its default
  const ReadBack back = Read(bytes);
  EXPECT_FALSE(back.data.switches.temperature);
  EXPECT_TRUE(back.data.switches.specified_sieves);
  EXPECT_TRUE(back.data.switches.composite);
  EXPECT_EQ(back.data.type, HydrometerType::k152H);
}

TEST(HydrometerFileTest, OlderFileCutShortKeepsTheDefaults) {
  // Ends after m and b: no limits, table, weighings or flags.
  const std::string full = ExpectedBytes();
  // Cut just before the limits grid.
  const std::string cut = full.substr(0, full.find("0.075\r\n"));
  // start holds non-default values, so the test shows which items a short read resets (type,
  // switches, temperature table) and which it leaves alone (specifications).
  HydrometerData start;
  start.type = HydrometerType::k152H;
  start.switches.temperature = true;
  start.specifications.SetRow(2, {"1", "2", "3"});
  ReadBack back;
  back.data = start;
  TextFileReader reader(cut);
  ReadHeadings(reader, back.headings);
  ReadHydrometerBody(reader, kRecent, back.headings, back.data);
  EXPECT_EQ(back.data.type, HydrometerType::k151H);
  EXPECT_EQ(back.data.switches, HydrometerSwitches{});
  EXPECT_EQ(back.data.temperature, NewTemperatureGrid());
  EXPECT_EQ(back.data.specifications, start.specifications);
  EXPECT_EQ(back.data.slope, "1.0");
  EXPECT_EQ(back.data.intercept, "0.0");

  // Cut in the middle of the readings: what is missing reads as empty.
  const ReadBack short_file = Read(full.substr(0, full.find("20.5")));
  EXPECT_EQ(short_file.data.readings.Cell(kElapsedCol, 2), "1.5");
  EXPECT_EQ(short_file.data.mass, "");
}

// The intervals file holds one elapsed time per line, each becoming a readings row after the
// heading row; with no file the grid has one empty row. The corrections file alternates
// temperature and correction lines.
TEST(HydrometerDefaultsTest, IntervalsAndCorrectionsFiles) {
  const std::string intervals = Lines({"1", "2", "5", "15"});
  const Grid readings = ReadingsFromIntervals(intervals);
  ASSERT_EQ(readings.RowCount(), 5);
  EXPECT_EQ(readings.Cell(kElapsedCol, 4), "15");
  EXPECT_EQ(IntervalsBytes(readings), intervals);
  EXPECT_EQ(ReadingsFromIntervals(std::nullopt).RowCount(), 2);

  const std::string corrections = Lines({"15", "-1.1", "20", "0"});
  Grid table = TemperatureFromCorrections(corrections);
  ASSERT_EQ(table.RowCount(), 3);
  EXPECT_EQ(table.Row(1), (std::vector<std::string>{"15", "-1.1"}));
  table.SetRowCount(5);
  // Row 3 is empty and is left out of the bytes, while row 4 is written as an empty temperature
  // line followed by its correction.
  table.SetRow(4, {"", "0.5"});  // a correction without its temperature is kept
  EXPECT_EQ(CorrectionsBytes(table), Lines({"15", "-1.1", "20", "0", "", "0.5"}));
  EXPECT_EQ(TemperatureFromCorrections(std::nullopt).RowCount(), 2);
}

}  // namespace
}  // namespace qx::hydrometer

namespace qx::hydrometer {
namespace {

// Cells holding "||" or KEY=VALUE text inside the sieve and limits grids neither end a block nor
// read as flags, since each grid takes a fixed number of lines. Mass and type come back at their
// defaults.
TEST(HydrometerFileTest, FixedBlocksAreReadByTheirLineCount) {
  HydrometerData data;
  data.sieve.SetRow(1, {"||", "ReportingOption=1", "5"});
  data.specifications.SetRow(24, {"0.075", "||", "30"});
  const std::string bytes = WriteHydrometerFile({}, data).bytes;
  TextFileReader reader(bytes);
  HeadingTexts headings;
  ReadHeadings(reader, headings);
  HydrometerData back;
  ReadHydrometerBody(reader, {2024, 3, 1}, headings, back);
  EXPECT_EQ(back.sieve, data.sieve);
  EXPECT_EQ(back.specifications, data.specifications);
  EXPECT_EQ(back.mass, "50");
  EXPECT_EQ(back.type, HydrometerType::k151H);
}

}  // namespace
}  // namespace qx::hydrometer

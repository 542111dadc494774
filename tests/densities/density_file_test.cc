// The ".fld" record file: exact bytes for one row, the stored-density marker,
// and the reader's rules; the older ".den" text file.
#include "kinds/densities/density_file.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/base/date.h"
#include "core/base/locale.h"
#include "core/files/record.h"
#include "densities/density_test_setup.h"
#include "kinds/densities/density_layout.h"

namespace qx::densities {
namespace {

using Bytes = std::initializer_list<std::uint8_t>;

// Copies record number (1-based) out of the file's bytes; the file must hold at least number *
// kRecordSize bytes.
Record RecordOf(const std::string& file, int number) {
  Record record{};
  const auto at = static_cast<std::size_t>((number - 1) * kRecordSize);
  for (int i = 0; i < kRecordSize; ++i)
    record[i] = static_cast<std::uint8_t>(file[at + i]);
  return record;
}

// Writes raw bytes starting at offset, for the integer, real and date fields.
void Put(Record& record, int offset, Bytes bytes) {
  for (std::uint8_t b : bytes)
    record[offset++] = b;
}
// Writes a length byte and then the characters, the way text fields are stored; the text must be
// shorter than 256 characters to fit that byte.
void PutText(Record& record, int offset, std::string_view text) {
  record[offset++] = static_cast<std::uint8_t>(text.size());
  for (char c : text)
    record[offset++] = static_cast<std::uint8_t>(c);
}

// SetUp fixes today's date for the code under test and TearDown clears it, so the save day written
// into blank rows and dates stays the same from run to run.
class DensityFileTest : public ::testing::Test {
 protected:
  void SetUp() override { SetTodayForTesting(Date{2024, 3, 1}); }
  void TearDown() override { SetTodayForTesting(std::nullopt); }

  // These headings reappear in OneRowByteForByte: slot 1 is the first record's text, the 12 in
  // slot 9 is its byte 21, and slot 10's date is the four bytes at 42.
  static HeadingTexts Headings() {
    HeadingTexts headings;
    headings.SetText(1, "24-0301");
    headings.SetText(9, "12");
    headings.SetText(10, "15-Feb-11");
    headings.SetText(4, "2000");
    headings.SetText(5, "12");
    headings.SetText(12, "98");
    headings.SetText(13, "2");
    return headings;
  }
  // On a failed write this records a test failure and returns an empty string; warnings is filled
  // only when the caller asks for it.
  static std::string Save(const DensityData& data, const DensitySetup& setup,
                          std::vector<std::string>* warnings = nullptr) {
    auto written = WriteDensityFile(Headings(), data, setup);
    EXPECT_TRUE(written.ok());
    if (!written.ok()) return {};
    if (warnings) *warnings = written.value().warnings;
    return written.value().bytes;
  }
  struct Loaded {
    HeadingTexts headings;
    DensityData data;
  };
  // Loads into a fresh HeadingTexts and DensityData, so anything a test checks came out of the
  // bytes.
  static Loaded Load(const std::string& bytes, const DensitySetup& setup) {
    Loaded loaded;
    EXPECT_TRUE(ReadDensityFile(bytes, loaded.headings, loaded.data, setup).ok());
    return loaded;
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

// The heading records join the fields every record file shares with the
// kind's own; no two fields may share a byte.
TEST_F(DensityFileTest, LayoutTablesHoldTogether) {
  // Both layouts must pass the overlap check, and the heading layout's last record must be
  // kHeadingRecords, which places the first row at record 11.
  EXPECT_TRUE(CheckRecordLayout(kDensityLayout).ok());
  EXPECT_TRUE(CheckRecordLayout(kDensityRowLayout).ok());
  EXPECT_EQ(LastRecordOf(kDensityLayout), kHeadingRecords);
}

// One stored row makes ten heading records plus the row's five records A to E.
TEST_F(DensityFileTest, OneRowByteForByte) {
  DensityData data;
  data.grid = OneRowGrid({{0, "1"},
                          {1, "15-Feb-11"},
                          {2, "Lot 3, north"},
                          {3, "0.3"},
                          {6, "2000"},
                          {7, "2205"},
                          {8, "10.25"}});
  const std::string bytes = Save(data, DefaultSetup());
  ASSERT_EQ(bytes.size(), 15u * kRecordSize);

  Record a{};
  // Record A stores the location and the ID as one text joined by "|".
  PutText(a, 0, "Lot 3, north|1");
  Record b{};
  PutText(b, 0, "0.3");
  Record c{};
  // The integers are two bytes, low byte first: 0x089D is 2205 and 0x07D0 is 2000.
  Put(c, 2, {0x9D, 0x08});                           // 2205
  Put(c, 6, {0xD0, 0x07});                           // 2000
  Put(c, 8, {0x8C, 0x00, 0x00, 0x00, 0xD0, 0x09});   // 2205.0
  Put(c, 14, {0x8B, 0x00, 0x00, 0x00, 0x00, 0x7A});  // 2000.0
  // The text "WET" at offset 20 of record C is the stored-density marker that
  // FilesWithoutTheMarkerKeepTheOldRule removes.
  PutText(c, 20, "WET");
  Record d{};
  Put(d, 24, {0x84, 0x00, 0x00, 0x00, 0x00, 0x24});  // 10.25
  Record e{};
  Put(e, 0, {0x00, 0x00, 0x4F, 0x3E});  // 15 February 2011
  EXPECT_EQ(RecordOf(bytes, 11), a);
  EXPECT_EQ(RecordOf(bytes, 12), b);
  EXPECT_EQ(RecordOf(bytes, 13), c);
  EXPECT_EQ(RecordOf(bytes, 14), d);
  EXPECT_EQ(RecordOf(bytes, 15), e);

  // The first record holds the heading texts and numbers from Headings() and is otherwise zero.
  Record first{};
  PutText(first, 0, "24-0301");
  Put(first, 21, {12});
  Put(first, 42, {0x00, 0x00, 0x4F, 0x3E});
  EXPECT_EQ(RecordOf(bytes, 1), first);
  const Record third = RecordOf(bytes, 3);
  EXPECT_EQ(third[105], 9);  // "newformat"
  const Record tenth = RecordOf(bytes, 10);
  EXPECT_EQ(tenth[105], 3);  // "**2"
  EXPECT_EQ(tenth[108], '2');
}

// A whole round trip: the method, headings and typed cells must come back, and no warning may be
// raised on the way out.
TEST_F(DensityFileTest, HeadingsAndRowRoundTrip) {
  DensityData data;
  data.method = CorrectionMethod::kMaximumDensity;
  data.grid = OneRowGrid(
      {{0, "7"}, {1, "15-Feb-11"}, {2, "Lot 3, north"}, {4, "CL"}, {7, "2105.6"}, {8, "10.3"}});
  std::vector<std::string> warnings;
  const Loaded loaded = Load(Save(data, DefaultSetup(), &warnings), DefaultSetup());
  EXPECT_TRUE(warnings.empty());
  for (int slot : {1, 4, 5, 9, 10, 13})
    EXPECT_EQ(loaded.headings.Text(slot), Headings().Text(slot)) << slot;
  // The required compaction is stored as a number, so the typed "98" comes back printed as "98.0".
  EXPECT_EQ(loaded.headings.Text(12), "98.0");
  EXPECT_EQ(loaded.data.method, CorrectionMethod::kMaximumDensity);
  const Grid& grid = loaded.data.grid;
  ASSERT_EQ(grid.LastRow(), 1);
  EXPECT_EQ(grid.Cell(kIdCol, 1), "7");
  EXPECT_EQ(grid.Cell(kLocationCol, 1), "Lot 3, north");
  EXPECT_EQ(grid.Cell(kSoilCol, 1), "CL") << "a Soil text keeps its text";
  EXPECT_EQ(grid.Cell(7, 1), "2105.6");
  EXPECT_EQ(grid.Cell(8, 1), "10.3");
  EXPECT_EQ(grid.Cell(kDateCol, 1), "15-Feb-11");
}

// 200 still fits the single byte at offset 21 and reads back as the same text.
TEST_F(DensityFileTest, ReportNumberBeyondItsByteKeepsItsText) {
  DensityData data;
  HeadingTexts headings = Headings();
  headings.SetText(kReportNumberSlot, "200");
  auto written = WriteDensityFile(headings, data, DefaultSetup());
  ASSERT_TRUE(written.ok());
  EXPECT_EQ(static_cast<std::uint8_t>(written.value().bytes[21]), 200);
  EXPECT_EQ(Load(written.value().bytes, DefaultSetup()).headings.Text(kReportNumberSlot), "200");

  // An empty report number can't be stored as a number, so the write still succeeds and only a
  // warning naming the field is raised.
  headings.SetText(kReportNumberSlot, "");
  written = WriteDensityFile(headings, data, DefaultSetup());
  ASSERT_TRUE(written.ok());
  ASSERT_EQ(written.value().warnings.size(), 1u);
  EXPECT_NE(written.value().warnings[0].find("Report Number"), std::string::npos);
}

// The bar also joins location and ID in record A, yet both come back whole.
TEST_F(DensityFileTest, LocationWithABarKeepsItsText) {
  DensityData data;
  data.grid = OneRowGrid({{0, "3"}, {2, "Pad A|B"}, {7, "2000"}});
  const Loaded loaded = Load(Save(data, DefaultSetup()), DefaultSetup());
  EXPECT_EQ(loaded.data.grid.Cell(kLocationCol, 1), "Pad A|B");
  EXPECT_EQ(loaded.data.grid.Cell(kIdCol, 1), "3");
}

// All eight combinations of wet column shown or hidden when saving and when opening, for a wet
// test and a dry test, must give the same 2000.0 and 100.0 %.
TEST_F(DensityFileTest, StoredDensityKeepsItsMeaningWhateverTheColumnShows) {
  DensitySetup wet_shown = DefaultSetup();
  DensitySetup wet_hidden = DefaultSetup();
  wet_hidden.visible[7] = false;
  DensityData wet_test;
  wet_test.grid = OneRowGrid({{0, "1"}, {7, "2200"}, {8, "10"}});
  DensityData dry_test;
  dry_test.grid = OneRowGrid({{0, "1"}, {8, "10"}, {9, "2000"}});
  for (const DensitySetup* saved : {&wet_shown, &wet_hidden}) {
    for (const DensitySetup* opened : {&wet_shown, &wet_hidden}) {
      for (const DensityData* test : {&wet_test, &dry_test}) {
        SCOPED_TRACE(testing::Message() << "saved wet shown " << saved->visible[7]
                                        << ", opened wet shown " << opened->visible[7]);
        DensityData typed = *test;
        // The grid is recalculated before saving, as the page does, so the stored cells are the
        // derived ones.
        RecalculateAll(typed.grid, *saved);
        Loaded loaded = Load(Save(typed, *saved), *opened);
        RecalculateAll(loaded.data.grid, *opened);
        EXPECT_EQ(loaded.data.grid.Cell(9, 1), "2000.0");
        EXPECT_EQ(loaded.data.grid.Cell(kPercentCol, 1), "100.0 ");
      }
    }
  }
}

// Without the marker the stored density fills both the wet and the dry columns.
TEST_F(DensityFileTest, FilesWithoutTheMarkerKeepTheOldRule) {
  DensityData data;
  data.grid = OneRowGrid({{0, "1"}, {7, "2105.6"}, {8, "10"}});
  std::string bytes = Save(data, DefaultSetup());
  // Record C of the first row is record 13, which starts at index 12.
  const std::size_t c = 12 * kRecordSize;  // record C of the first row
  bytes[c + 20] = 0;                       // no marker
  const Loaded loaded = Load(bytes, DefaultSetup());
  EXPECT_EQ(loaded.data.grid.Cell(7, 1), "2105.6");
  EXPECT_EQ(loaded.data.grid.Cell(9, 1), "2105.6");
  // Integers that disagree with the reals win.
  bytes[c + 2] = static_cast<char>(0x34);  // 2100 = 0x0834
  const Loaded integer = Load(bytes, DefaultSetup());
  EXPECT_EQ(integer.data.grid.Cell(7, 1), "2100.0");
}

// A row whose percent cell is only the space of no mark counts as empty, so the file stays at one
// stored row.
TEST_F(DensityFileTest, EmptyRowsAreNotStoredAndEmptyDatesStayEmpty) {
  DensityData data;
  data.grid = OneRowGrid({{0, "1"}, {7, "2000"}});
  data.grid.SetRowCount(4);  // two empty rows after it
  data.grid.SetCell(kPercentCol, 2, " ");
  const std::string bytes = Save(data, DefaultSetup());
  EXPECT_EQ(bytes.size(), 15u * kRecordSize);
  const Loaded loaded = Load(bytes, DefaultSetup());
  EXPECT_EQ(loaded.data.grid.LastRow(), 1);
  // No date was typed, and the date field reads back empty, not as the save day.
  EXPECT_EQ(loaded.data.grid.Cell(kDateCol, 1), "");
}

TEST_F(DensityFileTest, OlderBlankRowsComeBackBlank) {
  // An older version stored a blank row as "|", zeros and the save day.
  DensityData data;
  data.grid = OneRowGrid({{0, "1"}, {7, "2000"}});
  std::string bytes = Save(data, DefaultSetup());
  // Five zero records make one blank row; record A gets the text "|" and record E the save day
  // SetUp fixed.
  std::string blank(5 * kRecordSize, '\0');
  blank[0] = 1;
  blank[1] = '|';
  const std::string today = {0x00, 0x00, 0x61, 0x58};  // 1 March 2024
  blank.replace(4 * kRecordSize, 4, today);
  // Two such rows after the real one come back as no rows at all.
  const Loaded loaded = Load(bytes + blank + blank, DefaultSetup());
  EXPECT_EQ(loaded.data.grid.LastRow(), 1);
}

// A cell that is not a number still saves, with a warning that quotes the text.
TEST_F(DensityFileTest, NonNumbersAreNotedAndShortFilesFail) {
  DensityData data;
  data.grid = OneRowGrid({{0, "1"}, {7, "2000"}, {8, "ten"}});
  std::vector<std::string> warnings;
  const std::string bytes = Save(data, DefaultSetup(), &warnings);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"ten\""), std::string::npos);
  HeadingTexts headings;
  DensityData read;
  // Five records are fewer than the ten heading records, so the read fails.
  EXPECT_FALSE(
      ReadDensityFile(bytes.substr(0, 5 * kRecordSize), headings, read, DefaultSetup()).ok());
}

// The older reader takes the text lines after the headings section; with 2 and 0 as the last two
// lines the method comes back as kMaximumDensity.
TEST_F(DensityFileTest, OlderTextFileReadsItsGridAsStored) {
  const std::string rest =
      "1\r\n15-Feb-11\r\nLot 3\r\n\r\n\r\n\r\n\r\n2205\r\n10.25\r\n2000.0\r\n\r\n\r\n\r\n\r\n\r\n"
      "99.9 \r\n||\r\nACME Paving\r\nASTMD2922\r\nASTMD698\r\n2\r\n0\r\n";
  TextFileReader reader(rest);
  HeadingTexts headings;
  DensityData data;
  ReadOlderDensityFile(reader, headings, data);
  EXPECT_EQ(data.grid.Cell(kIdCol, 1), "1");
  // The stored percent is taken as is, not computed again while reading.
  EXPECT_EQ(data.grid.Cell(kPercentCol, 1), "99.9 ") << "not recalculated";
  EXPECT_EQ(headings.Text(14), "ACME Paving");
  EXPECT_EQ(headings.Text(6), "ASTMD2922");
  EXPECT_EQ(headings.Text(7), "ASTMD698");
  EXPECT_EQ(data.method, CorrectionMethod::kMaximumDensity);
}

}  // namespace
}  // namespace qx::densities

// The ".siv" record file: exact bytes, and the values that must survive a
// save and a load.
#include "kinds/sieve/sieve_file.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>

#include "core/base/locale.h"
#include "core/files/record.h"
#include "core/files/record_layout.h"
#include "kinds/sieve/sieve_layout.h"
#include "sieve/sieve_test_grid.h"

namespace qx::sieve {
namespace {

using Bytes = std::initializer_list<std::uint8_t>;

// Each test runs under the English (United States) locale, so the number text written and read
// back is compared against fixed spellings.
class SieveFileTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};

  // Only the grid is filled; every other SieveData field keeps its default value.
  static SieveData DataWithRows(const std::vector<std::vector<std::string>>& rows) {
    SieveData data;
    data.grid = MakeGrid(rows);
    return data;
  }
  // The count assumes ten header records before the rows. For example, a file of 13 records holds
  // 3 row records.
  static std::size_t RowRecords(const WrittenFile& file) {
    return file.bytes.size() / kRecordSize - 10;
  }
};

// Puts `bytes` at record `number` (1-based), `offset`.
void Put(std::string& file, int number, int offset, Bytes bytes) {
  // Record numbers start at 1, so record 12 at offset 6 is byte 11 * kRecordSize + 6. No bounds
  // are checked, so callers must stay inside the string.
  std::size_t at = static_cast<std::size_t>((number - 1) * kRecordSize + offset);
  for (std::uint8_t b : bytes)
    file[at++] = static_cast<char>(b);
}

// The heading texts are stored with a leading length byte, as in 2, 'P', '1' or 13 for
// "ACME\r\nMain St". Heading slot 1 appears in both record 1 and record 4. Report Number "7"
// becomes the single byte at record 1 offset 21. The grid rows start at record 11, one record
// each, with size at offset 0, mass at 6, passing at 12 and the low limit at 18.
TEST_F(SieveFileTest, WritesTheLayoutByteForByte) {
  HeadingTexts headings;
  headings.SetText(1, "P1");
  headings.SetText(9, "7");
  headings.SetText(10, "15-Feb-11");
  headings.SetText(17, "ACME\r\nMain St");
  headings.SetText(2, "Stone");
  SieveData data =
      DataWithRows({{"25", "0", "100.000", "0"}, {"4.75", "420", "16.000"}, {"", "80"}});
  // The Dirty Dry mass is placed in record 10 at offset 2.
  data.dirty_dry = "510";

  const auto written = WriteSieveFile(headings, data);
  ASSERT_TRUE(written.ok());

  // Hand-computed: 13 records of 256 bytes, zeros where no field is.
  std::string expected(13 * kRecordSize, '\0');
  Put(expected, 1, 0, {2, 'P', '1'});
  Put(expected, 1, 21, {7});
  Put(expected, 1, 42, {0x00, 0x00, 0x4F, 0x3E});  // 15 February 2011
  Put(expected, 2, 0, {13, 'A', 'C', 'M', 'E', '\r', '\n', 'M', 'a', 'i', 'n', ' ', 'S', 't'});
  Put(expected, 4, 0, {2, 'P', '1'});
  Put(expected, 4, 21, {5, 'S', 't', 'o', 'n', 'e'});
  Put(expected, 10, 2, {0x89, 0, 0, 0, 0, 0x7F});               // Dirty Dry 510
  Put(expected, 11, 0, {0x85, 0, 0, 0, 0, 0x48});               // 25
  Put(expected, 11, 12, {0x87, 0, 0, 0, 0, 0x48});              // 100
  Put(expected, 11, 18, {0x6D, 0xAF, 0x05, 0xBD, 0x37, 0x06});  // a zero limit
  Put(expected, 12, 0, {0x83, 0, 0, 0, 0, 0x18});               // 4.75
  Put(expected, 12, 6, {0x89, 0, 0, 0, 0, 0x52});               // 420
  Put(expected, 12, 12, {0x85, 0, 0, 0, 0, 0x00});              // 16
  Put(expected, 13, 6, {0x87, 0, 0, 0, 0, 0x20});               // 80
  // The whole buffer is compared, so a stray byte anywhere, even in the zero padding, fails the
  // test.
  EXPECT_EQ(written.value().bytes, expected);
  EXPECT_TRUE(written.value().warnings.empty());
}

// Number texts come back spelled as typed ("1234.567", "12.345", "2.915"), and the negative Report
// Number "-128" survives. An empty clean_dry comes back as "0.00". A mass of "0" comes back empty.
// The all-empty third row is kept because a later row holds data. Date slot 10 was never set, so
// it stays empty.
TEST_F(SieveFileTest, RoundTripKeepsValuesAsTyped) {
  HeadingTexts headings;
  headings.SetText(1, "2024-117");
  headings.SetText(9, "-128");
  headings.SetText(11, "15-Mar-11");
  headings.SetText(19, "Crushed limestone\r\nsampled from stockpile 3");
  SieveData data = DataWithRows({{"25", "0", "", "0", "100"},
                                 {"0.075", "12.345", "", "", "10"},
                                 {"", "", "", "", ""},
                                 {"2.36", "0.1"}});
  data.dirty_dry = "1234.567";
  data.clean_dry = "";
  data.fm = "2.915";

  const auto written = WriteSieveFile(headings, data);
  ASSERT_TRUE(written.ok());
  HeadingTexts read_headings;
  SieveData read;
  ASSERT_TRUE(ReadSieveFile(written.value().bytes, read_headings, read).ok());

  EXPECT_EQ(read_headings.Text(1), "2024-117");
  EXPECT_EQ(read_headings.Text(9), "-128");
  EXPECT_EQ(read_headings.Text(11), "15-Mar-11");
  EXPECT_EQ(read_headings.Text(10), "");  // no date typed, none stored
  EXPECT_EQ(read_headings.Text(19), "Crushed limestone\r\nsampled from stockpile 3");
  EXPECT_EQ(read.dirty_dry, "1234.567");
  EXPECT_EQ(read.clean_dry, "0.00");
  EXPECT_EQ(read.fm, "2.915");
  EXPECT_EQ(Column(read.grid, kSizeCol), (std::vector<std::string>{"25", "0.075", "", "2.36"}));
  EXPECT_EQ(Column(read.grid, kMassCol), (std::vector<std::string>{"", "12.345", "", "0.1"}));
  EXPECT_EQ(Column(read.grid, kLowCol), (std::vector<std::string>{"0", "", "", ""}));
  EXPECT_EQ(Column(read.grid, kHighCol), (std::vector<std::string>{"100", "10", "", ""}));
}

TEST_F(SieveFileTest, EmptyRowsAtTheEndAreNotStored) {
  // The last row with data is row 5 (mass "4"), so five row records are written. The blank row 3
  // is kept, and the three empty rows after row 5 are dropped.
  SieveData data = DataWithRows(
      {{"10", "1"}, {"5", "2"}, {"", ""}, {"2", "3"}, {"", "4"}, {"", ""}, {"", ""}, {"", ""}});
  const auto written = WriteSieveFile({}, data);
  ASSERT_TRUE(written.ok());
  EXPECT_EQ(RowRecords(written.value()), 5u);

  // A grid without data writes no row records. Reading it back still gives a title row and one
  // empty data row.
  SieveData empty_grid;
  const auto no_rows = WriteSieveFile({}, empty_grid);
  ASSERT_TRUE(no_rows.ok());
  EXPECT_EQ(RowRecords(no_rows.value()), 0u);
  HeadingTexts headings;
  SieveData read;
  ASSERT_TRUE(ReadSieveFile(no_rows.value().bytes, headings, read).ok());
  EXPECT_EQ(read.grid.RowCount(), 2);  // titles and one empty data row
}

// Rows that hold only limits at the end of the grid survive save after save
// (they were lost one per save when only size, mass and % passing counted).
TEST_F(SieveFileTest, LimitsOnlyRowsAtTheEndSurviveRepeatedSaves) {
  // Row 3 holds only a high limit and row 4 holds nothing, so three row records are expected on
  // every save.
  SieveData data = DataWithRows({{"10", "1", "", "90", "100"},
                                 {"", "", "", "0", "10"},
                                 {"", "", "", "", "5"},
                                 {"", "", "", "", ""}});
  for (int save = 1; save <= 3; ++save) {
    SCOPED_TRACE("save " + std::to_string(save));
    const auto written = WriteSieveFile({}, data);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(RowRecords(written.value()), 3u);
    HeadingTexts headings;
    SieveData read;
    ASSERT_TRUE(ReadSieveFile(written.value().bytes, headings, read).ok());
    ASSERT_EQ(read.grid.LastRow(), 3);
    EXPECT_EQ(read.grid.Cell(kLowCol, 2), "0");
    EXPECT_EQ(read.grid.Cell(kHighCol, 3), "5");
    // Each save starts from what the previous load returned, so any row lost in one cycle would
    // show up in the next.
    data = read;
  }
}

// Writing still succeeds and only collects warnings. Report Number was never set, which gives the
// "is empty" warning. After the load, the non-number "#4" is empty and the project number is cut
// to its first 20 characters.
TEST_F(SieveFileTest, ValuesThatWillNotComeBackAreNamed) {
  HeadingTexts headings;
  headings.SetText(1, "A project number longer than twenty");
  headings.SetText(12, "next week");
  SieveData data = DataWithRows({{"#4", "10"}, {"2", "x"}});
  const auto written = WriteSieveFile(headings, data);
  ASSERT_TRUE(written.ok());
  const auto& warnings = written.value().warnings;
  // Matches by substring, so a warning may carry more text than the phrase checked.
  const auto mentions = [&](const std::string& text) {
    for (const auto& warning : warnings) {
      if (warning.find(text) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(mentions("Project Number is longer than 20 characters"));
  EXPECT_TRUE(mentions("Date Received \"next week\" is not a date"));
  EXPECT_TRUE(mentions("Row 1, Sieve Size: \"#4\" is not a number"));
  EXPECT_TRUE(mentions("Row 2, Mass Retained: \"x\" is not a number"));
  EXPECT_TRUE(mentions("Report Number is empty"));

  HeadingTexts read_headings;
  SieveData read;
  ASSERT_TRUE(ReadSieveFile(written.value().bytes, read_headings, read).ok());
  EXPECT_EQ(read.grid.Cell(kSizeCol, 1), "");  // "#4" comes back empty
  EXPECT_EQ(read_headings.Text(1), "A project number lon");
}

// The Report Number keeps its byte (the low 8 bits of its leading whole
// number) and, only where that byte cannot give it back, its full text at
// record 1 offset 63.
TEST_F(SieveFileTest, ReportNumbersOfAnyTextSurviveAndKeepTheirByte) {
  struct Case {
    const char* typed;
    std::uint8_t byte;
    bool text_stored;
  };
  // The byte is the low 8 bits of the leading whole number, and the text is stored when reading
  // that byte back as signed cannot reproduce the typed text. "200" gives 0xC8, which reads back
  // as -56. "-129" gives 0x7F, which reads back as 127. "007" would come back as "7". "12A" gives
  // 0x0C from its leading 12. "A12" has no leading number, so its byte is 0.
  const Case cases[] = {
      {"7", 0x07, false},  {"-5", 0xFB, false},  {"127", 0x7F, false}, {"200", 0xC8, true},
      {"12A", 0x0C, true}, {"1000", 0xE8, true}, {"-129", 0x7F, true}, {"007", 0x07, true},
      {"7.5", 0x07, true}, {"A12", 0x00, true},  {"R-3", 0x00, true},
  };
  for (const Case& c : cases) {
    HeadingTexts headings;
    headings.SetText(9, c.typed);
    const auto written = WriteSieveFile(headings, SieveData{});
    ASSERT_TRUE(written.ok()) << c.typed;
    EXPECT_TRUE(written.value().warnings.empty()) << c.typed;
    const std::string& bytes = written.value().bytes;
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[21]), c.byte) << c.typed;
    // The text field is 21 bytes: a length byte, then the characters, then zeros. It stays all
    // zeros when no text is stored.
    std::string text_field(21, '\0');
    if (c.text_stored) {
      text_field[0] = static_cast<char>(std::string(c.typed).size());
      text_field.replace(1, std::string(c.typed).size(), c.typed);
    }
    EXPECT_EQ(bytes.substr(63, 21), text_field) << c.typed;

    HeadingTexts read_headings;
    SieveData read;
    ASSERT_TRUE(ReadSieveFile(bytes, read_headings, read).ok());
    EXPECT_EQ(read_headings.Text(9), c.typed);
  }
}

// Writing "200" stores both the byte 0xC8 and the text.
TEST_F(SieveFileTest, ReportNumberTextMustAgreeWithItsByte) {
  HeadingTexts headings;
  headings.SetText(9, "200");
  std::string bytes = WriteSieveFile(headings, SieveData{}).value().bytes;
  const auto read_number = [&]() {
    HeadingTexts read_headings;
    SieveData read;
    EXPECT_TRUE(ReadSieveFile(bytes, read_headings, read).ok());
    return read_headings.Text(9);
  };
  EXPECT_EQ(read_number(), "200");
  // An older file: zeros where the text would be; the byte read signed.
  Put(bytes, 1, 63, {0, '2', '0', '0'});
  EXPECT_EQ(read_number(), "-56");
  // Left-over bytes whose number does not agree with the byte lose to it.
  Put(bytes, 1, 63, {3, '2', '0', '1'});
  // The text "201" gives the number 201, which disagrees with the byte, so the byte wins.
  EXPECT_EQ(read_number(), "-56");
  Put(bytes, 1, 63, {3, 'J', 'S', 'M'});  // no number counts as 0
  EXPECT_EQ(read_number(), "-56");
  // With the byte set to 0, the text "JSM" agrees with it, since no number counts as 0, so the
  // text is returned.
  Put(bytes, 1, 21, {0});
  EXPECT_EQ(read_number(), "JSM");
}

// An empty Report Number leaves both the byte and the text field at zero, with one warning. A
// 22-character number is cut to its first 20 characters, with one warning, and the load returns
// exactly those 20.
TEST_F(SieveFileTest, ReportNumberEmptyOrTooLongIsNoted) {
  HeadingTexts headings;
  headings.SetText(9, "");
  const auto empty = WriteSieveFile(headings, SieveData{});
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(empty.value().warnings,
            (std::vector<std::string>{"Report Number is empty; it is stored as 0."}));
  EXPECT_EQ(empty.value().bytes[21], 0);
  EXPECT_EQ(empty.value().bytes[63], 0);

  headings.SetText(9, "300-2024-WEST-BRIDGE-A");  // 22 characters
  const auto cut = WriteSieveFile(headings, SieveData{});
  ASSERT_TRUE(cut.ok());
  EXPECT_EQ(cut.value().warnings,
            (std::vector<std::string>{
                "Report Number is longer than 20 characters; only the first 20 are stored."}));
  HeadingTexts read_headings;
  SieveData read;
  ASSERT_TRUE(ReadSieveFile(cut.value().bytes, read_headings, read).ok());
  EXPECT_EQ(read_headings.Text(9), "300-2024-WEST-BRIDGE");
}

// A file longer than any sieve test is refused before anything is filled,
// quickly even at tens of thousands of rows.
TEST_F(SieveFileTest, FilesWithMoreRowsThanASieveTestAreRefused) {
  HeadingTexts headings;
  headings.SetText(1, "P1");
  // A written file with no rows serves as the header. Each appended record holds only a size, so
  // every one counts as a data row.
  const std::string header = WriteSieveFile(headings, SieveData{}).value().bytes;
  std::string row(kRecordSize, '\0');
  Put(row, 1, 0, {0x85, 0, 0, 0, 0, 0x48});  // a size of 25
  const auto with_rows = [&](int rows) {
    std::string bytes = header;
    for (int i = 0; i < rows; ++i)
      bytes += row;
    return bytes;
  };
  // Exactly kMaxSieveRows rows are accepted. One more is refused, with a message that names the
  // row count and 1000, before any heading is filled. The 32000-row case checks that the refusal
  // comes quickly.
  for (int rows : {kMaxSieveRows, kMaxSieveRows + 1, 32000}) {
    HeadingTexts read_headings;
    SieveData read;
    const Status status = ReadSieveFile(with_rows(rows), read_headings, read);
    if (rows <= kMaxSieveRows) {
      ASSERT_TRUE(status.ok());
      EXPECT_EQ(read.grid.LastRow(), rows);
      continue;
    }
    ASSERT_FALSE(status.ok()) << rows;
    EXPECT_NE(status.error().message.find(std::to_string(rows) + " grid rows"), std::string::npos);
    EXPECT_NE(status.error().message.find("1000"), std::string::npos);
    EXPECT_EQ(read_headings.Text(1), "");  // nothing filled
  }
}

// The writer never makes a file that the reader would refuse.
TEST_F(SieveFileTest, GridsWithMoreRowsThanAFileHoldsAreNotWritten) {
  SieveData data;
  // Row 0 is the title row, so rows 1 through kMaxSieveRows + 500 hold data cells.
  data.grid.SetRowCount(kMaxSieveRows + 500 + 1);
  for (int row = 1; row <= kMaxSieveRows; ++row)
    data.grid.SetCell(kMassCol, row, "1");
  // Only the first kMaxSieveRows rows hold masses. The 500 empty rows after them are dropped, so
  // the write fits exactly.
  const auto at_limit = WriteSieveFile({}, data);  // 500 empty rows at the end
  ASSERT_TRUE(at_limit.ok());
  EXPECT_EQ(RowRecords(at_limit.value()), static_cast<std::size_t>(kMaxSieveRows));

  // A single mass past the limit makes the grid too long to store, and the writer refuses it
  // rather than writing a file the reader would reject.
  data.grid.SetCell(kMassCol, kMaxSieveRows + 1, "5");
  const auto over = WriteSieveFile({}, data);
  ASSERT_FALSE(over.ok());
  EXPECT_NE(over.error().message.find("at most 1000"), std::string::npos);
}

TEST_F(SieveFileTest, LayoutTablesHoldTogether) {
  EXPECT_TRUE(CheckRecordLayout(kSieveHeaderLayout).ok());
  EXPECT_TRUE(CheckRecordLayout(kSieveRowLayout).ok());
  // The header layout's last record must match kSieveHeaderRecords, the record count the reader
  // expects before the rows.
  EXPECT_EQ(LastRecordOf(kSieveHeaderLayout), kSieveHeaderRecords);
}

TEST_F(SieveFileTest, AFileCutInsideTheHeaderRecordsIsAnError) {
  HeadingTexts headings;
  headings.SetText(1, "P9");
  const auto written = WriteSieveFile(headings, SieveData{});
  ASSERT_TRUE(written.ok());
  // Five whole records plus 100 bytes ends partway through record 6.
  const std::string cut = written.value().bytes.substr(0, 5 * kRecordSize + 100);
  HeadingTexts read_headings;
  SieveData read;
  const Status status = ReadSieveFile(cut, read_headings, read);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().message.find("record 6"), std::string::npos);
  // Heading slot 1 was read from record 1 before the cut was reached, and the failed load leaves
  // it filled.
  EXPECT_EQ(read_headings.Text(1), "P9");  // what was read stays
}

}  // namespace
}  // namespace qx::sieve

namespace qx::sieve {
namespace {

// Every cut of a valid file, and random bytes, end in an error or in fields
// that are merely empty: never a crash or a read outside the data.
TEST_F(SieveFileTest, TruncatedAndGarbageFilesAreHandled) {
  HeadingTexts headings;
  headings.SetText(1, "P1");
  // The 300-character text in slot 17 is longer than a one-byte length can hold.
  headings.SetText(17, std::string(300, 'x'));
  const auto written = WriteSieveFile(headings, DataWithRows({{"25", "0"}, {"4.75", "500"}}));
  ASSERT_TRUE(written.ok());
  const std::string& bytes = written.value().bytes;
  // The file is cut every 37 bytes. A load succeeds exactly when all ten header records are
  // present, and the grid always keeps at least a title row and one data row.
  for (std::size_t size = 0; size <= bytes.size(); size += 37) {
    HeadingTexts read_headings;
    SieveData read;
    const Status status = ReadSieveFile(bytes.substr(0, size), read_headings, read);
    EXPECT_EQ(status.ok(), size >= 10u * kRecordSize) << size;
    EXPECT_GE(read.grid.RowCount(), 2);
  }
  // A fixed seed makes the random files the same on every run. The status is ignored, and only the
  // size of the heading texts read back is bounded.
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::string garbage(static_cast<std::size_t>(random() % 6000), '\0');
    for (char& c : garbage)
      c = static_cast<char>(random());
    HeadingTexts read_headings;
    SieveData read;
    (void)ReadSieveFile(garbage, read_headings, read);
    for (int slot : {1, 17, 18, 19, 20, 21})
      EXPECT_LE(read_headings.Text(slot).size(), 255u * 3);
  }
}

}  // namespace
}  // namespace qx::sieve

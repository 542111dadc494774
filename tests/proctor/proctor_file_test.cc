// The ".prc" record file: exact bytes, and the values that must survive a
// save and a load.
#include "kinds/proctor/proctor_file.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/base/locale.h"
#include "core/files/record.h"
#include "kinds/proctor/proctor_layout.h"
#include "proctor/proctor_test_grid.h"

namespace qx::proctor {
namespace {

using Bytes = std::initializer_list<std::uint8_t>;

// Puts `bytes` at record `number` (1-based), `offset`.
void Put(std::string& file, int number, int offset, Bytes bytes) {
  // Records are kRecordSize bytes and numbered from 1, so record 1 starts at byte 0. The string
  // must already reach past the last byte written.
  std::size_t at = static_cast<std::size_t>((number - 1) * kRecordSize + offset);
  for (std::uint8_t b : bytes)
    file[at++] = static_cast<char>(b);
}
// Writes a length byte and then the characters, the text form seen throughout the expected
// records.
void PutText(std::string& file, int number, int offset, std::string_view text) {
  std::size_t at = static_cast<std::size_t>((number - 1) * kRecordSize + offset);
  file[at++] = static_cast<char>(text.size());
  for (char c : text)
    file[at++] = c;
}

class ProctorFileTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};

  // What one load gives back: the status, and the headings, data and units filled by the reader.
  struct Loaded {
    Status status;
    HeadingTexts headings;
    ProctorData data;
    ProctorPrecision units;
  };
  // Units start at the caller's value and pass through the reader, so a file without its units
  // record leaves them as they were.
  static Loaded Load(std::string_view bytes, ProctorPrecision units = {}) {
    Loaded loaded{Status::Ok(), {}, {}, units};
    loaded.status = ReadProctorFile(bytes, loaded.headings, loaded.data, loaded.units);
    return loaded;
  }
  // A failed write fails the test and returns an empty file, so the checks that follow fail
  // instead of reading an error's value.
  static WrittenFile Save(const HeadingTexts& headings, const ProctorData& data,
                          ProctorPrecision units = {}) {
    auto written = WriteProctorFile(headings, data, units);
    EXPECT_TRUE(written.ok());
    return written.ok() ? written.value() : WrittenFile{};
  }
};

// The fixed records join the heading records every record file shares with
// the kind's own; no two fields may share a byte.
TEST_F(ProctorFileTest, LayoutTablesHoldTogether) {
  // The units record is the layout's last. In the bytes below it is record 22, which holds the
  // TRUE and FALSE unit flags.
  EXPECT_TRUE(CheckRecordLayout(kProctorLayout).ok());
  EXPECT_TRUE(CheckRecordLayout(kPointLayout).ok());
  EXPECT_EQ(LastRecordOf(kProctorLayout), kUnitsRecord);
}

TEST_F(ProctorFileTest, WritesTheLayoutByteForByte) {
  HeadingTexts headings;
  headings.SetText(1, "P1");
  headings.SetText(9, "200");
  headings.SetText(10, "15-Feb-11");
  headings.SetText(4, "JS");
  ProctorData data;
  data.points.SetCell(1, kWetMouldRow, "6144");
  data.points.SetCell(1, kMouldRow, "4096");
  data.points.SetCell(1, kVolumeRow, "1");
  data.points.SetCell(1, kWetMassRow, "2048");
  data.points.SetCell(2, kMoistureRow, "12.5");
  data.details.SetCell(kDetailsValueCol, kRammerRow, "2.5 kg");
  data.details.SetCell(kDetailsValueCol, kLiquidLimitRow, "32");
  data.details.SetCell(kDetailsValueCol, kRetained5Row, "10");
  data.details.SetCell(kDetailsLabelCol, kOwnDetailRow, "Lab");
  data.details.SetCell(kDetailsValueCol, kOwnDetailRow, "North");
  data.specific_gravity = "2.5";
  ProctorPrecision units;
  units.output_metric = false;

  // Only output_metric is off, so record 22 reads TRUE, then FALSE.
  const WrittenFile written = Save(headings, data, units);

  // Hand-computed: 22 records of 256 bytes, zeros where no field is.
  std::string expected(22 * kRecordSize, '\0');
  PutText(expected, 1, 0, "P1");
  Put(expected, 1, 21, {200});
  Put(expected, 1, 42, {0x00, 0x00, 0x4F, 0x3E});  // 15 February 2011
  PutText(expected, 1, 63, "200");                 // the byte alone reads back -56
  // Heading 1 is written again at record 4, and heading 4 at record 5.
  PutText(expected, 4, 0, "P1");
  PutText(expected, 5, 0, "JS");
  Put(expected, 10, 0, {0x8D, 0, 0, 0, 0, 0x40});   // 6144 = 1.5 × 2^12
  Put(expected, 10, 6, {0x8D, 0, 0, 0, 0, 0x00});   // 4096
  Put(expected, 10, 12, {0x81, 0, 0, 0, 0, 0x00});  // 1
  Put(expected, 10, 18, {0x8C, 0, 0, 0, 0, 0x00});  // 2048
  Put(expected, 11, 66, {0x84, 0, 0, 0, 0, 0x48});  // 12.5 = 1.5625 × 2^3
  Put(expected, 18, 0, {0x84, 0, 0, 0, 0, 0x20});   // 10
  Put(expected, 18, 18, {0x82, 0, 0, 0, 0, 0x20});  // 2.5
  // Records 19 and 20 hold the same detail texts and the "newformat" marker. The own-detail label
  // and value sit at offsets 84 and 105.
  for (int record : {19, 20}) {
    PutText(expected, record, 0, "2.5 kg");
    PutText(expected, record, 63, "newformat");
    PutText(expected, record, 84, "Lab");
    PutText(expected, record, 105, "North");
  }
  // Record 21 holds the liquid limit text. Record 22 holds the input and output unit flags as TRUE
  // or FALSE.
  PutText(expected, 21, 0, "32");
  PutText(expected, 22, 0, "TRUE");
  PutText(expected, 22, 21, "FALSE");
  EXPECT_EQ(written.bytes, expected);
  EXPECT_TRUE(written.warnings.empty());

  const Loaded loaded = Load(written.bytes);
  ASSERT_TRUE(loaded.status.ok());
  EXPECT_EQ(loaded.headings, headings);
  EXPECT_EQ(loaded.data.points.Cell(1, kWetMouldRow), "6144");
  EXPECT_EQ(loaded.data.points.Cell(2, kMoistureRow), "12.5");
  EXPECT_EQ(loaded.data.details, data.details);
  // The specific gravity comes back with two decimals, so 2.5 reads as 2.50.
  EXPECT_EQ(loaded.data.specific_gravity, "2.50");
  EXPECT_TRUE(loaded.units.input_metric);
  EXPECT_FALSE(loaded.units.output_metric);
}

TEST_F(ProctorFileTest, ReportNumbersComeBackAsTyped) {
  // Values that fit a byte, values that do not, and values that are not numbers all come back
  // through the text copy at record 1, offset 63.
  for (const char* typed : {"42", "-128", "200", "A12", "12A"}) {
    HeadingTexts headings;
    headings.SetText(9, typed);
    const Loaded loaded = Load(Save(headings, ProctorData{}).bytes);
    EXPECT_EQ(loaded.headings.Text(9), typed);
  }
  // A file that holds only the byte (as older versions wrote it) reads it
  // signed: 200 comes back as -56.
  HeadingTexts headings;
  headings.SetText(9, "200");
  std::string bytes = Save(headings, ProctorData{}).bytes;
  // Zeroing the length byte at offset 63 leaves only the byte at offset 21, read as signed: 200 −
  // 256 = −56.
  Put(bytes, 1, 63, {0});
  EXPECT_EQ(Load(bytes).headings.Text(9), "-56");
}

TEST_F(ProctorFileTest, StoredNumbersComeBackWithoutLoss) {
  ProctorData data;
  data.points.SetCell(3, kMoistureRow, "23.076923");
  data.points.SetCell(3, kWetMouldRow, "0");
  data.details.SetCell(kDetailsValueCol, kRetained5Row, "12.6");
  data.details.SetCell(kDetailsValueCol, kRetained10Row, "13");
  data.details.SetCell(kDetailsValueCol, kRetained20Row, "0");
  data.specific_gravity = "2.675";
  const Loaded loaded = Load(Save(HeadingTexts{}, data).bytes);
  EXPECT_EQ(loaded.data.points.Cell(3, kMoistureRow), "23.076923");
  EXPECT_EQ(loaded.data.points.Cell(3, kWetMouldRow), "");  // 0 reads back empty
  EXPECT_EQ(loaded.data.details.Cell(kDetailsValueCol, kRetained5Row), "12.6");
  EXPECT_EQ(loaded.data.details.Cell(kDetailsValueCol, kRetained10Row), "13");
  EXPECT_EQ(loaded.data.details.Cell(kDetailsValueCol, kRetained20Row), "");
  EXPECT_EQ(loaded.data.specific_gravity, "2.675");

  data.specific_gravity = "";
  // An empty specific gravity is stored as zero and reads back as 0.00, not as empty.
  EXPECT_EQ(Load(Save(HeadingTexts{}, data).bytes).data.specific_gravity, "0.00");
}

TEST_F(ProctorFileTest, NotesWhatDoesNotComeBackAsTyped) {
  ProctorData data;
  data.points.SetCell(2, kMouldRow, "abc");
  data.details.SetCell(kDetailsValueCol, kRetained5Row, "some");
  data.details.SetCell(kDetailsValueCol, kMethodRow, "Method A, five layers, 25 blows");
  data.specific_gravity = "n/a";
  const WrittenFile written = Save(HeadingTexts{}, data);
  const Loaded loaded = Load(written.bytes);
  // The method text comes back cut to its first 20 characters.
  EXPECT_EQ(loaded.data.details.Cell(kDetailsValueCol, kMethodRow), "Method A, five layer");
  EXPECT_EQ(loaded.data.points.Cell(2, kMouldRow), "");
  // One note each (record 20's copy is not noted again), and the empty
  // Report Number.
  ASSERT_EQ(written.warnings.size(), 5u) << ::testing::PrintToString(written.warnings);
  EXPECT_EQ(written.warnings[1],
            "Point 2, Wt. of Mould: \"abc\" is not a number; it is stored as 0 and comes back "
            "empty.");
}

// The file is cut after record 20, so the USCS value, stored beyond it, comes back empty. The unit
// flags keep the values passed in: input false as given, output at its default true.
TEST_F(ProctorFileTest, AnOlderFileWithoutRecords21And22KeepsWhatItLacks) {
  ProctorData data;
  data.details.SetCell(kDetailsValueCol, kUscsRow, "CL");
  std::string bytes = Save(HeadingTexts{}, data).bytes;
  bytes.resize(20 * kRecordSize);
  ProctorPrecision units;
  units.input_metric = false;
  const Loaded loaded = Load(bytes, units);
  ASSERT_TRUE(loaded.status.ok());
  EXPECT_EQ(loaded.data.details.Cell(kDetailsValueCol, kUscsRow), "");
  EXPECT_FALSE(loaded.units.input_metric);
  EXPECT_TRUE(loaded.units.output_metric);
}

TEST_F(ProctorFileTest, AFileWithoutTheMarkerHasNoOwnDetailRow) {
  ProctorData data;
  data.details.SetCell(kDetailsLabelCol, kOwnDetailRow, "Lab");
  std::string bytes = Save(HeadingTexts{}, data).bytes;
  // With the marker's length byte zeroed, the reader treats the file as having no marker and
  // leaves the own-detail label empty.
  Put(bytes, 19, 63, {0});
  EXPECT_EQ(Load(bytes).data.details.Cell(kDetailsLabelCol, kOwnDetailRow), "");
}

TEST_F(ProctorFileTest, AFileEndingInsideTheFirstTwentyRecordsIsRefused) {
  HeadingTexts headings;
  headings.SetText(1, "P7");
  std::string bytes = Save(headings, ProctorData{}).bytes;
  // 14 × 256 + 100 bytes end 100 bytes into record 15. The error names that record, and the
  // headings already read from record 1 are kept.
  bytes.resize(14 * kRecordSize + 100);
  const Loaded loaded = Load(bytes);
  ASSERT_FALSE(loaded.status.ok());
  EXPECT_EQ(loaded.status.error().message,
            "The Proctor file ends inside record 15; it may be damaged.");
  EXPECT_EQ(loaded.headings.Text(1), "P7");
}

TEST_F(ProctorFileTest, EmptyDatesAreStoredAsNoDate) {
  HeadingTexts headings;
  headings.SetText(11, "26-Mar-24");
  const std::string bytes = Save(headings, ProctorData{}).bytes;
  // Report date (record 1, 42), date received and date tested (record 3, 8
  // and 12): four zero bytes each; the sample date is stored.
  for (const auto& [record, offset] : {std::pair{1, 42}, std::pair{3, 8}, std::pair{3, 12}}) {
    const std::size_t at = static_cast<std::size_t>((record - 1) * kRecordSize + offset);
    EXPECT_EQ(bytes.substr(at, 4), std::string(4, '\0')) << record << "/" << offset;
  }
  // Heading 11's date is stored four bytes into record 3, so those bytes are not all zero.
  EXPECT_NE(bytes.substr(2 * kRecordSize + 4, 4), std::string(4, '\0'));
  const Loaded loaded = Load(bytes);
  EXPECT_EQ(loaded.headings.Text(10), "");
  EXPECT_EQ(loaded.headings.Text(11), "26-Mar-24");
  EXPECT_EQ(loaded.headings.Text(13), "");
}

TEST_F(ProctorFileTest, ACutOrPaddedTailIsRefused) {
  const std::string whole = Save(HeadingTexts{}, ProctorData{}).bytes;
  const std::size_t record = kRecordSize;
  ASSERT_EQ(whole.size(), 22 * record);
  struct Case {
    std::size_t size;
    const char* message;
  };
  // A file ending inside record 21 or 22 is refused, unlike one that ends cleanly after record 20.
  // Extra bytes past a whole file are refused too.
  const Case cases[] = {
      {20 * record + 30, "The Proctor file ends inside record 21; it may be damaged."},
      {21 * record + 1, "The Proctor file ends inside record 22; it may be damaged."},
      {22 * record + 7, "The Proctor file is not a whole number of records; it may be damaged."},
  };
  for (const Case& c : cases) {
    std::string bytes = whole;
    bytes.resize(c.size, '\0');
    const Loaded loaded = Load(bytes);
    ASSERT_FALSE(loaded.status.ok()) << c.size;
    EXPECT_EQ(loaded.status.error().message, c.message);
  }
}

TEST_F(ProctorFileTest, TypedPointValuesComeBackAsTyped) {
  ProctorData data;
  // Type writes the six input cells of column 1. Each must come back with its exact text, decimals
  // and all.
  Type(data.points, 1, {"6045.3", "4250", "0.944", "245.3", "225.1", "100"});
  const Loaded loaded = Load(Save(HeadingTexts{}, data).bytes);
  for (int row : {kWetMouldRow, kMouldRow, kVolumeRow, kWetTareRow, kDryTareRow, kTareRow}) {
    EXPECT_EQ(loaded.data.points.Cell(1, row), data.points.Cell(1, row)) << row;
  }
}

}  // namespace
}  // namespace qx::proctor

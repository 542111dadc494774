// Record layouts as data: the generic reader and writer, the table check and
// the Report Number's byte and text.
#include "core/files/record_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "core/base/locale.h"
#include "core/files/report_number_field.h"

namespace qx {
namespace {

// Tests record layouts given as tables of fields, each naming its record, byte offset, width and
// id. WriteRecordFields fills one record from a value source and notes any truncation,
// ReadRecordFields hands each field's value to a sink, and CheckRecordLayout rejects tables with
// overlapping, oversized or misnumbered fields.
constexpr int kMass = kKindFieldIds;
constexpr int kCount = kKindFieldIds + 1;

// Record 1 holds the text at bytes 0 to 20 (a length byte plus 20), the count at 21 and the date
// at 22 to 25. Record 2 holds the real at 0 to 5 and the 4-character code at 6 to 10.
constexpr std::array kLayout = {
    ShortTextField(1, 0, 20, 1, "Project Number"),
    ByteNumberField(1, 21, /*read_signed=*/false, kCount, "Count"),
    PackedDateField(1, 22, 10, "Report Date"),
    RealField(2, 0, kMass, "Mass"),
    ShortTextField(2, 6, 4, 2, "Code"),
};

TEST(RecordLayout, WritesAndReadsEveryEncodingFromTheTable) {
  ScopedLocale locale{Locale::EnglishUnitedStates()};
  SaveNotes notes;
  const auto source = [](const RecordField& field) -> FieldValue {
    switch (field.id) {
      case 1:
        return std::string("P1");
      case 2:
        return std::string("ABCDEF");  // longer than its 4 characters
      case 10:
        return std::string("15-Feb-11");
      case kCount:
        return 300;  // only the low 8 bits
      default:
        return 1.0;
    }
  };
  Record first{};
  Record second{};
  WriteRecordFields(kLayout, 1, first, source, notes);
  // The prefix leads every note from this write, as in the expected "Row 1, Code ..." note.
  WriteRecordFields(kLayout, 2, second, source, notes, "Row 1, ");
  EXPECT_EQ(first[0], 2);
  EXPECT_EQ(first[21], 300 % 256);
  EXPECT_EQ((std::array{first[22], first[23], first[24], first[25]}),
            (std::array<std::uint8_t, 4>{0x00, 0x00, 0x4F, 0x3E}));
  EXPECT_EQ(second[0], 0x81);  // 1 as a six-byte real
  EXPECT_EQ(second[6], 4);
  EXPECT_EQ(notes.notes(), (std::vector<std::string>{
                               "Row 1, Code is longer than 4 characters; only the first 4 are "
                               "stored."}));

  std::map<int, FieldValue> read;
  const auto sink = [&](const RecordField& field, FieldValue value) { read[field.id] = value; };
  ReadRecordFields(kLayout, 1, first, sink);
  ReadRecordFields(kLayout, 2, second, sink);
  EXPECT_EQ(std::get<std::string>(read[1]), "P1");
  // 300 stored in one byte reads back as 300 - 256 = 44.
  EXPECT_EQ(std::get<int>(read[kCount]), 44);
  EXPECT_EQ(std::get<std::string>(read[10]), "15-Feb-11");
  EXPECT_EQ(std::get<double>(read[kMass]), 1.0);
  EXPECT_EQ(std::get<std::string>(read[2]), "ABCD");
  EXPECT_EQ(LastRecordOf(kLayout), 2);
}

TEST(RecordLayout, CheckFindsTablesThatCannotBeRight) {
  EXPECT_TRUE(CheckRecordLayout(kLayout).ok());
  // The 20-character text ends at byte 20, the very byte where the real starts.
  const RecordField overlapping[] = {ShortTextField(1, 0, 20, 1, "A"), RealField(1, 20, 2, "B")};
  // The 255-character text fits, but a real at 251 would end at byte 256, past the record.
  const RecordField outside[] = {ShortTextField(1, 0, 255, 1, "A"), RealField(2, 251, 2, "B")};
  // A six-byte real declared 5 bytes wide.
  const RecordField wrong_width[] = {{1, 0, 5, FieldEncoding::kReal48, 1, "A"}};
  // Record 0 is no record.
  const RecordField no_record[] = {RealField(0, 0, 1, "A")};
  const std::pair<std::span<const RecordField>, const char*> cases[] = {
      {overlapping, "shares bytes with \"A\""},
      {outside, "does not fit"},
      {wrong_width, "width"},
      {no_record, "no record"},
  };
  for (const auto& [layout, expected] : cases) {
    const Status status = CheckRecordLayout(layout);
    ASSERT_FALSE(status.ok()) << expected;
    EXPECT_NE(status.error().message.find(expected), std::string::npos) << status.error().message;
  }
}

// Only an optional sign and the leading digits count, and the value is taken modulo 256, so "-1"
// gives 255 and "-128" gives 128.
TEST(ReportNumberField, LowByteOfTheLeadingWholeNumber) {
  const std::pair<const char*, int> cases[] = {
      {"7", 7},
      {"200", 200},
      {"12A", 12},
      {"256", 0},
      {"-1", 255},
      {"-128", 128},
      {"A1", 0},
      {"", 0},
      {" 9", 9},
      {"+3x", 3},
      {"-", 0},
      // 10^23 - 1 modulo 256: a number of any length, without overflow.
      {"99999999999999999999999", 255},
  };
  for (const auto& [text, byte] : cases)
    EXPECT_EQ(ReportNumberLowByte(text), byte) << text;
}

}  // namespace
}  // namespace qx

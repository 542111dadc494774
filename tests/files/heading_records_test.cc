// The heading fields the record files share, joined into one table, and the
// Report Number's byte and text written and read through them.
#include "core/files/heading_records.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/base/locale.h"
#include "core/files/report_number_field.h"

namespace qx {
namespace {

// The joined layout holds the report fields, nine shared heading fields, the memo fields and the
// kind's one field, in that order. The client field follows the report fields directly.
TEST(HeadingRecords, JoinedPiecesKeepTheirOrderAndFitTogether) {
  constexpr std::array kOwn = {RealField(10, 0, kKindFieldIds, "Mass")};
  constexpr auto kLayout = JoinFields(HeadingRecordFields("Source", "Tested By"), kOwn);
  static_assert(kLayout.size() == kReportRecordFields.size() + 9 + kMemoRecordFields.size() + 1);
  EXPECT_TRUE(CheckRecordLayout(kLayout).ok());
  EXPECT_EQ(LastRecordOf(HeadingRecordFields("Source", "Tested By")), kHeadingRecordCount);
  EXPECT_EQ(kLayout.front().id, kProjectNumberSlot);
  EXPECT_EQ(kLayout[kReportRecordFields.size()].id, kClientSlot);
  EXPECT_EQ(kLayout.back().name, "Mass");
  // The kind's captions of slots 4 and 5 name their fields in the save notes.
  std::vector<std::pair<int, std::string_view>> captions;
  for (const RecordField& field : kLayout) {
    if (field.id == 4 || field.id == 5) captions.emplace_back(field.id, field.name);
  }
  EXPECT_EQ(captions,
            (std::vector<std::pair<int, std::string_view>>{{5, "Tested By"}, {4, "Source"}}));
  EXPECT_TRUE(StoresDateInSlot(kLayout, kReportDateSlot));
}

// Record 1 as a writer fills it from the typed Report Number, read back.
std::string RoundTrip(std::string_view typed, SaveNotes& notes) {
  HeadingTexts written;
  written.SetText(kReportNumberSlot, std::string(typed));
  written.SetText(kReportDateSlot, "15-Feb-11");
  const ReportNumberSource source(written.Text(kReportNumberSlot), notes);
  Record record{};
  WriteRecordFields(
      kReportRecordFields, 1, record,
      [&](const RecordField& field) -> FieldValue {
        if (auto stored = source.ValueOf(field)) return *stored;
        return written.Text(field.id);
      },
      notes);
  HeadingTexts read;
  ReportNumberReader reader(read);
  ReadRecordFields(kReportRecordFields, 1, record, [&](const RecordField& field, FieldValue value) {
    if (!reader.Take(field, value)) read.SetText(field.id, std::get<std::string>(value));
  });
  return read.Text(kReportNumberSlot);
}

// Numbers beyond a signed byte ("200"), leading zeros ("007") and letters all come back as typed.
// Only an empty entry changes, to the byte 0, and it adds exactly one save note.
TEST(HeadingRecords, TheReportNumberComesBackAsTyped) {
  ScopedLocale locale{Locale::EnglishUnitedStates()};
  const std::pair<const char*, const char*> cases[] = {
      {"42", "42"},   {"-5", "-5"},   {"200", "200"}, {"12A", "12A"},
      {"A12", "A12"}, {"007", "007"}, {"", "0"},  // nothing typed: the byte 0
  };
  for (const auto& [typed, expected] : cases) {
    SaveNotes notes;
    EXPECT_EQ(RoundTrip(typed, notes), expected) << typed;
    EXPECT_EQ(notes.notes().size(), std::string_view(typed).empty() ? 1u : 0u) << typed;
  }
}

// Field 1 is the Report Number byte and field 3 its text. The byte 200 read as signed is 200 - 256
// = -56, and whichever field arrives second, the heading ends as "200".
TEST(HeadingRecords, TheReportNumberReaderSettlesWhicheverFieldComesSecond) {
  const RecordField& byte = kReportRecordFields[1];
  const RecordField& text = kReportRecordFields[3];
  ASSERT_EQ(byte.id, kReportNumberSlot);
  ASSERT_EQ(text.id, kReportNumberTextField);
  for (bool text_first : {false, true}) {
    HeadingTexts headings;
    ReportNumberReader reader(headings);
    const FieldValue byte_value = -56;  // 200 read signed
    const FieldValue text_value = std::string("200");
    EXPECT_TRUE(reader.Take(text_first ? text : byte, text_first ? text_value : byte_value));
    EXPECT_TRUE(reader.Take(text_first ? byte : text, text_first ? byte_value : text_value));
    EXPECT_EQ(headings.Text(kReportNumberSlot), "200") << text_first;
    // Other fields are left to the kind.
    EXPECT_FALSE(reader.Take(kReportRecordFields[0], std::string("P1")));
    EXPECT_EQ(headings.Text(kProjectNumberSlot), "");
  }
}

}  // namespace
}  // namespace qx

// The heading fields that the record data files keep in the same places.
// Every one of them holds the Project Number, the Report Number and the
// Report Date in record 1, the client memo in record 2 and the other four
// memos in records 6-9, each memo filling its record. The sieve and proctor
// files also agree on records 3-5 and differ only in what they call slots 4
// and 5 there. A kind joins these pieces with its own fields (JoinFields) into
// its one layout table.
#pragma once

#include <array>
#include <string_view>

#include "core/files/record_layout.h"
#include "core/headings/heading_slots.h"

namespace qx {

// The Report Number's full text, next to its byte in record 1 (see
// report_number_field.h). Its id lies between the heading slots and the
// kinds' own fields.
inline constexpr int kReportNumberTextField = kKindFieldIds - 1;
inline constexpr int kReportNumberTextChars = 20;

// Record 1: the Project Number, the Report Number as a byte and, where the
// byte cannot give it back, as text, and the Report Date.
inline constexpr std::array kReportRecordFields = {
    ShortTextField(1, 0, 20, kProjectNumberSlot, "Project Number"),
    ByteNumberField(1, 21, /*read_signed=*/true, kReportNumberSlot, "Report Number"),
    PackedDateField(1, 42, kReportDateSlot, "Report Date"),
    ShortTextField(1, 63, kReportNumberTextChars, kReportNumberTextField, "Report Number"),
};

// Record 2: the client memo; `caption` names it in the save notes.
constexpr RecordField ClientRecordField(std::string_view caption) {
  return ShortTextField(2, 0, 255, kClientSlot, caption);
}

// Records 6-9: the other memos.
inline constexpr std::array kMemoRecordFields = {
    ShortTextField(6, 0, 255, kRemarksSlot, "Remarks"),
    ShortTextField(7, 0, 255, kSampleDescriptionSlot, "Sample Description"),
    ShortTextField(8, 0, 255, kCopiesToSlot, "Copies To"),
    ShortTextField(9, 0, 255, kProjectDescriptionSlot, "Project Description"),
};

// The sieve and proctor files start with nine heading records: the pieces
// above, the sample dates in record 3, the Project Number again with slots 2,
// 3 and 5 in record 4, and slot 4 filling record 5.
inline constexpr int kHeadingRecordCount = 9;

// Their fields; the kind's captions of slots 4 and 5 name those two.
constexpr auto HeadingRecordFields(std::string_view slot4_caption, std::string_view slot5_caption) {
  return JoinFields(kReportRecordFields,
                    std::array{
                        ClientRecordField("Client Name / Address"),
                        PackedDateField(3, 4, 11, "Sample Date"),
                        PackedDateField(3, 8, 12, "Date Received"),
                        PackedDateField(3, 12, 13, "Date Tested"),
                        ShortTextField(4, 0, 20, kProjectNumberSlot, "Project Number"),
                        ShortTextField(4, 21, 20, 2, "Sample Type"),
                        ShortTextField(4, 42, 20, 3, "Sampled By"),
                        ShortTextField(4, 63, 20, 5, slot5_caption),
                        ShortTextField(5, 0, 255, 4, slot4_caption),
                    },
                    kMemoRecordFields);
}

}  // namespace qx

/*
 * Writes and reads the Proctor test as fixed-size records, walking the layout tables in file
 * order: the headings, eight point records, then the measures, details, copy, more-details and
 * units records. On writing, FixedSource turns each layout field into its stored value from the
 * headings, details, specific gravity and unit switches, while SaveNotes gathers the warnings. The
 * point records take their values straight from the points grid. On reading, one store lambda
 * sends each field back to where FixedSource took it from, and holds the own detail row until the
 * format marker shows it is there. Each Next call takes the following record, so the reader must
 * keep the writer's order.
 */
#include "kinds/proctor/proctor_file.h"

#include "core/base/number_format.h"
#include "core/files/real48.h"
#include "core/files/real48_text.h"
#include "core/files/record_file.h"
#include "core/files/record_layout.h"
#include "core/files/report_number_field.h"
#include "core/files/save_notes.h"
#include "kinds/proctor/proctor_layout.h"

namespace qx::proctor {
namespace {

// The writer always emits records 21 and 22; the reader treats them as optional.
constexpr int kLastRecord = kUnitsRecord;

// Of the details, only these three are stored as reals; the others are short texts.
bool IsRetainedField(int id) {
  return id == DetailsField(kRetained5Row) || id == DetailsField(kRetained10Row) ||
         id == DetailsField(kRetained20Row);
}

// The reader turns a switch on only for the exact text "TRUE".
std::string Flag(bool on) {
  return on ? "TRUE" : "FALSE";
}

// The values of the fixed records, as the writer stores them.
class FixedSource {
 public:
  // Keeps references to its arguments, so it must not outlive them; the const call operator still
  // adds warnings through notes_.
  FixedSource(const HeadingTexts& headings, const ProctorData& data, const ProctorPrecision& units,
              SaveNotes& notes)
      : headings_(headings),
        data_(data),
        units_(units),
        notes_(notes),
        report_number_(headings.Text(kReportNumberSlot), notes) {}

  FieldValue operator()(const RecordField& field) const {
    // The Report Number is answered first, so it never falls through to the heading text at the
    // end.
    if (auto stored = report_number_.ValueOf(field)) return *std::move(stored);
    const Grid& details = data_.details;
    switch (field.id) {
      case kSpecificGravityField:
        return notes_.Number(data_.specific_gravity, "Specific Gravity", "as 0.00");
      case kFormatMarkerField:
        return std::string(kNewFormatMarker);
      case kOwnDetailLabelField:
        return details.Cell(kDetailsLabelCol, kOwnDetailRow);
      case kUnusedTextField:
        return std::string();
      case kInputMetricField:
        return Flag(units_.input_metric);
      case kOutputMetricField:
        return Flag(units_.output_metric);
      default:
        break;
    }
    // Ids kKindFieldIds + 1 to + 12 are the details values in row id - kKindFieldIds; e.g.
    // DetailsField(kRetained5Row) reads row 7. The three retained values go through notes_.Number
    // to become reals, and the others stay text.
    if (field.id > kKindFieldIds && field.id <= DetailsField(kOwnDetailRow)) {
      const std::string& value = details.Cell(kDetailsValueCol, field.id - kKindFieldIds);
      if (IsRetainedField(field.id)) return notes_.Number(value, field.name, "empty");
      return value;
    }
    // Any other id is a heading slot.
    return headings_.Text(field.id);
  }

 private:
  const HeadingTexts& headings_;
  const ProctorData& data_;
  const ProctorPrecision& units_;
  SaveNotes& notes_;
  ReportNumberSource report_number_;
};

}  // namespace

Result<WrittenFile> WriteProctorFile(const HeadingTexts& headings, const ProctorData& data,
                                     const ProctorPrecision& units) {
  SaveNotes notes;
  const FixedSource fixed(headings, data, units, notes);
  RecordFileWriter file;
  for (int number = 1; number <= kHeadingRecords; ++number) {
    Record record{};
    WriteRecordFields(kProctorLayout, number, record, fixed, notes);
    file.Append(record);
  }
  // Every point record is built from kPointLayout with kFirstPointRecord as its number, because
  // the layout names only record 10; records 16 and 17 are appended as the untouched Record{}.
  for (int point = 1; point <= kPointRecords; ++point) {
    Record record{};
    if (point <= kLastPoint) {
      // The prefix names the point in each warning, e.g. "Point 3, Wt. of Mould:".
      const std::string prefix = "Point " + std::to_string(point) + ", ";
      WriteRecordFields(
          kPointLayout, kFirstPointRecord, record,
          [&](const RecordField& field) -> FieldValue {
            return notes.Number(data.points.Cell(point, field.id),
                                prefix + std::string(field.name) + ":", "empty");
          },
          notes, prefix);
    }
    file.Append(record);
  }
  for (int number = kMeasuresRecord; number <= kLastRecord; ++number) {
    Record record{};
    // Record 20 repeats record 19; its texts were noted with record 19.
    const int source = number == kDetailsCopyRecord ? kDetailsRecord : number;
    // A fresh copy_notes on each pass takes record 20's warnings and is then dropped, so only
    // notes reaches the returned file.
    SaveNotes copy_notes;
    WriteRecordFields(kProctorLayout, source, record, fixed,
                      number == kDetailsCopyRecord ? copy_notes : notes);
    file.Append(record);
  }
  return WrittenFile{file.Bytes(), notes.Take()};
}

Status ReadProctorFile(std::string_view bytes, HeadingTexts& headings, ProctorData& data,
                       ProctorPrecision& units) {
  RecordFileReader file{std::string(bytes)};
  ReportNumberReader report_number(headings);
  // These wait until record 19 has been read in full, because the marker that shows the own detail
  // row is stored in the same record.
  std::string marker;
  std::string own_label;
  std::string own_value;
  // std::get relies on the layout: real fields arrive as a double and text fields as a string.
  const auto store = [&](const RecordField& field, FieldValue value) {
    if (report_number.Take(field, value)) return;
    Grid& details = data.details;
    switch (field.id) {
      case kSpecificGravityField:
        data.specific_gravity = MaskedReal48Text(std::get<double>(value), 2);
        return;
      case kFormatMarkerField:
        marker = std::get<std::string>(std::move(value));
        return;
      case kOwnDetailLabelField:
        own_label = std::get<std::string>(std::move(value));
        return;
      case kUnusedTextField:
        return;
      case kInputMetricField:
        // Any text other than "TRUE", an empty one included, turns the switch off.
        units.input_metric = std::get<std::string>(value) == "TRUE";
        return;
      case kOutputMetricField:
        units.output_metric = std::get<std::string>(value) == "TRUE";
        return;
      case DetailsField(kOwnDetailRow):
        own_value = std::get<std::string>(std::move(value));
        return;
      default:
        break;
    }
    // Rows 1-11 only; the own detail row is held in own_value above.
    if (field.id > kKindFieldIds && field.id < DetailsField(kOwnDetailRow)) {
      const int row = field.id - kKindFieldIds;
      if (IsRetainedField(field.id)) {
        const double number = std::get<double>(value);
        // A stored 0 leaves the cell as it was instead of writing "0".
        if (number != 0) details.SetCell(kDetailsValueCol, row, MaskedReal48Text(number, 0));
      } else {
        details.SetCell(kDetailsValueCol, row, std::get<std::string>(std::move(value)));
      }
      return;
    }
    headings.SetText(field.id, std::get<std::string>(std::move(value)));
  };

  const auto ended_inside = [](int number) {
    return Error{"The Proctor file ends inside record " + std::to_string(number) +
                 "; it may be damaged."};
  };
  Record record{};
  for (int number = 1; number <= kHeadingRecords; ++number) {
    if (file.Next(record) != RecordRead::kRecord) return ended_inside(number);
    ReadRecordFields(kProctorLayout, number, record, store);
  }
  for (int point = 1; point <= kPointRecords; ++point) {
    if (file.Next(record) != RecordRead::kRecord) {
      // Point p is record kFirstPointRecord + p - 1, e.g. point 3 is record 12.
      return ended_inside(kFirstPointRecord + point - 1);
    }
    // Records 16 and 17 are still taken from the file, so the position stays right, but nothing is
    // stored from them.
    if (point > kLastPoint) continue;
    ReadRecordFields(
        kPointLayout, kFirstPointRecord, record, [&](const RecordField& field, FieldValue value) {
          const double number = std::get<double>(value);
          // As typed: the shortest text of the stored number (0.944, not
          // 0.944000), so that a reopened test shows what was entered.
          data.points.SetCell(point, field.id, number == 0 ? "" : MaskedReal48Text(number, 0));
        });
  }
  for (int number = kMeasuresRecord; number <= kDetailsCopyRecord; ++number) {
    if (file.Next(record) != RecordRead::kRecord) return ended_inside(number);
    // Record 20 is consumed but not parsed.
    if (number != kDetailsCopyRecord) ReadRecordFields(kProctorLayout, number, record, store);
  }
  // Without the marker, the label and value held from record 19 are dropped and row 12 keeps its
  // contents.
  if (marker == kNewFormatMarker) {
    data.details.SetCell(kDetailsLabelCol, kOwnDetailRow, own_label);
    data.details.SetCell(kDetailsValueCol, kOwnDetailRow, own_value);
  }
  // Older files end after record 20: what they lack stays as it was. A
  // record cut short is damage, not an older file.
  for (int number = kMoreDetailsRecord; number <= kUnitsRecord; ++number) {
    const RecordRead read = file.Next(record);
    if (read == RecordRead::kEnd) break;
    if (read == RecordRead::kShortRecord) return ended_inside(number);
    ReadRecordFields(kProctorLayout, number, record, store);
  }
  // Checked last: a tail shorter than a record after record 22 is read by no loop, so only the
  // size shows it. Everything read before stays filled.
  if (bytes.size() % kRecordSize != 0) {
    return Error{"The Proctor file is not a whole number of records; it may be damaged."};
  }
  return Status::Ok();
}

}  // namespace qx::proctor

#include "kinds/sieve/sieve_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/base/number_format.h"
#include "core/files/real48.h"
#include "core/files/real48_text.h"
#include "core/files/record_file.h"
#include "core/files/record_layout.h"
#include "core/files/report_number_field.h"
#include "core/files/save_notes.h"
#include "kinds/sieve/sieve_layout.h"

namespace qx::sieve {
namespace {

constexpr double kZeroLimitMarker = 0.000001;

// The last row with any non-empty cell; 0 when there is none.
int LastRowWithContent(const Grid& grid) {
  for (int row = grid.LastRow(); row >= 1; --row) {
    for (int col = 0; col < grid.ColCount(); ++col) {
      if (!grid.Cell(col, row).empty()) return row;
    }
  }
  return 0;
}

bool IsZeroLimitMarker(const Record& record, int offset) {
  const auto marker = EncodeReal48(kZeroLimitMarker);
  return std::memcmp(record.data() + offset, marker.value().data(), marker.value().size()) == 0;
}

bool IsLimitCol(int col) {
  return col == kLowCol || col == kHighCol;
}

// Dirty Dry and Clean Dry: a stored 0 (an empty box) shows as "0.00".
std::string MassBoxText(double stored) {
  return stored == 0 ? FormatDecimals(0, 2) : ShortestReal48Text(stored);
}

// The values of the fixed records, as the writer stores them.
class HeaderSource {
 public:
  HeaderSource(const HeadingTexts& headings, const SieveData& data, SaveNotes& notes)
      : headings_(headings),
        data_(data),
        notes_(notes),
        report_number_(headings.Text(kReportNumberSlot), notes) {}

  FieldValue operator()(const RecordField& field) const {
    if (auto stored = report_number_.ValueOf(field)) return *std::move(stored);
    switch (field.id) {
      case kDirtyDryField:
        return notes_.Number(data_.dirty_dry, "Dirty Dry", "as 0.00");
      case kCleanDryField:
        return notes_.Number(data_.clean_dry, "Clean Dry", "as 0.00");
      case kFmField:
        // "N/A" is what Calculate shows when the FM cannot be computed.
        return data_.fm == "N/A" ? 0.0 : notes_.Number(data_.fm, "FM", "as 0.000");
      default:
        return headings_.Text(field.id);
    }
  }

 private:
  const HeadingTexts& headings_;
  const SieveData& data_;
  SaveNotes& notes_;
  ReportNumberSource report_number_;
};

}  // namespace

Result<WrittenFile> WriteSieveFile(const HeadingTexts& headings, const SieveData& data) {
  SaveNotes notes;
  const HeaderSource header(headings, data, notes);
  RecordFileWriter file;
  for (int number = 1; number <= kSieveHeaderRecords; ++number) {
    Record record{};
    WriteRecordFields(kSieveHeaderLayout, number, record, header, notes);
    file.Append(record);
  }

  const Grid& grid = data.grid;
  const int last_with_content = LastRowWithContent(grid);
  int row_records = 0;
  for (int row = 1; row <= grid.LastRow(); ++row) {
    Record record{};
    const std::string row_name = "Row " + std::to_string(row) + ", ";
    const auto cell_value = [&](const RecordField& field) -> FieldValue {
      const int col = field.id;
      const std::string& cell = grid.Cell(col, row);
      const double value = notes.Number(cell, row_name + std::string(field.name) + ":", "empty");
      const bool zero_limit = IsLimitCol(col) && value == 0 && ParseNumber(cell).has_value();
      return zero_limit ? kZeroLimitMarker : value;
    };
    WriteRecordFields(kSieveRowLayout, kFirstRowRecord, record, cell_value, notes, row_name);
    // A row that stores any value is kept, a limit alone included: dropping
    // a limits-only last row would lose it, and the row above it at the next
    // save, and so on. Empty rows at the end are not stored; blank rows
    // between portions are.
    const bool has_values =
        std::any_of(record.begin(), record.end(), [](std::uint8_t byte) { return byte != 0; });
    if (has_values || row < last_with_content) {
      file.Append(record);
      ++row_records;
    }
  }
  // A file the reader would refuse as damaged must not replace a good one.
  if (row_records > kMaxSieveRows) {
    return Error{"The sieve grid has " + std::to_string(row_records) +
                 " rows to store; a sieve file holds at most " + std::to_string(kMaxSieveRows) +
                 ". Remove rows and save again; the file was not written."};
  }
  return WrittenFile{file.Bytes(), notes.Take()};
}

Status ReadSieveFile(std::string_view bytes, HeadingTexts& headings, SieveData& data) {
  RecordFileReader file{std::string(bytes)};
  const std::size_t whole = file.WholeRecordCount();
  if (whole > static_cast<std::size_t>(kSieveHeaderRecords + kMaxSieveRows)) {
    return Error{"The sieve file holds " + std::to_string(whole - kSieveHeaderRecords) +
                 " grid rows, more than the " + std::to_string(kMaxSieveRows) +
                 " a sieve test can have; it may be damaged and was not opened."};
  }

  ReportNumberReader report_number(headings);
  const auto store = [&](const RecordField& field, FieldValue value) {
    if (report_number.Take(field, value)) return;
    switch (field.id) {
      case kDirtyDryField:
        data.dirty_dry = MassBoxText(std::get<double>(value));
        break;
      case kCleanDryField:
        data.clean_dry = MassBoxText(std::get<double>(value));
        break;
      case kFmField:
        data.fm = FormatDecimals(std::get<double>(value), 3);
        break;
      default:
        headings.SetText(field.id, std::get<std::string>(std::move(value)));
        break;
    }
  };

  Record record{};
  for (int number = 1; number <= kSieveHeaderRecords; ++number) {
    if (file.Next(record) != RecordRead::kRecord) {
      return Error{"The sieve file ends inside record " + std::to_string(number) + " of its " +
                   std::to_string(kSieveHeaderRecords) + " header records; it may be damaged."};
    }
    ReadRecordFields(kSieveHeaderLayout, number, record, store);
  }

  Grid& grid = data.grid;
  grid = NewSieveGrid();
  // A partial record at the end of the file holds no complete row.
  while (file.Next(record) == RecordRead::kRecord) {
    const int row = grid.LastRow();
    ReadRecordFields(kSieveRowLayout, kFirstRowRecord, record,
                     [&](const RecordField& field, FieldValue value) {
                       const int col = field.id;
                       const double number = std::get<double>(value);
                       if (IsLimitCol(col) && IsZeroLimitMarker(record, field.offset)) {
                         grid.SetCell(col, row, "0");
                       } else if (number != 0) {
                         grid.SetCell(col, row, ShortestReal48Text(number));
                       }
                     });
    grid.InsertRow(grid.RowCount());
  }
  if (grid.RowCount() > 2) grid.DeleteRow(grid.LastRow());
  return Status::Ok();
}

}  // namespace qx::sieve

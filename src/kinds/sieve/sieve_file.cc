#include "kinds/sieve/sieve_file.h"

#include <array>
#include <cstring>

#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "core/files/packed_date.h"
#include "core/files/real48.h"
#include "core/files/real48_text.h"
#include "core/files/record_file.h"

namespace qx::sieve {
namespace {

constexpr double kZeroLimitMarker = 0.000001;
constexpr int kHeaderRecords = 10;
constexpr std::array<const char*, kSieveGridCols> kColumnNames = {
    "Sieve Size", "Mass Retained", "% Passing", "Specified Low", "Specified High"};

// Collects the values that will not come back as typed.
class SaveNotes {
 public:
  void Text(Record& record, int offset, int max_chars, std::string_view text,
            std::string_view field) {
    if (WriteShortText(record, offset, max_chars, text)) {
      warnings_.push_back(std::string(field) + " is longer than " + std::to_string(max_chars) +
                          " characters; only the first " + std::to_string(max_chars) +
                          " are stored.");
    }
  }
  void Date(Record& record, int offset, std::string_view text, std::string_view field) {
    const PackedDate packed = PackDateChecked(text);
    WritePackedDate(record, offset, packed.value);
    if (packed.rejected) {
      warnings_.push_back(std::string(field) + " \"" + std::string(text) +
                          "\" is not a date that can be stored; no date is stored.");
    }
  }
  // A number field: a text that is not a number is stored as 0.
  double Number(std::string_view text, std::string_view field, std::string_view comes_back) {
    const auto value = ParseNumber(text);
    if (value) return *value;
    if (!TrimBlanks(text).empty()) {
      warnings_.push_back(std::string(field) + " \"" + std::string(text) +
                          "\" is not a number; it is stored as 0 and comes back " +
                          std::string(comes_back) + ".");
    }
    return 0;
  }
  void Real(Record& record, int offset, double value, std::string_view field) {
    if (!WriteReal48(record, offset, value)) {
      warnings_.push_back(std::string(field) + " is too large to be stored; it is stored as 0.");
      (void)WriteReal48(record, offset, 0);
    }
  }
  std::vector<std::string> Take() { return std::move(warnings_); }

 private:
  std::vector<std::string> warnings_;
};

// The Report Number is one signed byte of the file.
Result<std::int8_t> ReportNumberByte(std::string_view text, std::vector<std::string>& warnings) {
  if (TrimBlanks(text).empty()) {
    warnings.push_back("Report Number is empty; it is stored as 0.");
    return std::int8_t{0};
  }
  const auto number = ParseInteger(text);
  if (!number || *number < -128 || *number > 127) {
    return Error{"Report Number \"" + std::string(text) +
                 "\" cannot be stored in a sieve file, which holds whole numbers from -128 to "
                 "127 only. Change the Report Number and save again; the file was not written."};
  }
  return static_cast<std::int8_t>(*number);
}

bool AnyCellFrom(const Grid& grid, int first_row) {
  for (int row = first_row; row <= grid.LastRow(); ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) {
      if (!grid.Cell(col, row).empty()) return true;
    }
  }
  return false;
}

bool IsZeroLimitMarker(const Record& record, int offset) {
  const auto marker = EncodeReal48(kZeroLimitMarker);
  return std::memcmp(record.data() + offset, marker.value().data(), marker.value().size()) == 0;
}

// Dirty Dry and Clean Dry: a stored 0 (an empty box) shows as "0.00".
std::string MassBoxText(double stored) {
  return stored == 0 ? FormatDecimals(0, 2) : ShortestReal48Text(stored);
}

}  // namespace

Result<WrittenFile> WriteSieveFile(const HeadingTexts& headings, const SieveData& data) {
  SaveNotes notes;
  std::vector<std::string> first_notes;
  const auto report_number = ReportNumberByte(headings.Text(kReportNumberSlot), first_notes);
  if (!report_number) return report_number.error();

  RecordFileWriter file;
  Record record{};
  notes.Text(record, 0, 20, headings.Text(1), "Project Number");
  WriteByteNumber(record, 21, static_cast<std::uint8_t>(report_number.value()));
  notes.Date(record, 42, headings.Text(10), "Report Date");
  file.Append(record);

  record = {};
  notes.Text(record, 0, 255, headings.Text(17), "Client Name / Address");
  file.Append(record);

  record = {};
  notes.Date(record, 4, headings.Text(11), "Sample Date");
  notes.Date(record, 8, headings.Text(12), "Date Received");
  notes.Date(record, 12, headings.Text(13), "Date Tested");
  file.Append(record);

  record = {};
  notes.Text(record, 0, 20, headings.Text(1), "Project Number");
  notes.Text(record, 21, 20, headings.Text(2), "Sample Type");
  notes.Text(record, 42, 20, headings.Text(3), "Sampled By");
  notes.Text(record, 63, 20, headings.Text(5), "Tested By");
  file.Append(record);

  const std::pair<int, const char*> memo_records[] = {{4, "Source"},
                                                      {20, "Remarks"},
                                                      {19, "Sample Description"},
                                                      {21, "Copies To"},
                                                      {18, "Project Description"}};
  for (const auto& [slot, name] : memo_records) {
    record = {};
    notes.Text(record, 0, 255, headings.Text(slot), name);
    file.Append(record);
  }

  record = {};
  notes.Real(record, 2, notes.Number(data.dirty_dry, "Dirty Dry", "as 0.00"), "Dirty Dry");
  notes.Real(record, 8, notes.Number(data.clean_dry, "Clean Dry", "as 0.00"), "Clean Dry");
  const double fm = data.fm == "N/A" ? 0 : notes.Number(data.fm, "FM", "as 0.000");
  notes.Real(record, 14, fm, "FM");
  file.Append(record);

  const Grid& grid = data.grid;
  for (int row = 1; row <= grid.LastRow(); ++row) {
    record = {};
    std::array<double, kSieveGridCols> values{};
    for (int col = 0; col < kSieveGridCols; ++col) {
      const std::string field = "Row " + std::to_string(row) + ", " + kColumnNames[col] + ":";
      values[col] = notes.Number(grid.Cell(col, row), field, "empty");
      const bool zero_limit = (col == kLowCol || col == kHighCol) && values[col] == 0 &&
                              ParseNumber(grid.Cell(col, row)).has_value();
      notes.Real(record, col * 6, zero_limit ? kZeroLimitMarker : values[col], field);
    }
    const bool has_values =
        values[kSizeCol] != 0 || values[kMassCol] != 0 || values[kPassingCol] != 0;
    if (has_values || AnyCellFrom(grid, row + 1)) file.Append(record);
  }

  std::vector<std::string> warnings = std::move(first_notes);
  for (std::string& warning : notes.Take())
    warnings.push_back(std::move(warning));
  return WrittenFile{file.Bytes(), std::move(warnings)};
}

Status ReadSieveFile(std::string_view bytes, HeadingTexts& headings, SieveData& data) {
  RecordFileReader file{std::string(bytes)};
  Record record{};
  for (int number = 1; number <= kHeaderRecords; ++number) {
    if (file.Next(record) != RecordRead::kRecord) {
      return Error{"The sieve file ends inside record " + std::to_string(number) + " of its " +
                   std::to_string(kHeaderRecords) + " header records; it may be damaged."};
    }
    switch (number) {
      case 1:
        headings.SetText(1, ReadShortText(record, 0, 20));
        headings.SetText(9, std::to_string(ReadSignedByteNumber(record, 21)));
        headings.SetText(10, UnpackDate(ReadPackedDate(record, 42)));
        break;
      case 2:
        headings.SetText(17, ReadShortText(record, 0, 255));
        break;
      case 3:
        headings.SetText(11, UnpackDate(ReadPackedDate(record, 4)));
        headings.SetText(12, UnpackDate(ReadPackedDate(record, 8)));
        headings.SetText(13, UnpackDate(ReadPackedDate(record, 12)));
        break;
      case 4:
        headings.SetText(1, ReadShortText(record, 0, 20));
        headings.SetText(2, ReadShortText(record, 21, 20));
        headings.SetText(3, ReadShortText(record, 42, 20));
        headings.SetText(5, ReadShortText(record, 63, 20));
        break;
      case 5:
        headings.SetText(4, ReadShortText(record, 0, 255));
        break;
      case 6:
        headings.SetText(20, ReadShortText(record, 0, 255));
        break;
      case 7:
        headings.SetText(19, ReadShortText(record, 0, 255));
        break;
      case 8:
        headings.SetText(21, ReadShortText(record, 0, 255));
        break;
      case 9:
        headings.SetText(18, ReadShortText(record, 0, 255));
        break;
      case 10:
        data.dirty_dry = MassBoxText(ReadReal48(record, 2));
        data.clean_dry = MassBoxText(ReadReal48(record, 8));
        data.fm = FormatDecimals(ReadReal48(record, 14), 3);
        break;
    }
  }

  Grid& grid = data.grid;
  grid = NewSieveGrid();
  // A partial record at the end of the file holds no complete row.
  while (file.Next(record) == RecordRead::kRecord) {
    const int row = grid.LastRow();
    for (int col = 0; col < kSieveGridCols; ++col) {
      const int offset = col * 6;
      const bool limit = col == kLowCol || col == kHighCol;
      const double value = ReadReal48(record, offset);
      if (limit && IsZeroLimitMarker(record, offset)) {
        grid.SetCell(col, row, "0");
      } else if (value != 0) {
        grid.SetCell(col, row, ShortestReal48Text(value));
      }
    }
    grid.InsertRow(grid.RowCount());
  }
  if (grid.RowCount() > 2) grid.DeleteRow(grid.LastRow());
  return Status::Ok();
}

}  // namespace qx::sieve

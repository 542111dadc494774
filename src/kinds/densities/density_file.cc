/*
 * Converts a Densities document to and from the ".fld" record file, and also reads the tail of an
 * older ".den" file. When writing, HeadingSource answers every field of the ten heading records,
 * and a RowSource answers the five records of each row that has content. Both report values that
 * will not come back as typed to one shared SaveNotes, whose notes are returned with the bytes.
 * Reading runs the other way: a store lambda routes heading fields into the headings or into a
 * held map, which counts only once record 3's format marker is known. Each group of five row
 * records fills a StoredRow, and PutRow lays it into a newly appended grid row. Trailing blank
 * rows are trimmed afterwards.
 */
#include "kinds/densities/density_file.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "core/files/grid_block.h"
#include "core/files/real48_text.h"
#include "core/files/record_file.h"
#include "core/files/report_number_field.h"
#include "core/files/save_notes.h"
#include "kinds/densities/density_layout.h"

namespace qx::densities {
namespace {

// The whole number of a six-byte real as its 16-bit field holds it: the
// nearest integer (halves to even), low 16 bits.
int WordOf(double value) {
  // NaN, infinities and magnitudes above 1e15 give 0 before the cast to long long.
  if (!std::isfinite(value) || std::fabs(value) > 1e15) return 0;
  const auto whole = static_cast<long long>(RoundHalfEven(value));
  // Only the low 16 bits are kept, read as signed: 40000 becomes 40000 - 65536 = -25536, and 65537
  // becomes 1.
  return static_cast<int>(static_cast<std::int16_t>(static_cast<std::uint16_t>(whole & 0xFFFF)));
}

std::string MethodText(CorrectionMethod method) {
  switch (method) {
    case CorrectionMethod::kDryDensity:
      return kFieldMethodText;
    case CorrectionMethod::kMaximumDensity:
      return kProctorMethodText;
    case CorrectionMethod::kNone:
      break;
  }
  // kNone is written as an empty text, which MethodOf reads back as kNone.
  return {};
}

CorrectionMethod MethodOf(std::string_view text) {
  // The comparison ignores case, so "field" reads as kDryDensity; any other text, including an
  // empty one, gives kNone.
  const std::string upper = ToUpperAscii(text);
  if (upper == kFieldMethodText) return CorrectionMethod::kDryDensity;
  if (upper == kProctorMethodText) return CorrectionMethod::kMaximumDensity;
  return CorrectionMethod::kNone;
}

// The columns a row stores; a row without text in any of them is not saved.
bool RowHasContent(const Grid& grid, int row, const ColumnRoles& roles) {
  for (int col = 0; col < grid.ColCount(); ++col) {
    // Computed columns are skipped because they are recalculated, so a row whose only text is its
    // percent of maximum is not saved.
    if (roles.IsComputed(col)) continue;
    if (!TrimBlanks(grid.Cell(col, row)).empty()) return true;
  }
  return false;
}

// CR becomes a blank and LF is dropped: a grid cell holds one line.
std::string Flatten(std::string_view text) {
  // Example: "A\r\nB" becomes "A B".
  std::string flat;
  for (char c : text) {
    if (c == '\r') {
      flat.push_back(' ');
    } else if (c != '\n') {
      flat.push_back(c);
    }
  }
  return flat;
}

class HeadingSource {
 public:
  HeadingSource(const HeadingTexts& headings, const DensityData& data, SaveNotes& notes)
      : headings_(headings),
        data_(data),
        notes_(notes),
        report_number_(headings.Text(kReportNumberSlot), notes) {}

  FieldValue operator()(const RecordField& field) const {
    // The report number source gets the first chance at every field; only the fields it does not
    // claim reach the switch.
    if (auto stored = report_number_.ValueOf(field)) return *std::move(stored);
    switch (field.id) {
      case kUnusedTextField:
        return std::string();
      case kDateCopyField:
        // The three extra date fields of record 3 each repeat heading 10, the Report Date.
        return headings_.Text(10);
      case kNewSlot3Field:
        return headings_.Text(3);
      case kFormatMarkerField:
        return std::string(kNewFormatMarker);
      case kNewSlot5Field:
        return headings_.Text(5);
      case kNewSlot11Field:
        return headings_.Text(11);
      case kMethodField:
        return MethodText(data_.method);
      case kCompactionField:
        // Heading 12 is stored as a real; it goes through notes_.Number under the field's name, so
        // a text that will not come back as typed is noted.
        return notes_.Number(headings_.Text(12), field.name, "as 0.0");
      case kToleranceField:
        // The "**" prefix lets the reader tell a tolerance this code wrote from bytes that older
        // files left there.
        return std::string(kToleranceMarker) + headings_.Text(13);
      default:
        // For every other field, the field id is the heading slot itself.
        return headings_.Text(field.id);
    }
  }

 private:
  const HeadingTexts& headings_;
  const DensityData& data_;
  SaveNotes& notes_;
  ReportNumberSource report_number_;
};

class RowSource {
 public:
  RowSource(const Grid& grid, int row, const DensitySetup& setup, SaveNotes& notes)
      : grid_(grid), row_(row), roles_(setup.roles), notes_(notes) {
    // Trace: wet "120.5" in a shown column stores wet. Wet "120.5" in a hidden column with dry
    // "110" stores dry. Wet "120.5" hidden with a blank dry still stores wet.
    const std::string& wet = Cell(roles_.wetdensity);
    // The wet density while its column is shown; a hidden one only when no
    // dry density was typed, so that the row's one density is not lost.
    stores_wet_ =
        ParseNumber(wet).has_value() &&
        (setup.Visible(roles_.wetdensity) || !ParseNumber(Cell(roles_.drydensity)).has_value());
    // The density and the maximum are computed once here, because record C reads each of them
    // twice, as a word and as a real.
    density_ = Number(stores_wet_ ? roles_.wetdensity : roles_.drydensity,
                      stores_wet_ ? "Wet Density" : "Dry Density");
    maximum_ = Number(roles_.maxdry, "Max. Density");
  }

  FieldValue operator()(const RecordField& field) const {
    switch (field.id) {
      case kLocationIdField:
        // The location and ID are joined with "|"; PutRow splits at the last "|" to separate them
        // again.
        return Cell(kLocationCol) + "|" + Cell(kIdCol);
      case kDepthField:
        return Cell(kDepthCol);
      case kDensityWordField:
        return WordOf(density_);
      case kMaxWordField:
        return WordOf(maximum_);
      case kDensityRealField:
        return density_;
      case kMaxRealField:
        return maximum_;
      case kStoredDensityField:
        return std::string(stores_wet_ ? kStoredWet : kStoredDry);
      case kSoilField:
        // A Soil of "12.5" stores 12.5 with an empty text; "CL" stores 0 with the text "CL".
        return ParseNumber(Cell(kSoilCol)).value_or(0);
      case kSoilTextField:
        // A Soil text such as "CL" has no place in the real; the bytes
        // after it keep it.
        return ParseNumber(Cell(kSoilCol)) ? std::string() : Cell(kSoilCol);
      case kOptimumField:
        return Number(roles_.optmoisture, "Opt. Moisture");
      case kPercentOverField:
        return Number(roles_.percentover, "Percent Over");
      case kGravityField:
        return Number(roles_.specificgravity, "Specific Gravity");
      case kMoistureField:
        return Number(roles_.moisture, "Moisture");
      case kRowDateField:
        return Cell(kDateCol);
      default:
        return std::string();
    }
  }

 private:
  const std::string& Cell(int col) const { return grid_.Cell(col, row_); }
  double Number(int col, std::string_view name) const {
    // Notes are labelled by row and role, such as "Row 3, Moisture".
    return notes_.Number(Cell(col), "Row " + std::to_string(row_) + ", " + std::string(name),
                         "as 0");
  }

  const Grid& grid_;
  int row_;
  const ColumnRoles& roles_;
  SaveNotes& notes_;
  bool stores_wet_ = false;
  double density_ = 0;
  double maximum_ = 0;
};

// One test row as read, before it goes into the grid.
struct StoredRow {
  std::string location_id;
  std::string depth;
  int density_word = 0;
  int max_word = 0;
  double density = 0;
  double maximum = 0;
  std::string stored_density;
  double soil = 0;
  std::string soil_text;
  double optimum = 0;
  double percent_over = 0;
  double gravity = 0;
  double moisture = 0;
  std::string date;

  // Each case takes the variant alternative its layout field produces; any other alternative would
  // make std::get throw std::bad_variant_access. Fields outside the row layout are ignored.
  void Store(const RecordField& field, FieldValue value) {
    switch (field.id) {
      case kLocationIdField:
        location_id = std::get<std::string>(std::move(value));
        break;
      case kDepthField:
        depth = std::get<std::string>(std::move(value));
        break;
      case kDensityWordField:
        density_word = std::get<int>(value);
        break;
      case kMaxWordField:
        max_word = std::get<int>(value);
        break;
      case kDensityRealField:
        density = std::get<double>(value);
        break;
      case kMaxRealField:
        maximum = std::get<double>(value);
        break;
      case kStoredDensityField:
        stored_density = std::get<std::string>(std::move(value));
        break;
      case kSoilField:
        soil = std::get<double>(value);
        break;
      case kSoilTextField:
        soil_text = std::get<std::string>(std::move(value));
        break;
      case kOptimumField:
        optimum = std::get<double>(value);
        break;
      case kPercentOverField:
        percent_over = std::get<double>(value);
        break;
      case kGravityField:
        gravity = std::get<double>(value);
        break;
      case kMoistureField:
        moisture = std::get<double>(value);
        break;
      case kRowDateField:
        date = std::get<std::string>(std::move(value));
        break;
      default:
        break;
    }
  }
};

// The real when it rounds to the stored whole number, else the whole number:
// a program that changed one without the other is taken at its integer.
double Chosen(double real, int word) {
  // Example: a real of 120.4 with a word of 120 gives 120.4; a real of 120.4 with a word of 125
  // gives 125.
  return WordOf(real) == word ? real : static_cast<double>(word);
}

void PutRow(const StoredRow& stored, Grid& grid, int row, const DensitySetup& setup) {
  const ColumnRoles& roles = setup.roles;
  const DensityPrecision& precision = setup.precision;
  std::string location = Flatten(stored.location_id);
  std::string id;
  bool has_id_text = false;
  // The ID follows the last "|", so a location that holds one keeps it.
  if (const auto bar = location.rfind('|'); bar != std::string::npos) {
    id = location.substr(bar + 1);
    location.erase(bar);
    has_id_text = true;
  } else {
    // Without a "|", the ID is the row number as text (row 4 gives "4"). has_id_text stays false,
    // so that ID does not count as content in the blank check below.
    id = std::to_string(row);
  }
  const std::string depth = Flatten(stored.depth);
  const double density = Chosen(stored.density, stored.density_word);
  const double maximum = Chosen(stored.maximum, stored.max_word);
  const bool has_numbers = density != 0 || maximum != 0 || stored.soil != 0 ||
                           stored.optimum != 0 || stored.percent_over != 0 || stored.gravity != 0 ||
                           stored.moisture != 0;
  // Older versions stored blank rows too, dated the day of the save: such a
  // row comes back blank.
  if (location.empty() && depth.empty() && (!has_id_text || id.empty()) &&
      stored.soil_text.empty() && !has_numbers) {
    return;
  }
  grid.SetCell(kIdCol, row, id);
  grid.SetCell(kLocationCol, row, location);
  grid.SetCell(kDepthCol, row, depth);
  // Values come back through their masks unless a mask would lose what was
  // typed: a moisture of 10.25 stays 10.25 under one decimal.
  const std::string density_text = MaskedReal48Text(density, precision.density);
  const std::string moisture_text = MaskedReal48Text(stored.moisture, precision.moisture);
  // "WET" recomputes the dry density from the wet density and the moisture. "DRY" leaves the wet
  // column empty. Files without the marker put the same value in both columns.
  if (stored.stored_density == kStoredWet) {
    grid.SetCell(roles.wetdensity, row, density_text);
    grid.SetCell(roles.drydensity, row, DryDensityText(density_text, moisture_text, setup));
  } else if (stored.stored_density == kStoredDry) {
    grid.SetCell(roles.wetdensity, row, std::string());
    grid.SetCell(roles.drydensity, row, density_text);
  } else {
    grid.SetCell(roles.wetdensity, row, density_text);
    grid.SetCell(roles.drydensity, row, density_text);
  }
  grid.SetCell(roles.maxdry, row, MaskedReal48Text(maximum, precision.density));
  grid.SetCell(kSoilCol, row,
               stored.soil_text.empty() ? MaskedReal48Text(stored.soil, 1) : stored.soil_text);
  grid.SetCell(roles.optmoisture, row, MaskedReal48Text(stored.optimum, precision.moisture));
  grid.SetCell(roles.percentover, row, MaskedReal48Text(stored.percent_over, 1));
  grid.SetCell(roles.specificgravity, row, MaskedReal48Text(stored.gravity, 2));
  grid.SetCell(roles.moisture, row, moisture_text);
  // A stored date of "N/A" comes back as an empty cell.
  grid.SetCell(kDateCol, row, stored.date == "N/A" ? std::string() : stored.date);
}

bool GridRowIsBlank(const Grid& grid, int row) {
  for (int col = 0; col < grid.ColCount(); ++col) {
    if (!grid.IsEmpty(col, row)) return false;
  }
  return true;
}

}  // namespace

Result<WrittenFile> WriteDensityFile(const HeadingTexts& headings, const DensityData& data,
                                     const DensitySetup& setup) {
  SaveNotes notes;
  const HeadingSource fixed(headings, data, notes);
  RecordFileWriter file;
  for (int number = 1; number <= kHeadingRecords; ++number) {
    // Record{} starts each record zeroed, so bytes that no field writes stay zero.
    Record record{};
    WriteRecordFields(kDensityLayout, number, record, fixed, notes);
    file.Append(record);
  }
  const Grid& grid = data.grid;
  for (int row = 1; row <= grid.LastRow(); ++row) {
    // Rows without content are skipped and leave no gap. The reader appends rows one after
    // another, so a row 5 that follows blank rows 2-4 comes back as row 2.
    if (!RowHasContent(grid, row, setup.roles)) continue;
    const RowSource source(grid, row, setup, notes);
    // The prefix lets notes raised while writing the row's fields name the row.
    const std::string prefix = "Row " + std::to_string(row) + ", ";
    for (int number = kRowRecordA; number <= kRowRecordE; ++number) {
      Record record{};
      WriteRecordFields(kDensityRowLayout, number, record, source, notes, prefix);
      file.Append(record);
    }
  }
  return WrittenFile{file.Bytes(), notes.Take()};
}

Status ReadDensityFile(std::string_view bytes, HeadingTexts& headings, DensityData& data,
                       const DensitySetup& setup) {
  // These four slots start empty, so a slot the file does not set stays empty. If reading stops
  // early with an Error, they stay empty as well.
  for (int slot : {4, 5, 12, 13})
    headings.SetText(slot, "");
  RecordFileReader file{std::string(bytes)};
  ReportNumberReader report_number(headings);
  std::map<int, std::string> held;  // texts that count only in a new-format file
  double compaction = 0;
  const auto store = [&](const RecordField& field, FieldValue value) {
    if (report_number.Take(field, value)) return;
    switch (field.id) {
      case kUnusedTextField:
      case kDateCopyField:
        return;
      case kCompactionField:
        compaction = std::get<double>(value);
        return;
      case kNewSlot3Field:
      case kFormatMarkerField:
      case kNewSlot5Field:
      case kNewSlot11Field:
      case kMethodField:
      case kToleranceField:
        // These texts wait in `held`; operator[] on a key that was never read yields an empty
        // string.
        held[field.id] = std::get<std::string>(std::move(value));
        return;
      default:
        headings.SetText(field.id, std::get<std::string>(std::move(value)));
    }
  };
  Record record{};
  for (int number = 1; number <= kHeadingRecords; ++number) {
    if (file.Next(record) != RecordRead::kRecord) {
      return Error{"The Density file ends inside record " + std::to_string(number) +
                   "; it may be damaged."};
    }
    ReadRecordFields(kDensityLayout, number, record, store);
    // Record 3 holds the marker and heading 3, and record 4 holds headings 5 and 11. Once record 4
    // has been read, all of them are present, and they are applied only if the marker says
    // "newformat".
    if (number == 4 && held[kFormatMarkerField] == kNewFormatMarker) {
      headings.SetText(3, held[kNewSlot3Field]);
      headings.SetText(5, held[kNewSlot5Field]);
      headings.SetText(11, held[kNewSlot11Field]);
    }
  }
  // The compaction is written with one decimal: 95 becomes "95.0".
  headings.SetText(12, FormatDecimals(compaction, 1));
  const std::string& tolerance = held[kToleranceField];
  // "**2.5" gives "2.5"; a tolerance without the marker, as in older files, gives "2". substr(2)
  // drops the two characters of kToleranceMarker.
  headings.SetText(13, tolerance.starts_with(kToleranceMarker) ? tolerance.substr(2) : "2");
  data.method = MethodOf(held[kMethodField]);

  Grid& grid = data.grid;
  // Only row 0 is kept; each stored row is appended at index RowCount(), so the first one lands in
  // row 1.
  grid.SetRowCount(1);
  while (!file.AtEnd()) {
    StoredRow stored;
    for (int number = kRowRecordA; number <= kRowRecordE; ++number) {
      file.Next(record);
      ReadRecordFields(kDensityRowLayout, number, record,
                       [&](const RecordField& field, FieldValue value) {
                         stored.Store(field, std::move(value));
                       });
    }
    const int row = grid.RowCount();
    grid.SetRowCount(row + 1);
    PutRow(stored, grid, row, setup);
  }
  // Blank rows at the end are dropped while more than two rows remain, and the grid always ends
  // with at least two rows.
  while (grid.RowCount() > 2 && GridRowIsBlank(grid, grid.LastRow()))
    grid.SetRowCount(grid.RowCount() - 1);
  if (grid.RowCount() < 2) grid.SetRowCount(2);
  return Status::Ok();
}

void ReadOlderDensityFile(TextFileReader& reader, HeadingTexts& headings, DensityData& data) {
  Grid& grid = data.grid;
  // The grid is cut back to two rows and cleared from row 1 before the ".den" grid block fills it.
  grid.SetRowCount(2);
  grid.ClearRows(1);
  ReadGridBlock(reader, grid, 0, /*stop_at_row_count=*/false);
  // After the grid block come, in order, Contractor (slot 14), Field Method (slot 6) and Lab
  // Method (slot 7).
  headings.SetText(14, reader.ReadLine());
  headings.SetText(6, reader.ReadLine());
  headings.SetText(7, reader.ReadLine());
  // Position 1 is Dry Density and 2 is Maximum Density; any other value, or a line that is not a
  // number, gives kNone.
  const auto position = ParseInteger(reader.ReadLine()).value_or(0);
  data.method = position == 1   ? CorrectionMethod::kDryDensity
                : position == 2 ? CorrectionMethod::kMaximumDensity
                                : CorrectionMethod::kNone;
  // One more line is consumed and its text is not used.
  reader.ReadLine();
}

}  // namespace qx::densities

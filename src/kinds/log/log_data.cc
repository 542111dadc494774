/*
 * Builds the Log grids with their title rows, empties them for a new document, and converts the
 * workspace options between file bytes and LogOptions. ReadLogOptions and LogOptionsBytes use the
 * same three-line order (SPT height, solid comment, slotted comment), so what one writes the other
 * reads back.
 */
#include "kinds/log/log_data.h"

#include "core/base/text_encoding.h"
#include "core/base/text_util.h"

namespace qx::borehole {
namespace {

// One column per title and two rows: row 0 holds the titles and row 1 is an empty data row.
Grid TitledGrid(const std::vector<std::string>& titles) {
  Grid grid(static_cast<int>(titles.size()), 2);
  grid.SetRow(0, titles);
  return grid;
}

}  // namespace

LogData::LogData()
    : moisture(TitledGrid(
          {" Depth", " Moisture", " Plastic L", " Liquid L", " Shear Str.", " SPT (N)"})),
      samples(TitledGrid({" Depth", " ID", " Symbol", " Blows", " Other"})),
      soils(TitledGrid({"Depth To", "USC", "Pattern", "Description"})),
      vapours(TitledGrid({"Depth", "PPM"})),
      well(TitledGrid({"Depth To", "Fill Material", "", "", ""})),
      comments(TitledGrid({"Depth", "Comment"})) {}

void ResetLogDocument(LogData& data) {
  for (Grid* grid :
       {&data.moisture, &data.samples, &data.soils, &data.vapours, &data.well, &data.comments}) {
    // Two rows keep the title row and a single data row, which ClearRows(1) then empties of old
    // text.
    grid->SetRowCount(2);
    grid->ClearRows(1);
  }
  data.water_level.clear();
  data.water_date.clear();
  data.plate_number.clear();
  data.slot_depth.clear();
  data.top_of_casing.clear();
}

LogOptions ReadLogOptions(const std::optional<std::string>& bytes, LogOptions current) {
  // With no file only the two pipe comments are reset; the SPT height already in current is kept.
  if (!bytes) {
    current.solid_pipe_comment = kDefaultSolidPipeComment;
    current.slotted_pipe_comment = kDefaultSlottedPipeComment;
    return current;
  }
  const std::vector<std::string> lines = SplitLines(Cp1252ToUtf8(*bytes));
  // Lines past the end read as empty. A present file therefore replaces all three fields, so a
  // short file leaves empty comments rather than the defaults.
  auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  return LogOptions{line(0), line(1), line(2)};
}

std::string LogOptionsBytes(const LogOptions& options) {
  std::string bytes;
  for (const std::string* text :
       {&options.spt_height, &options.solid_pipe_comment, &options.slotted_pipe_comment}) {
    // Line breaks inside a value become spaces, so each option stays on its own line.
    bytes += Utf8ToCp1252(ReplaceLineBreaks(*text, " ")) + "\r\n";
  }
  return bytes;
}

}  // namespace qx::borehole

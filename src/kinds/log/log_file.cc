/*
 * Reads and writes the body of a log data file, the part after the headings section. Writing folds
 * each moisture row's liquid limit, shear and SPT into one cell, writes six grid blocks, then the
 * value lines and the layout. ReadLogBody reads the same order back and splits the folded cell.
 * The "||" end line and cell escaping must agree between WriteGridBlock and ReadBlock.
 */
#include "kinds/log/log_file.h"

#include "core/files/cell_escape.h"
#include "core/files/grid_block.h"
#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"

namespace qx::borehole {
namespace {

constexpr std::string_view kEndLine = "||";
constexpr std::string_view kLayoutLine = "layout";

// A grid block of every row closed by "||". The writer escapes a cell that
// is exactly "||", so only the end line stops the block here (a cell that
// starts like a Coring option line is an ordinary cell in a log).
void ReadBlock(TextFileReader& reader, Grid& grid, int columns) {
  // Columns only grow. A grid wider than the file's cells per row, such as the moisture grid read
  // with four, keeps its extra columns.
  grid.SetColCount(std::max(grid.ColCount(), columns));
  // Only the title row is kept; data rows are added as their cells arrive.
  grid.SetRowCount(1);
  int row = 1;
  while (!reader.AtEnd()) {
    std::vector<std::string> cells;
    bool ended = false;
    // Each row takes up to columns lines. An end line or the end of input in mid-row stops the
    // block, and the cells read so far still form a row.
    for (int col = 0; col < columns; ++col) {
      if (reader.AtEnd()) {
        ended = true;
        break;
      }
      std::string line = reader.ReadLine();
      if (line == kEndLine) {
        ended = true;
        break;
      }
      cells.push_back(UnescapeCell(line));
    }
    if (!cells.empty()) {
      grid.SetRowCount(row + 1);
      for (int col = 0; col < static_cast<int>(cells.size()); ++col)
        grid.SetCell(col, row, cells[static_cast<std::size_t>(col)]);
      ++row;
    }
    if (ended) break;
  }
  // An empty block still leaves one data row for editing.
  if (grid.RowCount() < 2) grid.SetRowCount(2);
}

}  // namespace

// Trailing empty parts are dropped. ("45", "", "") gives "45", ("", "0.5", "") gives "/0.5", and
// ("45", "", "12") gives "45//12".
std::string JoinLimitCell(const std::string& liquid, const std::string& shear,
                          const std::string& spt) {
  std::string cell = liquid;
  if (!shear.empty() || !spt.empty()) cell += "/" + shear;
  if (!spt.empty()) cell += "/" + spt;
  return cell;
}

// Splits at the first slash, then splits the remainder at its first slash. "45//12" gives 45, ""
// and 12, while "1/2/3/4" leaves "3/4" in spt.
SplitLimits SplitLimitCell(const std::string& cell) {
  SplitLimits split{cell, "", ""};
  if (const auto slash = split.liquid.find('/'); slash != std::string::npos) {
    split.shear = split.liquid.substr(slash + 1);
    split.liquid.resize(slash);
  }
  if (const auto slash = split.shear.find('/'); slash != std::string::npos) {
    split.spt = split.shear.substr(slash + 1);
    split.shear.resize(slash);
  }
  return split;
}

std::string WriteLogFile(const HeadingTexts& headings, const LogData& data) {
  TextFileWriter writer;
  WriteHeadings(writer, headings, HeadingsLayout::kEmptyLines11And12);

  // Four columns: depth, moisture and plastic limit copied as they are, and the joined limit cell
  // in the fourth.
  Grid joined(4, data.moisture.RowCount());
  for (int row = 0; row < data.moisture.RowCount(); ++row) {
    for (int col = 0; col < 3; ++col)
      joined.SetCell(col, row, data.moisture.Cell(col, row));
    joined.SetCell(3, row,
                   JoinLimitCell(data.moisture.Cell(kMLiquid, row),
                                 data.moisture.Cell(kMShear, row), data.moisture.Cell(kMSpt, row)));
  }
  WriteGridBlock(writer, joined, true, true);
  WriteGridBlock(writer, data.samples, true, true);
  WriteGridBlock(writer, data.soils, true, true);
  WriteGridBlock(writer, data.vapours, true, true);
  WriteGridBlock(writer, data.well, true, true);
  WriteGridBlock(writer, data.comments, true, true);

  // This order is fixed and must match ReadLogBody. Hole depth and ground elevation come from the
  // headings, not from the log data.
  for (const std::string* value :
       {&headings.Text(kHoleDepthSlot), &headings.Text(kGroundElevationSlot), &data.top_of_casing,
        &data.slot_depth, &data.water_level, &data.water_date, &data.plate_number}) {
    writer.WriteLine(*value);
  }
  writer.WriteLine(kLayoutLine);
  for (const std::string& line : data.layout.Lines())
    writer.WriteLine(line);
  return writer.Bytes();
}

void ReadLogBody(TextFileReader& reader, HeadingTexts& headings, LogData& data) {
  // Read at four cells a row, as written, then widened to the full moisture width so the split
  // limit cell can fill liquid, shear and SPT.
  ReadBlock(reader, data.moisture, 4);
  data.moisture.SetColCount(kMoistureCols);
  for (int row = 1; row < data.moisture.RowCount(); ++row) {
    const SplitLimits split = SplitLimitCell(data.moisture.Cell(kMLiquid, row));
    data.moisture.SetCell(kMLiquid, row, split.liquid);
    data.moisture.SetCell(kMShear, row, split.shear);
    data.moisture.SetCell(kMSpt, row, split.spt);
  }
  ReadBlock(reader, data.samples, kSampleCols);
  ReadBlock(reader, data.soils, kSoilCols);
  ReadBlock(reader, data.vapours, kVapourCols);
  ReadBlock(reader, data.well, kWellCols);
  ReadBlock(reader, data.comments, kCommentCols);

  // These two lines are read without an AtEnd check. The next five do check it, so a file that
  // ends early leaves them empty.
  headings.SetText(kHoleDepthSlot, reader.ReadLine());
  headings.SetText(kGroundElevationSlot, reader.ReadLine());
  for (std::string* value : {&data.top_of_casing, &data.slot_depth, &data.water_level,
                             &data.water_date, &data.plate_number}) {
    *value = reader.AtEnd() ? std::string() : reader.ReadLine();
  }
  // Without a "layout" line the layout already in data is kept.
  if (reader.AtEnd() || reader.ReadLine() != kLayoutLine) return;
  std::vector<std::string> lines;
  for (int i = 0; i < kLayoutLines; ++i)
    lines.push_back(reader.ReadLine());
  data.layout.ReadLines(lines);
}

}  // namespace qx::borehole

/*
 * Writes grid blocks and label grid blocks one escaped cell per line, and reads them back with
 * UnescapeCell. Reading walks rows and columns until EndsRow sees "||" or a reporting option line,
 * the grid runs out of rows where a limit applies, or the file ends. The last line read is
 * returned so the caller can tell which of these closed the block and, for a reporting option
 * line, use it.
 */
#include "core/files/grid_block.h"

#include <cassert>

#include "core/files/cell_escape.h"
#include "core/files/end_line.h"

namespace qx {
namespace {

// The reporting option line ends a row as well, because Coring and Asphalt blocks have no "||"
// before it.
bool EndsRow(std::string_view line) {
  return line == kEndLine || line.starts_with(kReportingOptionPrefix);
}

}  // namespace

bool RowHasContent(const Grid& grid, int row) {
  for (int col = 0; col < grid.ColCount(); ++col) {
    if (!grid.IsEmpty(col, row)) return true;
  }
  return false;
}

void WriteGridBlock(TextFileWriter& writer, const Grid& grid, bool all_rows, bool end_line) {
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (!all_rows && !RowHasContent(grid, row)) continue;
    for (int col = 0; col < grid.ColCount(); ++col)
      writer.WriteLine(EscapeCell(grid.Cell(col, row)));
  }
  if (end_line) writer.WriteLine(kEndLine);
}

void WriteLabelGridBlock(TextFileWriter& writer, const Grid& grid) {
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int col = 1; col < grid.ColCount(); ++col)
      writer.WriteLine(EscapeCell(grid.Cell(col, row)));
  }
}

GridBlockEnd ReadGridBlock(TextFileReader& reader, Grid& grid, int first_column,
                           bool stop_at_row_count, const CellLineFilter& filter) {
  assert((first_column == 0 || first_column == 1) && "a block starts at column 0 or 1");
  GridBlockEnd end;
  // Grid blocks start at row 1, because the title row is never written, and label grid blocks
  // start at row 0.
  int row = 1 - first_column;
  // A grid left with no column to read would never reach the end of the file.
  while (!reader.AtEnd() && !EndsRow(end.last_line) && first_column <= grid.LastCol()) {
    for (int col = first_column; col <= grid.LastCol(); ++col) {
      // This check comes before ReadLine, so a label block that fills the grid leaves the next
      // line unread. For example, a 5-row grid returns after row 4.
      if (first_column == 1 && row >= grid.RowCount()) return end;
      end.last_line = reader.ReadLine();
      if (filter) end.last_line = filter(std::move(end.last_line), reader);
      // The break comes before the row grows, so a closing line never adds an empty row.
      if (EndsRow(end.last_line)) break;
      // The grid grows one row at a time, and only after a line for that row has been read.
      if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
      grid.SetCell(col, row, UnescapeCell(end.last_line));
    }
    ++row;
    if (stop_at_row_count && row >= grid.RowCount()) break;
  }
  return end;
}

}  // namespace qx

/*
 * Fills a grid from a reader one cell per line, row after row below title row 0, until the end
 * line, the file's end or an old file's closing elapsed value.
 */
#include "core/files/timed_table.h"

#include "core/base/number_format.h"
#include "core/files/cell_escape.h"
#include "core/files/end_line.h"

namespace qx {
namespace {

constexpr long long kOldLastElapsed = 720;
constexpr Date kEndLineSince = {2011, 2, 15};

}  // namespace

void ReadTimedTable(TextFileReader& reader, Grid& grid, const Date& file_modified) {
  grid.ClearRows(1);
  grid.SetRowCount(1);
  if (grid.ColCount() == 0) return;

  const bool old_file = file_modified < kEndLineSince;
  std::string line;
  while (true) {
    const int row = grid.RowCount();
    grid.SetRowCount(row + 1);
    long long elapsed = 0;
    for (int col = 0; col < grid.ColCount(); ++col) {
      line = reader.ReadLine();
      if (line == kEndLine) break;
      // An unreadable first cell counts as 0, so it never closes an old file.
      if (col == 0) elapsed = ParseInteger(line).value_or(0);
      grid.SetCell(col, row, UnescapeCell(line));
    }
    if (reader.AtEnd() || line == kEndLine) break;
    if (old_file && elapsed == kOldLastElapsed) break;
  }

  const int last = grid.LastRow();
  bool last_row_empty = true;
  for (int col = 0; col < grid.ColCount(); ++col) {
    if (!grid.IsEmpty(col, last)) last_row_empty = false;
  }
  if (last >= 1 && last_row_empty) grid.DeleteRow(last);
}

}  // namespace qx

/*
 * Moves a pattern list file into the list editor's two-column grid and back. Lines are split at
 * the first comma without trimming; on the way back the cells are joined by a comma, line breaks
 * typed into a cell become a blank, and the text is written as Windows-1252 with CR LF.
 */
#include "tables/pattern_list_editor.h"

#include <algorithm>
#include "core/base/text_encoding.h"

#include "core/base/text_util.h"

namespace qx {

Grid PatternEditorGrid(std::string_view file_bytes) {
  const std::vector<std::string> lines = SplitLines(Cp1252ToUtf8(file_bytes));
  // The heading row plus one row per line, never fewer than one data row: 3 lines give 4 rows, an
  // empty file 2.
  Grid grid(2, static_cast<int>(std::max<std::size_t>(lines.size(), 1)) + 1);
  grid.SetRow(0, {"Description", "Bitmap FIle Name"});
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const auto comma = line.find(',');
    const int row = static_cast<int>(i) + 1;
    grid.SetCell(0, row, line.substr(0, comma));
    grid.SetCell(1, row, comma == std::string::npos ? std::string() : line.substr(comma + 1));
  }
  return grid;
}

std::string PatternEditorBytes(const Grid& grid) {
  std::string bytes;
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (grid.Cell(0, row).empty() && grid.Cell(1, row).empty()) continue;
    const std::string line = ReplaceLineBreaks(grid.Cell(0, row) + "," + grid.Cell(1, row), " ");
    bytes += Utf8ToCp1252(line) + "\r\n";
  }
  return bytes;
}

}  // namespace qx

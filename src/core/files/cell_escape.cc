/*
 * Turns a grid cell that may span several lines into one value line, mapping each break to "~" and
 * back, and the escaped form is guarded so that it never reads as the end line.
 */
#include "core/files/cell_escape.h"

#include "core/base/text_util.h"
#include "core/files/end_line.h"

namespace qx {

std::string EscapeCell(std::string_view cell) {
  return ProtectEndLine(ReplaceLineBreaks(cell, "~"));
}

std::string UnescapeCell(std::string_view line) {
  std::string cell;
  cell.reserve(line.size());
  for (const char c : line) {
    if (c == '~') {
      cell += kLineBreak;
    } else {
      cell += c;
    }
  }
  return cell;
}

}  // namespace qx

#include "core/files/cell_escape.h"

#include "core/base/text_util.h"
#include "core/files/end_line.h"

namespace qx {

std::string EscapeCell(std::string_view cell) {
  std::string line;
  line.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const char c = cell[i];
    if (c == '\r' || c == '\n') {
      line += '~';
      if (c == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  return ProtectEndLine(std::move(line));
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

// The end line "||" that closes a memo block or a grid block of a text data
// file.
#pragma once

#include <string>
#include <string_view>

namespace qx {

inline constexpr std::string_view kEndLine = "||";

// A memo line or a cell that is exactly "||" would close its block early on
// reading and shift every later field, so it is written as "|| ".
inline std::string ProtectEndLine(std::string line) {
  if (line == kEndLine) line += ' ';
  return line;
}

}  // namespace qx

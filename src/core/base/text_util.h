// Small text helpers shared by every layer of the domain.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx {

// The program's line break inside a text (memo, cell, company text): CR LF, as
// the data files store it.
inline constexpr std::string_view kLineBreak = "\r\n";

std::string_view TrimBlanks(std::string_view text);  // blanks and tabs at both ends
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);  // ASCII letters only
bool IsAllDigits(std::string_view text);                        // false for ""

// The lines of a text split at CR LF, a lone CR or a lone LF. A text that ends
// with a line break has no empty line after it; "" has no lines.
std::vector<std::string> SplitLines(std::string_view text);

// Lines joined with CR LF between them (no break after the last).
std::string JoinLines(const std::vector<std::string>& lines);
// Lines joined with LF between them, as a message shows them.
std::string JoinMessageLines(const std::vector<std::string>& lines);

// A text with every line break (CR LF, a lone CR or a lone LF) replaced.
std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement);

// A text whose line breaks of any form are CR LF.
inline std::string NormalizeLineBreaks(std::string_view text) {
  return ReplaceLineBreaks(text, kLineBreak);
}

}  // namespace qx

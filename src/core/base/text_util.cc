/*
 * ASCII-only helpers for trimming, case folding, digit checks, and splitting or joining lines.
 * Bytes of 0x80 and above, such as UTF-8 sequences, pass through each helper unchanged. SplitLines
 * and ReplaceLineBreaks count CR LF, a lone CR and a lone LF as one break each. JoinLines puts CR
 * LF between lines, and JoinMessageLines puts LF.
 */
#include "core/base/text_util.h"

#include <algorithm>

namespace qx {

std::string_view TrimBlanks(std::string_view text) {
  // Only blanks and tabs are trimmed; CR and LF at either end stay.
  const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && is_blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back()))
    text.remove_suffix(1);
  return text;
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Comparing sizes first skips both copies when lengths differ. ASCII folding never changes a
  // length.
  return a.size() == b.size() && ToLowerAscii(a) == ToLowerAscii(b);
}

bool IsAllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      // CR LF is one break, so "a\r\nb" gives {"a","b"}. Two breaks in a row make an empty line:
      // "a\n\nb" gives {"a","","b"}.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  // After a final break the current line is empty and is dropped. "a\n\n" still gives {"a",""}.
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

std::string JoinMessageLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    // Testing the output, not the index, means leading empty lines add no break: {"", "x"} gives
    // "x".
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Testing the index keeps empty lines: {"", "x"} gives "\r\nx".
    if (i > 0) out += kLineBreak;
    out += lines[i];
  }
  return out;
}

std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += replacement;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace qx

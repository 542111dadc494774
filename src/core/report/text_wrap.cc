/*
 * Splits text into paragraphs at line breaks and wraps each one greedily, word by word, against a
 * width measure the caller supplies. Words too wide for the room are broken between characters.
 * Every width check allows a 1e-9 tolerance, so widths that add up to exactly the room still fit.
 * FitWithEllipsis trims whole UTF-8 characters from the end until the text followed by the
 * ellipsis fits.
 */
#include "core/report/text_wrap.h"

#include "core/base/text_util.h"

namespace qx {
namespace {

// Tolerance for widths that add up to exactly the room available.
constexpr double kWidthTolerance = 1e-9;

bool IsContinuationByte(char c) {
  // UTF-8 continuation bytes have the bit form 10xxxxxx.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Length in bytes of the UTF-8 character starting at `pos`.
std::size_t CharLength(std::string_view text, std::size_t pos) {
  std::size_t end = pos + 1;
  while (end < text.size() && IsContinuationByte(text[end]))
    ++end;
  return end - pos;
}

// Breaks a text that is too wide by characters; returns the last, fitting
// piece and appends the full lines before it.
std::string BreakByCharacters(std::string_view text, double width, const TextMeasure& fits_measure,
                              std::vector<std::string>& lines) {
  std::string rest(text);
  // Each pass moves the longest fitting prefix of whole characters into `lines`. The fitting
  // remainder is returned so the caller can keep adding words to it.
  while (fits_measure(rest) > width + kWidthTolerance) {
    std::size_t cut = CharLength(rest, 0);  // at least one character per line
    while (cut < rest.size()) {
      const std::size_t next = cut + CharLength(rest, cut);
      if (fits_measure(std::string_view(rest).substr(0, next)) > width + kWidthTolerance) break;
      cut = next;
    }
    // This is only reached when the rest is a single character that is too wide on its own. It is
    // returned as it is, which stops the loop from running forever.
    if (cut >= rest.size()) break;
    lines.push_back(rest.substr(0, cut));
    rest.erase(0, cut);
  }
  return rest;
}

void WrapParagraph(std::string_view paragraph, double width, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
  const auto fits = [&](std::string_view candidate) {
    return measure(candidate) <= width + kWidthTolerance;
  };
  const std::size_t lines_before = lines.size();
  std::string line;
  bool line_started = false;
  bool first_word = true;
  std::size_t i = 0;
  while (i < paragraph.size()) {
    const std::size_t gap_start = i;
    while (i < paragraph.size() && paragraph[i] == ' ')
      ++i;
    if (i == paragraph.size()) break;  // blanks at the end of a paragraph are dropped
    const std::string_view gap = paragraph.substr(gap_start, i - gap_start);
    const std::size_t word_start = i;
    while (i < paragraph.size() && paragraph[i] != ' ')
      ++i;
    const std::string_view word = paragraph.substr(word_start, i - word_start);

    std::string candidate;
    if (line_started) {
      candidate = line + std::string(gap) + std::string(word);
    } else {
      // Only the paragraph's first word keeps the blanks before it (the indent). After a break,
      // the gap before the next word is dropped.
      candidate = (first_word ? std::string(gap) : std::string()) + std::string(word);
    }
    first_word = false;
    if (fits(candidate)) {
      line = std::move(candidate);
      line_started = true;
      continue;
    }
    // The word does not fit on the started line, so that line is finished and the word alone
    // starts the next one.
    if (line_started) {
      lines.push_back(std::move(line));
      candidate = std::string(word);
      if (fits(candidate)) {
        line = std::move(candidate);
        continue;
      }
    }
    // The word is too wide even on its own line, or it is the first word together with its indent.
    // It is broken by characters, and its last piece becomes the open line.
    line = BreakByCharacters(candidate, width, measure, lines);
    line_started = true;
  }
  // A paragraph with no words, such as an empty or all-blank line, still gives one empty line.
  if (line_started || lines.size() == lines_before) lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, double width, const TextMeasure& measure) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitLines(text))
    WrapParagraph(paragraph, width, measure, lines);
  return lines;
}

std::string FitWithEllipsis(std::string_view text, double width, const TextMeasure& measure,
                            std::string_view ellipsis) {
  std::string kept(text);
  // Trailing blanks are dropped even when the text already fits, so the ellipsis follows a
  // character. When nothing is left, only the ellipsis is returned.
  while (!kept.empty() &&
         (kept.back() == ' ' || measure(kept + std::string(ellipsis)) > width + kWidthTolerance)) {
    std::size_t last = kept.size() - 1;
    // Steps back to the lead byte, so a multi-byte character is removed whole.
    while (last > 0 && IsContinuationByte(kept[last]))
      --last;
    kept.erase(last);
  }
  return kept + std::string(ellipsis);
}

}  // namespace qx

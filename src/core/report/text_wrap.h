// Word wrapping of report texts between two edges, measured by the output's
// own text widths, so that a memo breaks where it will really run out of room.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// Width in inches of a text in the font the lines will be printed in.
using TextMeasure = std::function<double(std::string_view utf8)>;

// The lines of `text` within `width`:
// - CR LF, a lone LF and a lone CR end a line; an empty line stays a line, and
//   a break at the very end adds none (so "" has no lines);
// - lines break at blanks; the blanks at a break are dropped, those inside a
//   line and the indent of a paragraph's first line are kept;
// - a word wider than `width` is broken between characters, keeping at least
//   one character on each line.
std::vector<std::string> WrapText(std::string_view text, double width, const TextMeasure& measure);

// The text cut from the end (whole characters, then trailing blanks) until it
// followed by `ellipsis` fits in `width`; "..." is how the report shows that
// lines were left out.
std::string FitWithEllipsis(std::string_view text, double width, const TextMeasure& measure,
                            std::string_view ellipsis = "...");

}  // namespace qx

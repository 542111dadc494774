/*
 * Answers, from a per-column and a per-row flag vector, whether a cell should hold a number and
 * whether its text fails to parse as one under the locale.
 */
#include "core/base/grid_columns.h"

#include "core/base/number_format.h"
#include "core/base/text_util.h"

namespace qx {

namespace {

// An index outside the vector, including a negative one, reads as false.
bool Flag(const std::vector<bool>& flags, int index) {
  return index >= 0 && index < static_cast<int>(flags.size()) &&
         flags[static_cast<std::size_t>(index)];
}

bool TextNotANumber(std::string_view text, const Locale& locale) {
  // Text of blanks only counts as empty, so it is never flagged.
  if (TrimBlanks(text).empty()) return false;
  return !ParseNumber(text, locale).has_value();
}

}  // namespace

bool GridColumns::IsNumeric(int col) const {
  return Flag(numeric_, col);
}

bool GridColumns::NotANumber(int col, std::string_view text, const Locale& locale) const {
  return IsNumeric(col) && TextNotANumber(text, locale);
}

bool GridColumns::IsNumericCell(int col, int row) const {
  return IsNumeric(col) || Flag(numeric_rows_, row);
}

bool GridColumns::NotANumberAt(int col, int row, std::string_view text,
                               const Locale& locale) const {
  return IsNumericCell(col, row) && TextNotANumber(text, locale);
}

}  // namespace qx

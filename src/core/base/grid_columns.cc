#include "core/base/grid_columns.h"

#include "core/base/number_format.h"
#include "core/base/text_util.h"

namespace qx {

bool GridColumns::IsNumeric(int col) const {
  return col >= 0 && col < static_cast<int>(numeric_.size()) &&
         numeric_[static_cast<std::size_t>(col)];
}

bool GridColumns::NotANumber(int col, std::string_view text, const Locale& locale) const {
  if (!IsNumeric(col) || TrimBlanks(text).empty()) return false;
  return !ParseNumber(text, locale).has_value();
}

}  // namespace qx

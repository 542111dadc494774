// The file dialogs' filters: the kind registry writes them as
// "Name|*.a|Other|*.b;*.c|", Qt wants one "Name (*.a)" entry per filter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx::ui {

// One entry per name/pattern pair; patterns separated by ";" become
// separated by blanks. A trailing "|" adds no entry.
std::vector<std::string> ToQtFilters(std::string_view filter);

// The extension of an entry's first pattern ("siv" for "Sieve Files
// (*.siv)"), or "" when the pattern names none.
std::string FilterSuffix(std::string_view qt_filter);

}  // namespace qx::ui

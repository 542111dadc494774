// Dialog filters converted to Qt's form.
#include "ui/file_filters.h"

namespace qx::ui {
namespace {

// Empty parts are kept, so "a||b" gives "a", "", "b", and a trailing separator gives a final empty
// part; the loop ends at the break once no separator is left.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      break;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

std::vector<std::string> ToQtFilters(std::string_view filter) {
  const std::vector<std::string_view> parts = SplitAt(filter, '|');
  std::vector<std::string> filters;
  // Parts are read in name/pattern pairs, so the lone empty part after a trailing "|" has no
  // partner and is dropped: "A|*.a|" gives one entry.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns;
    for (std::string_view pattern : SplitAt(parts[i + 1], ';')) {
      if (pattern.empty()) continue;
      if (!patterns.empty()) patterns += ' ';
      patterns += pattern;
    }
    filters.push_back(std::string(parts[i]) + " (" + patterns + ")");
  }
  return filters;
}

std::string FilterSuffix(std::string_view qt_filter) {
  const std::size_t open = qt_filter.find("(*.");
  if (open == std::string_view::npos) return "";
  const std::size_t start = open + 3;
  // The suffix ends at a blank, a bracket or a semicolon, so "(*.siv *.sv)" gives "siv".
  const std::size_t end = qt_filter.find_first_of(" );", start);
  const std::string_view suffix = qt_filter.substr(start, end - start);
  if (suffix.find_first_of("*?") != std::string_view::npos) return "";
  return std::string(suffix);
}

}  // namespace qx::ui

// The search list's "<" and ">" font steps: font size, row height, column
// widths and the kinds list's height move together, so the list keeps its
// proportions.
#pragma once

#include <array>

#include "search/search_row.h"

namespace qx::search {

inline constexpr int kSmallestListFont = 7;
inline constexpr int kLargestListFont = 12;

struct ListMetrics {
  int font_size = 8;
  int row_height = 18;
  std::array<int, kColumnCount> column_widths{};  // a negative width is a hidden column
  int kinds_list_height = 0;
  friend bool operator==(const ListMetrics&, const ListMetrics&) = default;
};

// ">": only while the font is below 12 points. Widths grow by 1.1 (halves to
// the even neighbour), the kinds list by 1.08; hidden columns stay hidden.
ListMetrics LargerListFont(const ListMetrics& metrics);
// "<": only while the font is above 7 points; the inverse steps.
ListMetrics SmallerListFont(const ListMetrics& metrics);

}  // namespace qx::search

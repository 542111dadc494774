// Sorting the search list by one column.
//
// "Report" compares as whole numbers, "File Date" and "Report Date" as dates
// read with the program's own date reader (so "15-Feb-11" is a date), every
// other column as text by character code. In every column the cells that
// convert come before those that do not, which compare as text among
// themselves; a descending sort is the exact reverse of that order. The sort
// is stable: rows with equal keys keep their listing order, so the result
// never depends on how the rows happened to stand before.
#pragma once

#include <vector>

#include "search/search_row.h"

namespace qx::search {

enum class SortOrder { kAscending, kDescending };

struct SortState {
  int column = -1;  // none at start
  SortOrder order = SortOrder::kAscending;
};

// A click on the title of `column`: ascending, unless the list is already
// sorted ascending by that column, which turns the order round.
SortState NextSortState(const SortState& current, int column);

void SortRows(std::vector<SearchRow>& rows, const SortState& state);

}  // namespace qx::search

// Row commands of the density grid that do not depend on a window: a new
// row at the end, renumbering, sorting by a column, and the rows the report
// prints.
#pragma once

#include <array>
#include <string>

#include "core/base/grid.h"

namespace qx::densities {

// One flag per column index 0..20 (the grid uses 0..15): a new row starts
// with the previous row's value in that column.
using RepeatFlags = std::array<bool, 21>;

// repeaters.q3: the 21 flags as 21 bytes (0 or 1). A short file sets the
// flags it holds.
RepeatFlags ParseRepeatFile(std::string_view bytes, const RepeatFlags& current);
std::string FormatRepeatFile(const RepeatFlags& flags);

// Down-arrow on the last row: a row appended after it, whose ID is the last
// row's plus 1 when that is a whole number, then every repeated column takes
// the last row's value. Returns the new row.
int AppendDensityRow(Grid& grid, const RepeatFlags& repeat);

// Every row with any content gets its position among such rows as its ID;
// rows without content keep their empty ID.
void RenumberRows(Grid& grid);

enum class SortOrder { kAscending, kDescending };
// Sorts the data rows by `col`: column 0 as whole numbers, column 1 as dates,
// columns 2 and 3 as text, the others as numbers. Cells that do not read
// sort before those that do; equal rows keep their order.
void SortRows(Grid& grid, int col, SortOrder order);

// The report's rows: first from "First Row" (1 when empty or not a number),
// last from "Last Row" (the grid's last row when empty or not a number),
// both kept inside the data rows and last at least first.
struct RowRange {
  int first = 1;
  int last = 1;
};
RowRange PrintRange(std::string_view first_row, std::string_view last_row, int last_grid_row);

}  // namespace qx::densities

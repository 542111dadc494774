// The two grids of the sieve report options window, as plain grids: the
// ranges grid (gravel, sand, silt and clay with their minimum and maximum
// sizes) and the fineness modulus sieve list ("FM1" ... "FMn"), with their
// editing rules.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/base/grid.h"
#include "kinds/sieve/sieve_options.h"

namespace qx::sieve {

// Ranges grid: names in column 0 of rows 1-4, "Minimum" and "Maximum" in
// row 0. The three boundaries are the minimums of rows 1-3; each is also
// the maximum of the row below.
inline constexpr int kRangeMinCol = 1;
inline constexpr int kRangeMaxCol = 2;
Grid MakeRangesGrid(const std::array<std::string, 3>& boundaries);
// Copies the minimums of rows 1-3 into the maximums of rows 2-4.
void MirrorRanges(Grid& ranges);
std::array<std::string, 3> RangeBoundaries(const Grid& ranges);
// Whether a cell of the ranges grid holds a boundary the user may type.
bool IsBoundaryCell(int col, int row);

// Fineness modulus list: row k (from 1) holds "FM" + k in column 0 and a
// sieve size in column 1; row 0 is unused (the list shows no titles). It
// holds at most kMaxFmSieves rows.
inline constexpr int kFmSizeCol = 1;
Grid MakeFmGrid(const std::vector<std::string>& sizes);
std::vector<std::string> FmSizes(const Grid& fm);
// "&Insert Row": a row is added at the end and the sizes from `row` on move
// down by one, leaving `row` empty; `row` past the list (or 0, no current
// row) just adds the empty last row. False when the list is full.
bool InsertFmRow(Grid& fm, int row);
// "&Delete Row": the sizes below `row` move up by one and the last row goes;
// the names stay in order. A `row` outside the list changes nothing.
void DeleteFmRow(Grid& fm, int row);

}  // namespace qx::sieve

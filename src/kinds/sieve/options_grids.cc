/*
 * Builds and edits the ranges grid and the fineness modulus list as plain Grids. In the ranges
 * grid, only the Minimum cells of rows 1-3 hold boundaries, and MirrorRanges repeats each of them
 * as the Maximum of the row below. Once a boundary changes, MirrorRanges has to run again, or the
 * maximums stop matching. In the FM list, row k holds FmName(k) and a size. Inserting or deleting
 * a row moves only the sizes, so the names stay FM1 to FMn in order.
 */
#include "kinds/sieve/options_grids.h"

#include <algorithm>

namespace qx::sieve {
namespace {

constexpr int kRangeRows = 4;

std::string FmName(int row) {
  return FmKey(static_cast<std::size_t>(row));
}

}  // namespace

Grid MakeRangesGrid(const std::array<std::string, 3>& boundaries) {
  Grid ranges(3, kRangeRows + 1);
  ranges.SetRow(0, {"", "Minimum", "Maximum"});
  const char* const names[kRangeRows] = {"Gravel", "Sand", "Silt", "Clay"};
  for (int row = 1; row <= kRangeRows; ++row) {
    ranges.SetCell(0, row, names[row - 1]);
  }
  for (int i = 0; i < 3; ++i) {
    ranges.SetCell(kRangeMinCol, i + 1, boundaries[i]);
  }
  MirrorRanges(ranges);
  return ranges;
}

void MirrorRanges(Grid& ranges) {
  for (int row = 1; row <= 3; ++row) {
    // Row 1's minimum goes to row 2's maximum, and row 3's goes to row 4's; row 1's maximum is
    // never set here.
    ranges.SetCell(kRangeMaxCol, row + 1, ranges.Cell(kRangeMinCol, row));
  }
}

std::array<std::string, 3> RangeBoundaries(const Grid& ranges) {
  return {ranges.Cell(kRangeMinCol, 1), ranges.Cell(kRangeMinCol, 2), ranges.Cell(kRangeMinCol, 3)};
}

bool IsBoundaryCell(int col, int row) {
  return col == kRangeMinCol && row >= 1 && row <= 3;
}

Grid MakeFmGrid(const std::vector<std::string>& sizes) {
  // Any sizes past kMaxFmSieves are dropped.
  const int count = std::min(static_cast<int>(sizes.size()), kMaxFmSieves);
  Grid fm(2, count + 1);
  for (int row = 1; row <= count; ++row) {
    fm.SetRow(row, {FmName(row), sizes[row - 1]});
  }
  return fm;
}

std::vector<std::string> FmSizes(const Grid& fm) {
  std::vector<std::string> sizes;
  for (int row = 1; row < fm.RowCount(); ++row) {
    sizes.push_back(fm.Cell(kFmSizeCol, row));
  }
  return sizes;
}

bool InsertFmRow(Grid& fm, int row) {
  const int count = fm.RowCount() - 1;
  if (count >= kMaxFmSieves) return false;
  // The new row count is count + 2, because row 0 also counts.
  fm.SetRowCount(count + 2);
  fm.SetCell(0, count + 1, FmName(count + 1));
  if (row < 1 || row > count) return true;
  // For example, with count 3 and row 2, size 3 moves to row 4 and size 2 to row 3, then row 2 is
  // emptied.
  for (int k = count + 1; k > row; --k) {
    fm.SetCell(kFmSizeCol, k, fm.Cell(kFmSizeCol, k - 1));
  }
  fm.SetCell(kFmSizeCol, row, "");
  return true;
}

void DeleteFmRow(Grid& fm, int row) {
  const int count = fm.RowCount() - 1;
  if (row < 1 || row > count) return;
  for (int k = row; k < count; ++k) {
    fm.SetCell(kFmSizeCol, k, fm.Cell(kFmSizeCol, k + 1));
  }
  // A row count of count leaves row count - 1 as the last row, so this drops the old last row,
  // whose size was moved up a row.
  fm.SetRowCount(count);
}

}  // namespace qx::sieve

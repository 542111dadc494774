/*
 * Row commands and helpers for the density grid: saving and loading the 21 repeat flags as bytes,
 * appending a row prefilled from the one above, renumbering IDs and sorting rows by one column. It
 * also clamps the report's first and last rows. Row 0 is never read or changed by these commands;
 * data rows run from 1 to the grid's last row.
 */
#include "kinds/densities/density_rows.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "core/base/date.h"
#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "kinds/densities/density_columns.h"

namespace qx::densities {
namespace {

// Blanks-only cells count as empty, and the ID column is checked too, so a row with only an ID
// counts as having text.
bool RowHasText(const Grid& grid, int row) {
  for (int col = 0; col < grid.ColCount(); ++col) {
    if (!TrimBlanks(grid.Cell(col, row)).empty()) return true;
  }
  return false;
}

// A sort key: whether the cell reads, then its number or its text.
struct SortKey {
  bool reads = false;
  double number = 0;
  std::string text;
};

// Location and depth sort as raw text with number 0. ID, date and the other columns sort by
// number, and a cell that does not parse keeps reads false.
SortKey KeyOf(const std::string& cell, int col) {
  SortKey key;
  if (col == kLocationCol || col == kDepthCol) {
    key.reads = true;
    key.text = cell;
  } else if (col == kIdCol) {
    if (auto v = ParseInteger(cell)) key = {true, static_cast<double>(*v), {}};
  } else if (col == kDateCol) {
    if (auto date = ParseDate(cell)) {
      // Packs the date as year, month and day digits, so comparing the numbers orders by year,
      // then month, then day.
      key = {true, static_cast<double>(date->year * 10000 + date->month * 100 + date->day), {}};
    }
  } else if (auto v = ParseNumber(cell)) {
    key = {true, *v, {}};
  }
  return key;
}

bool KeyLess(const SortKey& a, const SortKey& b) {
  // Non-reading keys come first. The descending sort swaps the arguments, so there they come last.
  if (a.reads != b.reads) return !a.reads;
  if (a.number != b.number) return a.number < b.number;
  return a.text < b.text;
}

}  // namespace

RepeatFlags ParseRepeatFile(std::string_view bytes, const RepeatFlags& current) {
  RepeatFlags flags = current;
  // Any non-zero byte sets a flag. Bytes past the 21st are ignored, and flags past the end of a
  // short file keep their current value.
  for (std::size_t i = 0; i < flags.size() && i < bytes.size(); ++i)
    flags[i] = bytes[i] != 0;
  return flags;
}

std::string FormatRepeatFile(const RepeatFlags& flags) {
  std::string bytes;
  for (bool flag : flags)
    bytes.push_back(flag ? '\1' : '\0');
  return bytes;
}

int AppendDensityRow(Grid& grid, const RepeatFlags& repeat) {
  const int previous = grid.LastRow();
  grid.InsertRow(grid.RowCount());
  const int row = grid.LastRow();
  // Prefilling happens only when a data row existed before the insert. An ID that is not a whole
  // number leaves the new ID empty, for example "7" gives "8" but "7a" gives nothing.
  if (previous >= 1) {
    if (auto id = ParseInteger(grid.Cell(kIdCol, previous))) {
      grid.SetCell(kIdCol, row, std::to_string(*id + 1));
    }
    // Flags for columns past the grid's last column are ignored.
    for (int col = 0; col < grid.ColCount() && col < static_cast<int>(repeat.size()); ++col) {
      if (repeat[col]) grid.SetCell(col, row, grid.Cell(col, previous));
    }
  }
  return row;
}

void RenumberRows(Grid& grid) {
  int number = 0;
  // Numbers count only rows with text, so rows 1, 3 and 4 with text get 1, 2 and 3, and row 2 is
  // left as it is.
  for (int row = 1; row <= grid.LastRow(); ++row) {
    if (RowHasText(grid, row)) grid.SetCell(kIdCol, row, std::to_string(++number));
  }
}

void SortRows(Grid& grid, int col, SortOrder order) {
  // Grids with fewer than three rows, or a column index outside the grid, are left unchanged.
  if (grid.RowCount() < 3 || col < 0 || col >= grid.ColCount()) return;
  std::vector<int> rows(grid.LastRow());
  std::iota(rows.begin(), rows.end(), 1);
  // Keys are indexed by row number and computed once per row, before the sort compares them.
  std::vector<SortKey> keys(grid.RowCount());
  for (int row : rows)
    keys[row] = KeyOf(grid.Cell(col, row), col);
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    return order == SortOrder::kAscending ? KeyLess(keys[a], keys[b]) : KeyLess(keys[b], keys[a]);
  });
  std::vector<std::vector<std::string>> cells;
  for (int row : rows)
    cells.push_back(grid.Row(row));
  // Rows are copied out in sorted order first and then written back from row 1, so no row is
  // overwritten before it is read.
  for (int i = 0; i < static_cast<int>(cells.size()); ++i)
    grid.SetRow(i + 1, cells[i]);
}

RowRange PrintRange(std::string_view first_row, std::string_view last_row, int last_grid_row) {
  // At least 1, so an empty grid still gives the range 1 to 1.
  const int last_data = std::max(1, last_grid_row);
  const auto clamp = [&](long long value) {
    return static_cast<int>(std::clamp<long long>(value, 1, last_data));
  };
  RowRange range;
  range.first = clamp(ParseInteger(first_row).value_or(1));
  range.last = clamp(ParseInteger(last_row).value_or(last_data));
  // A last row before the first is raised to it. For example, first 30 and last 10 give 30 to 30,
  // and a last of 99 on a grid ending at 40 gives 40.
  range.last = std::max(range.last, range.first);
  return range;
}

}  // namespace qx::densities

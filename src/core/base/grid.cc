/*
 * Keeps a text table row-major in one flat vector of col_count_ strings per row, all addressed
 * through Index. A change of column count therefore rebuilds the vector, while row changes insert,
 * erase or resize whole blocks of row cells. Reads outside the grid give an empty string, and
 * writes there assert. The free functions treat row 0 as the titles: they add it before the first
 * insert, and they empty rather than remove the last data row.
 */
#include "core/base/grid.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace qx {

Grid::Grid(int col_count, int row_count)
    : col_count_(col_count),
      row_count_(row_count),
      cells_(static_cast<std::size_t>(col_count * row_count)) {
  assert(col_count >= 0 && row_count >= 0);
}

void Grid::SetColCount(int col_count) {
  assert(col_count >= 0);
  if (col_count == col_count_) return;
  // Changing the width changes every row's offset, so the cells move into a fresh vector. Going
  // from 3 to 2 columns, (0,1) moves from index 3 to index 2, and column 2 is dropped.
  std::vector<std::string> cells(static_cast<std::size_t>(col_count * row_count_));
  for (int r = 0; r < row_count_; ++r) {
    for (int c = 0; c < std::min(col_count, col_count_); ++c) {
      cells[static_cast<std::size_t>(r * col_count + c)] = std::move(cells_[Index(c, r)]);
    }
  }
  cells_ = std::move(cells);
  col_count_ = col_count;
}

void Grid::SetRowCount(int row_count) {
  assert(row_count >= 0);
  row_count_ = row_count;
  // Rows lie contiguously, so resize drops whole bottom rows or appends rows of empty cells
  // without moving the rest.
  cells_.resize(static_cast<std::size_t>(col_count_ * row_count_));
}

const std::string& Grid::Cell(int col, int row) const {
  static const std::string kEmpty;
  if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) return kEmpty;
  return cells_[Index(col, row)];
}

void Grid::SetCell(int col, int row, std::string text) {
  assert(col >= 0 && row >= 0 && col < col_count_ && row < row_count_ && "cell outside the grid");
  cells_[Index(col, row)] = std::move(text);
}

std::vector<std::string> Grid::Row(int row) const {
  std::vector<std::string> cells;
  for (int c = 0; c < col_count_; ++c)
    cells.push_back(Cell(c, row));
  return cells;
}

void Grid::SetRow(int row, const std::vector<std::string>& cells) {
  for (int c = 0; c < col_count_; ++c) {
    SetCell(c, row, c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)] : "");
  }
}

void Grid::ClearRows(int first_row) {
  for (int r = std::max(first_row, 0); r < row_count_; ++r) {
    for (int c = 0; c < col_count_; ++c)
      cells_[Index(c, r)].clear();
  }
}

void Grid::InsertRow(int row) {
  assert(row >= 0 && row <= row_count_);
  cells_.insert(cells_.begin() + Index(0, row), static_cast<std::size_t>(col_count_),
                std::string());
  ++row_count_;
}

void Grid::DeleteRow(int row) {
  assert(row >= 0 && row < row_count_);
  cells_.erase(cells_.begin() + Index(0, row), cells_.begin() + Index(0, row + 1));
  --row_count_;
}

int GridRowInsertPosition(const Grid& grid, int row) {
  // Rows 1..count-1 keep their place and any other row appends. With 3 rows, row 2 gives 2, and
  // row 0 or row 7 gives 3.
  const int row_count = std::max(grid.RowCount(), 1);  // with the title row
  return row >= 1 && row < row_count ? row : row_count;
}

int InsertGridRow(Grid& grid, int row) {
  if (grid.RowCount() == 0) grid.SetRowCount(1);  // the title row
  const int at = GridRowInsertPosition(grid, row);
  grid.InsertRow(at);
  return at;
}

bool DeleteEmptiesLastDataRow(const Grid& grid) {
  // Two rows means the title row plus one data row.
  return grid.RowCount() <= 2;
}

void DeleteGridRow(Grid& grid, int row) {
  if (row < 1 || row > grid.LastRow()) return;
  if (DeleteEmptiesLastDataRow(grid)) {
    grid.ClearRows(1);
  } else {
    grid.DeleteRow(row);
  }
}

}  // namespace qx

// A data grid: a table of text cells addressed (column, row), with the column
// titles in row 0. Every value the user types or a calculation computes lives
// here as text, so calculations run on a plain Grid without any window.
#pragma once

#include <string>
#include <vector>

namespace qx {

class Grid {
 public:
  Grid(int col_count = 1, int row_count = 1);

  int ColCount() const { return col_count_; }
  int RowCount() const { return row_count_; }
  int LastRow() const { return row_count_ - 1; }
  int LastCol() const { return col_count_ - 1; }

  // Keeps the cells that stay inside the new size; new cells are empty.
  void SetColCount(int col_count);
  void SetRowCount(int row_count);

  // A cell outside the grid reads as empty.
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);  // the cell must exist
  bool IsEmpty(int col, int row) const { return Cell(col, row).empty(); }

  std::vector<std::string> Row(int row) const;
  void SetRow(int row, const std::vector<std::string>& cells);

  // Empties every cell of the rows from `first_row` on.
  void ClearRows(int first_row);

  // An empty row inserted before `row` (row may be RowCount() to append).
  void InsertRow(int row);
  // Removes `row`; the rows below move up.
  void DeleteRow(int row);

  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  int Index(int col, int row) const { return row * col_count_ + col; }

  int col_count_;
  int row_count_;
  std::vector<std::string> cells_;
};

// The data pages' Insert Row and Delete Row. A data grid keeps at least one
// data row below its title row, so that there is always a row to type in.

// Inserts an empty data row before `row`; a row outside the data rows (0, or
// past the last) appends one. Returns the empty row's number.
int InsertGridRow(Grid& grid, int row);
// Where InsertGridRow puts the new row, for a view that must announce it first.
int GridRowInsertPosition(const Grid& grid, int row);
// Deletes data row `row`; the rows below move up. The last data row left is
// emptied instead, and a row outside the data rows changes nothing.
void DeleteGridRow(Grid& grid, int row);
// Whether DeleteGridRow empties the last data row instead of removing it.
bool DeleteEmptiesLastDataRow(const Grid& grid);

}  // namespace qx

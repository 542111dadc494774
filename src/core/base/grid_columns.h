// What a data page needs to know of the columns of a data grid besides their
// titles: which columns hold numbers, or, for a transposed grid whose trials
// run across, which rows do. The calculations skip a cell of a
// numeric column whose text does not read as a number, as if it were empty,
// so the page marks such a cell while it is typed.
#pragma once

#include <string_view>
#include <vector>

#include "core/base/locale.h"

namespace qx {

class GridColumns {
 public:
  GridColumns() = default;
  // One flag per grid column, from column 0.
  explicit GridColumns(std::vector<bool> numeric) : numeric_(std::move(numeric)) {}
  // `count` columns, all numeric.
  static GridColumns AllNumeric(int count) { return GridColumns(std::vector<bool>(count, true)); }
  // A transposed grid: one flag per grid row, from row 0, for every column.
  static GridColumns NumericRows(std::vector<bool> rows) {
    GridColumns columns;
    columns.numeric_rows_ = std::move(rows);
    return columns;
  }

  // A column past the described ones is plain text.
  bool IsNumeric(int col) const;

  // A text in a numeric column that is neither empty (blanks only count as
  // empty) nor a number of the locale: the calculations take it as empty.
  bool NotANumber(int col, std::string_view text, const Locale& locale = CurrentLocale()) const;

  // A cell holds a number when its column or its row does.
  bool IsNumericCell(int col, int row) const;
  // As NotANumber, for the cell at (col, row) by column or by row.
  bool NotANumberAt(int col, int row, std::string_view text,
                    const Locale& locale = CurrentLocale()) const;

  friend bool operator==(const GridColumns&, const GridColumns&) = default;

 private:
  std::vector<bool> numeric_;
  std::vector<bool> numeric_rows_;
};

}  // namespace qx

// The layout of a sieve-type grid: the Sieve page's grid, the Hydrometer
// page's sieve grid and the Asphalt page's gradation grid share its first
// three columns. Row 0 holds the titles; data rows start at 1.
//
// A split analysis is entered as portions one below the other: each portion
// is its sieve rows (decreasing size) and its pan row, and portions are
// separated by one blank row.
#pragma once

#include <optional>

#include "core/base/grid.h"
#include "core/base/grid_columns.h"

namespace qx::sieve {

inline constexpr int kSizeCol = 0;
inline constexpr int kMassCol = 1;
inline constexpr int kPassingCol = 2;
inline constexpr int kLowCol = 3;
inline constexpr int kHighCol = 4;
inline constexpr int kSieveGridCols = 5;

// A sieve row has a Sieve Size; a pan row has no size but a Mass Retained (a
// portion's pan, or the silt row); a blank row has neither. Only emptiness
// counts here, not whether the text is a number.
inline bool HasSize(const Grid& grid, int row) {
  return !grid.Cell(kSizeCol, row).empty();
}
inline bool HasMass(const Grid& grid, int row) {
  return !grid.Cell(kMassCol, row).empty();
}
inline bool IsPanRow(const Grid& grid, int row) {
  return !HasSize(grid, row) && HasMass(grid, row);
}
inline bool IsBlankRow(const Grid& grid, int row) {
  return !HasSize(grid, row) && !HasMass(grid, row);
}

// The cell as a number, or nothing when it is empty or not a number.
std::optional<double> CellNumber(const Grid& grid, int col, int row);

// The column titles of the Sieve page's grid, and a new document's grid:
// titles and one empty data row.
Grid NewSieveGrid();

// Every column of the Sieve page's grid holds numbers: sizes, masses and
// percentages.
inline GridColumns SieveGridColumns() {
  return GridColumns::AllNumeric(kSieveGridCols);
}

}  // namespace qx::sieve

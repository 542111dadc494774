// The two trial grids of the Atterberg page. Both are transposed: column 0
// holds the row titles and columns 1-4 one trial each; there is no title row,
// so data start at row 0.
//
// Plastic limit grid: columns 1-3 are plastic limit trials, column 4 the
// natural moisture of the sample as received. Liquid limit grid: columns 1-4
// are liquid limit trials, with the number of blows in row 4. The last three
// rows of each grid are computed.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/base/grid.h"
#include "core/base/grid_columns.h"

namespace qx::atterberg {

inline constexpr int kTitleCol = 0;
inline constexpr int kFirstTrialCol = 1;
inline constexpr int kLastTrialCol = 4;
inline constexpr int kGridCols = 5;
// The plastic limit grid's natural moisture column; 1-3 are plastic limit trials.
inline constexpr int kNaturalCol = 4;
inline constexpr int kLastPlasticTrialCol = 3;

// Rows shared by both grids.
inline constexpr int kTareRow = 0;
inline constexpr int kTareWeightRow = 1;
inline constexpr int kWetRow = 2;
inline constexpr int kDryRow = 3;
// Liquid limit grid only.
inline constexpr int kBlowsRow = 4;

enum class TrialGrid { kPlastic, kLiquid };

// Where the computed rows start: right after the weighings (and the blows).
inline constexpr int FirstComputedRow(TrialGrid grid) {
  return grid == TrialGrid::kPlastic ? 4 : 5;
}
inline constexpr int MoistureRow(TrialGrid grid) {
  return FirstComputedRow(grid) + 2;
}
inline constexpr int GridRows(TrialGrid grid) {
  return MoistureRow(grid) + 1;
}

inline constexpr int kPlasticRows = GridRows(TrialGrid::kPlastic);
inline constexpr int kLiquidRows = GridRows(TrialGrid::kLiquid);

// Whether a row is computed (shown grey, not entered).
inline constexpr bool IsComputedRow(TrialGrid grid, int row) {
  return row >= FirstComputedRow(grid) && row < GridRows(grid);
}
// Every row but the tare identifier holds a number.
inline constexpr bool IsNumericRow(int row) {
  return row != kTareRow;
}

// A new document's grid: the row titles and empty trial cells.
Grid NewTrialGrid(TrialGrid grid);

// The columns of either grid hold a tare identifier above numbers, so no
// column as a whole is numeric: the numbers are by row (IsNumericRow).
inline GridColumns TrialGridColumns() {
  std::vector<bool> rows;
  for (int row = 0; row < kLiquidRows; ++row)
    rows.push_back(IsNumericRow(row));
  return GridColumns::NumericRows(std::move(rows));
}

// The cell as a number, or nothing when it is empty or not a number.
std::optional<double> CellNumber(const Grid& grid, int col, int row);

}  // namespace qx::atterberg

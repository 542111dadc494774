// The grids of the Hydrometer page. Each keeps its titles where the page
// shows them: the readings, temperature correction, sieve and
// limits grids in row 0 (data from row 1), the hygroscopic and
// specified sieves grids in column 0 (values from column 1, rows from 0).
#pragma once

#include "core/base/grid.h"
#include "core/base/grid_columns.h"

namespace qx::hydrometer {

// Readings grid: three entered columns, then the computed ones.
inline constexpr int kElapsedCol = 0;
inline constexpr int kTempCol = 1;
inline constexpr int kReadingCol = 2;
inline constexpr int kCorrectionCol = 3;
inline constexpr int kCorrectedCol = 4;
inline constexpr int kKCol = 5;
inline constexpr int kLCol = 6;
inline constexpr int kDiameterCol = 7;
inline constexpr int kFinerCol = 8;
inline constexpr int kReadingsCols = 9;
// A new page before any intervals file is read.
inline constexpr int kDesignReadingsRows = 11;

inline constexpr bool IsComputedReadingsCol(int col) {
  return col >= kCorrectionCol && col < kReadingsCols;
}

// Temperature correction table: °C and the correction added at it.
inline constexpr int kTemperatureCol = 0;
inline constexpr int kTemperatureCorrectionCol = 1;

// Hygroscopic grid rows (values in column 1).
inline constexpr int kAirDryRow = 0;
inline constexpr int kOvenDryRow = 1;
inline constexpr int kHygroTareRow = 2;
inline constexpr int kFactorRow = 3;
inline constexpr int kCorrectedWeightRow = 4;
inline constexpr int kHygroRows = 5;
inline constexpr int kValueCol = 1;

// Specified sieves grid rows (one sieve in each of columns 1 and 2).
inline constexpr int kSieveNameRow = 0;
inline constexpr int kDrySoilTareRow = 1;
inline constexpr int kSieveTareRow = 2;
inline constexpr int kDrySoilRow = 3;
inline constexpr int kSievePassingRow = 4;
inline constexpr int kSpecifiedRows = 5;
inline constexpr int kFirstSieveCol = 1;
inline constexpr int kSecondSieveCol = 2;

// The sieve grid and the limits grid: titles and 24 data rows,
// three columns; their row count never changes.
inline constexpr int kFixedGridRows = 25;
inline constexpr int kFixedGridCols = 3;
inline constexpr int kSpecLoCol = 1;
inline constexpr int kSpecHiCol = 2;

Grid NewReadingsGrid(int data_rows = kDesignReadingsRows);
// The built-in rows 15 ... 30 °C.
Grid NewTemperatureGrid();
// Titles and one empty row.
Grid EmptyTemperatureGrid();
Grid NewHygroscopicGrid();
Grid NewSpecifiedSievesGrid();
Grid NewHydrometerSieveGrid();
Grid NewSpecificationsGrid();

// Which cells hold numbers, for the page's not-a-number marks.
inline GridColumns ReadingsColumns() {
  return GridColumns::AllNumeric(kReadingsCols);
}
inline GridColumns TemperatureColumns() {
  return GridColumns::AllNumeric(2);
}
GridColumns HygroscopicColumns();
GridColumns SpecifiedSievesColumns();  // every row but the sieve's name
inline GridColumns FixedGridColumns() {
  return GridColumns::AllNumeric(kFixedGridCols);
}

// The "+" and "-" of the sieve and limits panels, which keep the
// grid's row count. Insert moves `row` and every row below it down by one
// and empties `row`; it refuses (false) when the last row holds anything,
// as that row would be lost. Delete moves the rows below `row` up by one and
// empties the last. Rows outside the data rows change nothing.
bool InsertFixedRow(Grid& grid, int row);
void DeleteFixedRow(Grid& grid, int row);

}  // namespace qx::hydrometer

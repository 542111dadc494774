/*
 * Builds the Hydrometer page's grids with their titles already in place, and shifts rows inside
 * the fixed-size sieve and limits grids. TitledGrid writes titles across row 0, and RowTitledGrid
 * writes them down column 0. The temperature table is filled from the built-in pairs below. Insert
 * and delete copy whole rows with Row and SetRow, so the grid's row count never changes.
 */
#include "kinds/hydrometer/hydrometer_grids.h"

#include <array>
#include <utility>

#include "core/files/grid_block.h"

namespace qx::hydrometer {
namespace {

// There is one column per title, and `rows` includes the title row.
Grid TitledGrid(std::initializer_list<const char*> titles, int rows) {
  Grid grid(static_cast<int>(titles.size()), rows);
  int col = 0;
  for (const char* title : titles)
    grid.SetCell(col++, 0, title);
  return grid;
}

Grid RowTitledGrid(std::initializer_list<const char*> titles, int cols) {
  Grid grid(cols, static_cast<int>(titles.size()));
  int row = 0;
  for (const char* title : titles)
    grid.SetCell(0, row++, title);
  return grid;
}

// Each pair is written as text into its own row, starting at row 1, by NewTemperatureGrid. With
// sixteen pairs, the new table has 17 rows.
constexpr std::array<std::pair<const char*, const char*>, 16> kBuiltInCorrections = {{
    {"15", "-1.1"},
    {"16", "-0.9"},
    {"17", "-0.7"},
    {"18", "-0.5"},
    {"19", "-0.3"},
    {"20", "0"},
    {"21", "0.2"},
    {"22", "0.4"},
    {"23", "0.7"},
    {"24", "1"},
    {"25", "1.3"},
    {"26", "1.65"},
    {"27", "2"},
    {"28", "2.5"},
    {"29", "3.05"},
    {"30", "3.8"},
}};

// Row 0 holds the titles, so only rows 1 to RowCount() - 1 count as data rows. In a 25-row grid,
// that is rows 1 to 24.
bool IsFixedDataRow(const Grid& grid, int row) {
  return row >= 1 && row < grid.RowCount();
}

}  // namespace

Grid NewReadingsGrid(int data_rows) {
  // A `data_rows` below 1 becomes 1. For example, 0 gives a two-row grid: the titles and one empty
  // row.
  return TitledGrid({" Elapsed", " Temp.", " Reading", " Correction", " Corr.Rdng.", "     K",
                     "     L", " Dia.(mm)", " % Finer"},
                    1 + (data_rows < 1 ? 1 : data_rows));
}

Grid EmptyTemperatureGrid() {
  return TitledGrid({"°C", "Correction"}, 2);
}

Grid NewTemperatureGrid() {
  Grid grid = EmptyTemperatureGrid();
  // EmptyTemperatureGrid has 2 rows, which this grows to 1 + 16 = 17 before the pairs are written.
  grid.SetRowCount(1 + static_cast<int>(kBuiltInCorrections.size()));
  int row = 1;
  for (const auto& [temperature, correction] : kBuiltInCorrections) {
    grid.SetCell(kTemperatureCol, row, temperature);
    grid.SetCell(kTemperatureCorrectionCol, row, correction);
    ++row;
  }
  return grid;
}

Grid NewHygroscopicGrid() {
  return RowTitledGrid({"Wt. Air Dry + Tare", "Wt. Oven Dry + Tare", "Wt. of Tare",
                        "Correction Factor", "Corrected Weight"},
                       2);
}

Grid NewSpecifiedSievesGrid() {
  return RowTitledGrid({"Sieve No./Size", "Wt. Dry Soil + Tare", "Wt. of Tare", "Wt. of Dry Soil",
                        "Percent Passing"},
                       3);
}

Grid NewHydrometerSieveGrid() {
  return TitledGrid({"Size", "Retained", "%Passing"}, kFixedGridRows);
}

Grid NewSpecificationsGrid() {
  return TitledGrid({"Size", "Spec Lo", "Spec Hi"}, kFixedGridRows);
}

GridColumns HygroscopicColumns() {
  return GridColumns::NumericRows(std::vector<bool>(kHygroRows, true));
}

GridColumns SpecifiedSievesColumns() {
  std::vector<bool> rows(kSpecifiedRows, true);
  rows[kSieveNameRow] = false;
  return GridColumns::NumericRows(std::move(rows));
}

bool InsertFixedRow(Grid& grid, int row) {
  if (!IsFixedDataRow(grid, row)) return false;
  // If the last row holds anything, it would be pushed off the grid, so the insert is refused.
  if (RowHasContent(grid, grid.LastRow())) return false;
  // The copy runs bottom-up so that no row is overwritten before it is copied. Inserting at row 3
  // of 25 gives row 24 the old row 23, and so on down to row 4 taking row 3; row 3 is then
  // emptied.
  for (int r = grid.LastRow(); r > row; --r)
    grid.SetRow(r, grid.Row(r - 1));
  grid.SetRow(row, std::vector<std::string>(grid.ColCount()));
  return true;
}

void DeleteFixedRow(Grid& grid, int row) {
  if (!IsFixedDataRow(grid, row)) return;
  // This copy runs top-down for the same reason: each row takes the row below it before that row
  // is itself overwritten.
  for (int r = row; r < grid.LastRow(); ++r)
    grid.SetRow(r, grid.Row(r + 1));
  grid.SetRow(grid.LastRow(), std::vector<std::string>(grid.ColCount()));
}

}  // namespace qx::hydrometer

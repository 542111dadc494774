// The Proctor page's two grids. The points grid has the row labels in
// column 0 and one compaction point per column 1-6; rows 1-12 are fixed
// quantities, some typed and some computed. The details grid is a label and
// a value per row, both typed.
#pragma once

#include <array>
#include <string>

#include "core/base/grid.h"
#include "core/base/grid_columns.h"

namespace qx::proctor {

inline constexpr int kLabelCol = 0;
inline constexpr int kFirstPoint = 1;
inline constexpr int kLastPoint = 6;
inline constexpr int kPointsCols = 7;
inline constexpr int kPointsRows = 13;

// Rows of the points grid.
inline constexpr int kWetMouldRow = 1;    // typed: wet soil + mould
inline constexpr int kMouldRow = 2;       // typed: mould
inline constexpr int kVolumeRow = 3;      // typed: mould volume
inline constexpr int kWetMassRow = 4;     // computed
inline constexpr int kWetDensityRow = 5;  // computed
inline constexpr int kDryDensityRow = 6;  // computed
inline constexpr int kWetTareRow = 7;     // typed: wet soil + tare
inline constexpr int kDryTareRow = 8;     // typed: dry soil + tare
inline constexpr int kTareRow = 9;        // typed: tare
inline constexpr int kWaterRow = 10;      // computed
inline constexpr int kDryMassRow = 11;    // computed
inline constexpr int kMoistureRow = 12;   // computed

inline constexpr std::array kComputedRows = {kWetMassRow, kWetDensityRow, kDryDensityRow,
                                             kWaterRow,   kDryMassRow,    kMoistureRow};

inline bool IsComputedRow(int row) {
  for (int computed : kComputedRows) {
    if (computed == row) return true;
  }
  return false;
}

// Rows of the details grid (column 0 label, column 1 value).
inline constexpr int kDetailsLabelCol = 0;
inline constexpr int kDetailsValueCol = 1;
inline constexpr int kDetailsCols = 2;
inline constexpr int kDetailsRows = 13;
inline constexpr int kRammerRow = 1;
inline constexpr int kPreparationRow = 2;
inline constexpr int kMethodRow = 3;
inline constexpr int kLiquidLimitRow = 4;
inline constexpr int kPlasticityRow = 5;
inline constexpr int kElevationRow = 6;
inline constexpr int kRetained5Row = 7;
inline constexpr int kRetained10Row = 8;
inline constexpr int kRetained20Row = 9;
inline constexpr int kUscsRow = 10;
inline constexpr int kAashtoRow = 11;
inline constexpr int kOwnDetailRow = 12;  // label and value both typed

inline constexpr const char* kDefaultSpecificGravity = "2.60";

// The points grid's row labels for the two unit switches: rows 5 and 6
// follow the output switch, the other unit-bearing rows the input switch
// (metric masses in grams, volume in litres).
std::string PointsRowLabel(int row, bool input_metric, bool output_metric);
void RelabelPointsGrid(Grid& points, bool input_metric, bool output_metric);

// A new document's grids: labels only.
Grid NewPointsGrid(bool input_metric, bool output_metric);
Grid NewDetailsGrid();

// Empties the points (columns 1-6); the labels stay.
void ClearPoints(Grid& points);
// Rewrites the labels of rows 1-11 and empties every value and row 12's label.
void ResetDetailsGrid(Grid& details);

// Columns 1-6 of the points grid hold numbers; the details are free text.
inline GridColumns PointsGridColumns() {
  return GridColumns({false, true, true, true, true, true, true});
}
inline GridColumns DetailsGridColumns() {
  return GridColumns({false, false});
}

// Entering an empty mould mass or mould volume of a point after the first
// takes the value of the point to its left (one mould serves all points).
// Returns whether the cell was filled.
bool CopyMouldFromLeft(Grid& points, int col, int row);

}  // namespace qx::proctor

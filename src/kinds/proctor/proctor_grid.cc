/*
 * Builds and resets the Proctor page's two grids from fixed label tables and labels the points
 * rows with units chosen by the two metric switches. PointsRowLabel joins a row's quantity with
 * the text from UnitText. RelabelPointsGrid writes those labels into column 0, and the New
 * functions start grids that hold only labels. CopyMouldFromLeft carries a mould mass or volume
 * across to a later point.
 */
#include "kinds/proctor/proctor_grid.h"

namespace qx::proctor {
namespace {

// Indexed by details row. Rows 0 and 12 are empty, so a reset leaves the own detail label blank.
constexpr std::array<const char*, kDetailsRows> kDetailLabels = {
    "",
    "Rammer Type",
    "Preparation",
    "Method",
    "Liquid Limit",
    "Plasticity Index",
    "Elevation/Depth",
    "% Retained 5mm Screen",
    "% Retained 10mm Screen",
    "% Retained 20mm Screen",
    "Classification USCS",
    "Classification AASHTO",
    "",
};

// The quantity, and the unit kind it carries.
enum class Unit { kMass, kVolume, kDensity, kPercent };

struct RowName {
  const char* quantity;
  Unit unit;
};

// Indexed by points row; row 0 is padding and never gives a label.
constexpr std::array<RowName, kPointsRows> kRowNames = {{
    {"", Unit::kPercent},
    {"Wt. of Wet + Mould", Unit::kMass},
    {"Wt. of Mould", Unit::kMass},
    {"Volume of Mould", Unit::kVolume},
    {"Wt. of Wet", Unit::kMass},
    {"Wet Density", Unit::kDensity},
    {"Dry Density", Unit::kDensity},
    {"Wt. of Wet + Tare", Unit::kMass},
    {"Wt. of Dry + Tare", Unit::kMass},
    {"Wt. of Tare", Unit::kMass},
    {"Wt. of Water", Unit::kMass},
    {"Wt. of Dry", Unit::kMass},
    {"Moisture Content", Unit::kPercent},
}};

// Metric masses are in grams: with the volume in litres, g/L is kg/m³, the
// density unit the calculation gives without a factor.
const char* UnitText(Unit unit, bool input_metric, bool output_metric) {
  switch (unit) {
    case Unit::kMass:
      return input_metric ? "(g)" : "(lbs.)";
    case Unit::kVolume:
      return input_metric ? "(litre)" : "(ft³)";
    case Unit::kDensity:
      return output_metric ? "(kg/m³)" : "(pcf)";
    case Unit::kPercent:
      break;
  }
  return "(%)";
}

}  // namespace

std::string PointsRowLabel(int row, bool input_metric, bool output_metric) {
  // Row 0 and rows out of range give an empty label.
  if (row < 1 || row >= kPointsRows) return {};
  const RowName& name = kRowNames[static_cast<std::size_t>(row)];
  // E.g. row 6 with output metric gives "Dry Density (kg/m³)"; row 2 with input not metric gives
  // "Wt. of Mould (lbs.)".
  return std::string(name.quantity) + " " + UnitText(name.unit, input_metric, output_metric);
}

void RelabelPointsGrid(Grid& points, bool input_metric, bool output_metric) {
  for (int row = 1; row < kPointsRows; ++row) {
    points.SetCell(kLabelCol, row, PointsRowLabel(row, input_metric, output_metric));
  }
}

Grid NewPointsGrid(bool input_metric, bool output_metric) {
  Grid points(kPointsCols, kPointsRows);
  RelabelPointsGrid(points, input_metric, output_metric);
  return points;
}

Grid NewDetailsGrid() {
  Grid details(kDetailsCols, kDetailsRows);
  ResetDetailsGrid(details);
  return details;
}

void ClearPoints(Grid& points) {
  // Row 0 is cleared too; only column 0 keeps its text.
  for (int row = 0; row < points.RowCount(); ++row) {
    for (int col = kFirstPoint; col < points.ColCount(); ++col) {
      points.SetCell(col, row, "");
    }
  }
}

void ResetDetailsGrid(Grid& details) {
  for (int row = 1; row < details.RowCount(); ++row) {
    // The guard keeps the table index in range: rows past kDetailLabels only lose their value.
    if (row < kDetailsRows) {
      details.SetCell(kDetailsLabelCol, row, kDetailLabels[static_cast<std::size_t>(row)]);
    }
    details.SetCell(kDetailsValueCol, row, "");
  }
}

bool CopyMouldFromLeft(Grid& points, int col, int row) {
  if (row != kMouldRow && row != kVolumeRow) return false;
  // Column 1 has no point to its left. E.g. an empty column 3, row 2 takes column 2's mould mass.
  if (col <= kFirstPoint || col > kLastPoint || !points.IsEmpty(col, row)) return false;
  points.SetCell(col, row, points.Cell(col - 1, row));
  return true;
}

}  // namespace qx::proctor

// The Concrete page's cylinder grid: column headings in row 0 and one
// cylinder per row 1-10. Columns 8 ("Area") and 9 ("Strength") are computed;
// the others are typed.
#pragma once

#include <array>
#include <string>

#include "core/base/grid.h"
#include "core/base/grid_columns.h"

namespace qx::concrete {

inline constexpr int kCylinderCols = 11;
inline constexpr int kCylinderRows = 11;
inline constexpr int kFirstCylinder = 1;
inline constexpr int kLastCylinder = 10;

inline constexpr int kSpecimenCol = 0;
inline constexpr int kTestedByCol = 1;
inline constexpr int kTestDateCol = 2;
inline constexpr int kAgeCol = 3;
inline constexpr int kDiameterCol = 4;
inline constexpr int kMassCol = 5;
inline constexpr int kLengthCol = 6;
inline constexpr int kMaxLoadCol = 7;
inline constexpr int kAreaCol = 8;
inline constexpr int kStrengthCol = 9;
inline constexpr int kFractureTypeCol = 10;

inline bool IsComputedCol(int col) {
  return col == kAreaCol || col == kStrengthCol;
}

// The headings the grid shows until options are read.
inline const std::array<std::string, kCylinderCols>& BuiltInHeadings() {
  static const std::array<std::string, kCylinderCols> headings = {
      "Specimen", "Tested By", "Test Date", "Age at Test", "Diameter",  "Mass",
      "Length",   "Max. Load", "Area",      "Strength",    "Frac. Type"};
  return headings;
}

Grid NewCylinderGrid();
// Row 0 takes `headings`; the cylinders stay.
void SetHeadings(Grid& grid, const std::array<std::string, kCylinderCols>& headings);
// Empties every cylinder; the headings stay.
void ClearCylinders(Grid& grid);

// The columns the calculations read as numbers: age, diameter and load.
inline GridColumns CylinderGridColumns() {
  return GridColumns({false, false, false, true, true, false, false, true, false, false, false});
}

}  // namespace qx::concrete

// The per-row calculations of the density grid: the dry density from the
// wet density, the oversize corrections, and the percent of maximum with its
// compaction and moisture marks. They read and write the grid's text cells.
#pragma once

#include <array>
#include <string>

#include "core/base/grid.h"
#include "kinds/densities/density_columns.h"

namespace qx::densities {

// The unit factor F: a density of water of 1000 (metric) or 62.427960841
// (imperial).
inline constexpr double kMetricWater = 1000.0;
inline constexpr double kImperialWater = 62.427960841;

// Everything besides the row that the calculation reads.
struct DensitySetup {
  ColumnRoles roles;
  std::array<bool, kColumnCount> visible{};
  CorrectionMethod method = CorrectionMethod::kNone;
  DensityPrecision precision;
  bool metric = true;
  // Heading fields: the fall-backs for hidden per-row Proctor columns and the
  // two limits of the checks.
  std::string proctor_density;
  std::string optimum_moisture;
  std::string compaction_required;
  std::string moisture_tolerance;

  bool Visible(int col) const { return col >= 0 && col < kColumnCount && visible[col]; }
};

// A grid of sixteen columns titled from the layout, with one empty row.
Grid NewDensityGrid(const LayoutTable& layout);

// The dry density of a wet density and a moisture content, under the
// density mask; empty when either does not read as a number.
std::string DryDensityText(const std::string& wet, const std::string& moisture,
                           const DensitySetup& setup);

// Corrections first, then the percent of maximum. A step whose cells do not
// read as numbers empties its target cell; the other steps still run. The
// dry density is recomputed only while the wet-density column is visible
// and its cell holds a number, so typed dry densities survive an empty wet
// column.
void RecalculateRow(Grid& grid, int row, const DensitySetup& setup);
void RecalculateAll(Grid& grid, const DensitySetup& setup);

}  // namespace qx::densities

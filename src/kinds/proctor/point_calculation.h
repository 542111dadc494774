// The per-point calculation of the points grid: wet mass, wet density,
// water, dry mass, moisture content and dry density from the typed masses
// and the mould volume. The typed cells are never rewritten: a mould of
// 0.944 L stays 0.944 whatever the volume precision, and every step works
// on the typed numbers and the unrounded results before it. The precisions
// only format the computed cells.
#pragma once

#include <string>
#include <vector>

#include "core/base/grid.h"
#include "core/workspace/settings.h"

namespace qx::proctor {

// The density of water in kg/m³ and in pcf: the factor between a mass per
// volume and a density in the output unit.
inline constexpr double kWaterKgPerM3 = 1000.0;
inline constexpr double kWaterPcf = 62.427960841;

inline double WaterDensity(bool metric) {
  return metric ? kWaterKgPerM3 : kWaterPcf;
}

// Recalculates point column `col` (1-6). A typed cell that does not read is
// kept as typed, is not taken as 0, and is named in the returned problems
// ("Point 2, Wt. of Mould (g) "abc" is not a number."). A result is
// computed only when every value it needs is present: a point without its
// wet mass gets no densities, and so no place on the curve.
std::vector<std::string> RecalculatePoint(Grid& points, int col, const ProctorPrecision& precision);

// Every point column, 1 to 6; the problems of all of them.
std::vector<std::string> RecalculatePoints(Grid& points, const ProctorPrecision& precision);

}  // namespace qx::proctor

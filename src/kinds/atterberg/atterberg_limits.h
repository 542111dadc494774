// The Atterberg calculations on plain grids: each trial's moisture content,
// the plastic limit, the liquid limit (flow line or one point), the
// plasticity index and the USCS group symbol.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/grid.h"
#include "kinds/atterberg/atterberg_grid.h"
#include "numeric/straight_line.h"

namespace qx::atterberg {

// The liquid limit is read at this number of blows.
inline constexpr double kStandardBlows = 25.0;
// The one-point method: LL = w × (N / 25) ^ 0.121.
inline constexpr double kOnePointExponent = 0.121;

// Recomputes Wt. of Moisture ("0.00"), Wt. of Dry Soil ("0.00") and Moisture
// Content % ("0.0") of one trial column. The computed cells are emptied first;
// a weighing that is not a number stops the column there, and a dry mass of
// 0 leaves the moisture content empty. The moisture content is taken from
// the two rounded texts, as shown. A column outside 1-4 is left alone.
void RecalculateColumn(Grid& grid, TrialGrid which, int col);

// The average moisture content of plastic limit trials 1-3, as a whole
// number; empty when no trial has one. The natural moisture column is left out.
std::string PlasticLimit(const Grid& plastic);

struct LiquidLimit {
  std::string value;   // a whole number, or empty
  std::string method;  // "Method A", "Method B" or empty
};

// The liquid limit from the trials whose number of blows (above 0: the flow
// chart takes its logarithm) and moisture content both read as numbers.
// Two or more such trials: the least-squares line of moisture on blows, read
// at 25 blows ("Method A"); trials that give no line (all at one number of
// blows) leave the limit empty. Fewer: the one-point method on trial 1
// ("Method B"), empty when trial 1 has no such values.
LiquidLimit ComputeLiquidLimit(const Grid& liquid);

// The points of a liquid limit grid that take part in the flow line:
// (blows, moisture content) of each trial as above, in column order.
struct FlowPoint {
  double blows = 0;
  double moisture = 0;
};
std::optional<FlowPoint> TrialPoint(const Grid& liquid, int col);

// The points of all trials, in column order.
std::vector<FlowPoint> FlowPoints(const Grid& liquid);

// The least-squares line of moisture content on blows through the trials,
// or nothing when fewer than two trials have distinct blow counts. Counts
// that differ only by rounding noise (a relative 1e-9) count as one: the
// line through them would be pure noise.
std::optional<numeric::StraightLine> FlowLine(const Grid& liquid);

// LL − PL from the two boxes, as whole numbers. Nothing (non-plastic, shown
// "NP") when either box does not hold a whole number, or when the plastic
// limit is not below the liquid limit.
std::optional<long long> PlasticityIndex(std::string_view liquid_limit,
                                         std::string_view plastic_limit);
// The plasticity index as shown: the number, or "NP".
std::string PlasticityIndexText(std::string_view liquid_limit, std::string_view plastic_limit);

// The USCS group symbol of a point (LL, PI), judged against the A-line
// PI = 0.75 × (LL − 20); a point on the A-line counts as below it.
std::string Classify(double liquid_limit, double plasticity_index);

// The sample's point on the plasticity charts, (LL, PI); nothing for a
// non-plastic soil, which gets neither a point nor a group symbol.
struct ChartPoint {
  double liquid_limit = 0;
  double plasticity_index = 0;
};
std::optional<ChartPoint> SamplePoint(std::string_view liquid_limit,
                                      std::string_view plastic_limit);
// Classify of the sample point, or empty for a non-plastic soil.
std::string GroupSymbol(std::string_view liquid_limit, std::string_view plastic_limit);

}  // namespace qx::atterberg

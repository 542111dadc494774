// The compaction curve: the points that take part, sorted by moisture, the
// natural cubic spline through them with its maximum dry density and
// optimum moisture, the chart's axis range, the zero-air-voids line and the
// oversize correction table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/grid.h"
#include "core/base/result.h"
#include "numeric/spline.h"

namespace qx::proctor {

struct ProctorCurve {
  numeric::tSpline spline;  // the curve points in ascending moisture
  // Point columns: the curve points in ascending moisture, then the other
  // columns in column order (the order of the report's points table).
  std::vector<int> order;
  int curve_points = 0;
  double max_dry_density = 0;   // 0 with fewer than two curve points
  double optimum_moisture = 0;  // 0 with fewer than two curve points
  // Cells of rows 6 and 12 that do not read as numbers; such a point is not
  // on the curve.
  std::vector<std::string> problems;
  // Why the points have no curve although there are two or more (two of
  // one moisture); empty otherwise. The points themselves are still held.
  std::string fit_problem;
};

// A point column takes part when its moisture (row 12) and dry density (row
// 6) are both numbers other than 0. Two points of one moisture have no curve
// between them: the curve is left out and fit_problem names them.
ProctorCurve FitProctorCurve(const Grid& points);

// The chart's axes: whole-number limits and the number of grid intervals.
struct PlotRange {
  int x1 = 1;
  int x2 = 16;
  int x_intervals = 10;
  int y1 = 100;
  int y2 = 2000;
  int y_intervals = 10;
  friend bool operator==(const PlotRange&, const PlotRange&) = default;
};

// The range chosen from the curve: moisture from the first point to 5 %
// beyond the last, density from just below the lowest point to just above
// the top (on multiples of 10 for metric-sized densities). Nothing without
// curve points.
std::optional<PlotRange> AutomaticRange(const ProctorCurve& curve);

// The six typed fields, X 1, X 2, X Intervals, Y 1, Y 2, Y Intervals; a
// field that is not a whole number takes its default.
PlotRange ManualRange(const std::array<std::string, 6>& fields);
std::array<std::string, 6> RangeFields(const PlotRange& range);

// The largest whole number an axis limit takes, and the most grid intervals
// an axis is drawn with (each is a labelled line).
inline constexpr int kRangeLimit = 1'000'000;
inline constexpr int kMaxIntervals = 200;

// A range the chart can be drawn on: each axis spans more than nothing and
// has at least one interval and at most kMaxIntervals. The Error says what
// to change.
Status CheckRange(const PlotRange& range);

// The zero-air-voids line: the dry density at full saturation, in the output
// unit, drawn straight from its formula at kZeroAirVoidsSteps even steps from
// x1 to x2 (both included), so that any range, however wide, gets a smooth
// line. Nothing unless the specific gravity is above 0 and x2 > x1.
inline constexpr int kZeroAirVoidsSteps = 200;
double ZeroAirVoidsDensity(double moisture, double specific_gravity, bool output_metric);
std::vector<std::array<double, 2>> ZeroAirVoids(const PlotRange& range, double specific_gravity,
                                                bool output_metric);

// The oversize moisture taken for the retained stone, in percent.
inline constexpr double kOversizeMoisture = 1.5;

struct OversizeLine {
  int percent = 0;  // oversize retained
  double optimum_moisture = 0;
  double max_dry_density = 0;
  friend bool operator==(const OversizeLine&, const OversizeLine&) = default;
};

// The results corrected for 0, 10, ... 50 % oversize of the given specific
// gravity; the line for 0 % repeats the uncorrected results.
std::vector<OversizeLine> OversizeTable(double optimum_moisture, double max_dry_density,
                                        double specific_gravity, bool output_metric);

}  // namespace qx::proctor

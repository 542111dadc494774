/*
 * Builds the compaction curve and its plot settings from the points grid. FitProctorCurve reads
 * each column's moisture and dry density, sorts usable points by moisture, feeds them to the
 * spline and fits it; only a clean fit sets the maximum dry density and optimum moisture.
 * AutomaticRange derives axis limits and intervals from the spline's data. ManualRange and
 * RangeFields convert between the six typed fields and a PlotRange, and CheckRange validates one.
 * The zero air voids line and the oversize table are computed from a range or fitted results, the
 * specific gravity and the output unit.
 */
#include "kinds/proctor/proctor_curve.h"

#include <algorithm>
#include <cmath>

#include "core/base/number_format.h"
#include "kinds/proctor/point_calculation.h"
#include "kinds/proctor/proctor_grid.h"

namespace qx::proctor {
namespace {

struct CurvePoint {
  int col;
  double moisture;
  double dry_density;
};

// The cell's number; a cell that is neither empty nor a number is named.
std::optional<double> Read(const Grid& points, int col, int row,
                           std::vector<std::string>& problems) {
  const std::string& text = points.Cell(col, row);
  const auto number = ParseNumber(text);
  // Empty or all-space text is simply absent; only other unreadable text is reported.
  if (!number && text.find_first_not_of(' ') != std::string::npos) {
    problems.push_back("Point " + std::to_string(col) + ", " + points.Cell(kLabelCol, row) + " \"" +
                       text + "\" is not a number; the point is not on the curve.");
  }
  return number;
}

// Axis limits as whole numbers, kept within what a typed range may hold, so
// that a wild point (a stored 1e30) gives a range that is refused, not an
// integer overflow.
int FloorToInt(double value) {
  if (!(value > -kRangeLimit)) return -kRangeLimit;  // NaN too
  if (value > kRangeLimit) return kRangeLimit;
  return static_cast<int>(std::floor(value));
}

}  // namespace

ProctorCurve FitProctorCurve(const Grid& points) {
  ProctorCurve curve;
  std::vector<CurvePoint> found;
  std::vector<int> others;
  for (int col = kFirstPoint; col <= kLastPoint; ++col) {
    const auto moisture = Read(points, col, kMoistureRow, curve.problems);
    const auto dry = Read(points, col, kDryDensityRow, curve.problems);
    // A zero moisture or zero dry density counts as missing, so that column goes to the unplotted
    // list.
    if (moisture && dry && *moisture != 0 && *dry != 0) {
      found.push_back({col, *moisture, *dry});
    } else {
      others.push_back(col);
    }
  }
  // The stable sort keeps points of equal moisture in column order, so the message below names
  // them lowest column first.
  std::stable_sort(found.begin(), found.end(), [](const CurvePoint& a, const CurvePoint& b) {
    return a.moisture < b.moisture;
  });
  for (const CurvePoint& point : found) {
    // More points than the spline holds are refused; those held still show.
    if (Status added = curve.spline.additem(point.moisture, point.dry_density); !added.ok()) {
      curve.fit_problem = added.error().message;
      others.push_back(point.col);
      continue;
    }
    curve.order.push_back(point.col);
  }
  // The order lists fitted columns by rising moisture, then columns that are unusable or were
  // refused.
  curve.order.insert(curve.order.end(), others.begin(), others.end());
  curve.curve_points = curve.spline.numdata();
  // After the sort, equal moistures sit next to each other, so one pass over neighbours finds any
  // pair.
  for (int i = 1; i < curve.curve_points; ++i) {
    if (found[static_cast<std::size_t>(i)].moisture ==
        found[static_cast<std::size_t>(i - 1)].moisture) {
      curve.fit_problem = "Points " + std::to_string(found[static_cast<std::size_t>(i - 1)].col) +
                          " and " + std::to_string(found[static_cast<std::size_t>(i)].col) +
                          " have the same moisture content; a curve cannot pass through both.";
      return curve;
    }
  }
  // A refused point also prevents the fit, though the points already held remain for the plot.
  if (!curve.fit_problem.empty()) return curve;
  if (Status fitted = curve.spline.SPLINE(); !fitted.ok()) {
    curve.fit_problem = fitted.error().message;
    return curve;
  }
  // These two are set only after a successful fit.
  curve.max_dry_density = curve.spline.getmaxy();
  curve.optimum_moisture = curve.spline.getoptx();
  return curve;
}

std::optional<PlotRange> AutomaticRange(const ProctorCurve& curve) {
  const numeric::tSpline& spline = curve.spline;
  const int n = spline.numdata();
  if (n == 0) return std::nullopt;
  // Starting from the curve's top keeps the peak inside the range even when it lies above every
  // measured point; the spline's data is indexed from 1.
  double highest = curve.max_dry_density;
  for (int i = 1; i <= n; ++i) {
    highest = std::max(highest, spline.y(i));
  }
  PlotRange range;
  range.x1 = FloorToInt(spline.x(1));
  // For example, a driest point at 8.2 gives x1 = 8, and a wettest point at 18.4 gives
  // floor(19.32) + 1 = 20.
  range.x2 = FloorToInt(1.05 * spline.x(n)) + 1;
  // The top of the curve, or the highest point where there is no curve (a
  // single point), so that every point lies inside.
  range.y2 = FloorToInt(1.005 * highest) + 1;
  range.y1 = FloorToInt(0.995 * spline.lowestY().value_or(highest));
  // Metric-sized densities get limits on multiples of 10; pcf-sized ones
  // are left as they are.
  while (range.y2 > 200 && range.y2 % 10 != 0)
    ++range.y2;
  // For example, a top of 2069.5 gives y2 = 2080, and a lowest point of 1720 gives floor(1711.4) =
  // 1711, which is lowered to 1710.
  while (range.y2 > 200 && range.y1 % 10 != 0)
    --range.y1;
  // There is one x interval per whole moisture unit.
  range.x_intervals = range.x2 - range.x1;
  const int span = range.y2 - range.y1;
  range.y_intervals = span / 500;
  // The first divisor that gives fewer than 20 intervals is used: a span of 370 gives 370, 74 and
  // 37, then 18 at divisor 20.
  for (int divisor : {1, 5, 10, 20, 30, 40, 50, 100, 200, 500}) {
    if (span / divisor < 20) {
      range.y_intervals = span / divisor;
      break;
    }
  }
  return range;
}

PlotRange ManualRange(const std::array<std::string, 6>& fields) {
  const PlotRange defaults;
  const auto field = [&](std::size_t i, int fallback) {
    const auto value = ParseInteger(fields[i]);
    // Each field falls back to its own default on its own when it does not read or lies outside
    // ±kRangeLimit.
    if (!value || *value < -kRangeLimit || *value > kRangeLimit) return fallback;
    return static_cast<int>(*value);
  };
  return {field(0, defaults.x1), field(1, defaults.x2), field(2, defaults.x_intervals),
          field(3, defaults.y1), field(4, defaults.y2), field(5, defaults.y_intervals)};
}

std::array<std::string, 6> RangeFields(const PlotRange& range) {
  return {std::to_string(range.x1), std::to_string(range.x2), std::to_string(range.x_intervals),
          std::to_string(range.y1), std::to_string(range.y2), std::to_string(range.y_intervals)};
}

Status CheckRange(const PlotRange& range) {
  // The checks run in this order and return the first failure.
  if (range.x2 <= range.x1) return Error{"X 2 must be greater than X 1."};
  if (range.y2 <= range.y1) return Error{"Y 2 must be greater than Y 1."};
  if (range.x_intervals < 1) return Error{"X Intervals must be at least 1."};
  if (range.y_intervals < 1) return Error{"Y Intervals must be at least 1."};
  const std::string most = std::to_string(kMaxIntervals);
  if (range.x_intervals > kMaxIntervals) return Error{"X Intervals must be at most " + most + "."};
  if (range.y_intervals > kMaxIntervals) return Error{"Y Intervals must be at most " + most + "."};
  return Status::Ok();
}

double ZeroAirVoidsDensity(double moisture, double specific_gravity, bool output_metric) {
  // For example, Gs 2.7 and 15 % moisture give 1000 / (0.3704 + 0.15), about 1921.7 in metric.
  return WaterDensity(output_metric) / (1 / specific_gravity + moisture / 100);
}

std::vector<std::array<double, 2>> ZeroAirVoids(const PlotRange& range, double specific_gravity,
                                                bool output_metric) {
  std::vector<std::array<double, 2>> line;
  if (!(specific_gravity > 0) || range.x2 <= range.x1) return line;
  // The x range is split into kZeroAirVoidsSteps equal steps, giving one more point than there are
  // steps.
  const double step = double(range.x2 - range.x1) / kZeroAirVoidsSteps;
  for (int i = 0; i <= kZeroAirVoidsSteps; ++i) {
    // The last point exactly at x2, free of the steps' rounding.
    const double m = i == kZeroAirVoidsSteps ? range.x2 : range.x1 + i * step;
    line.push_back({m, ZeroAirVoidsDensity(m, specific_gravity, output_metric)});
  }
  return line;
}

std::vector<OversizeLine> OversizeTable(double optimum_moisture, double max_dry_density,
                                        double specific_gravity, bool output_metric) {
  std::vector<OversizeLine> table;
  // k is the density of the solid particles in the output unit.
  const double k = specific_gravity * WaterDensity(output_metric);
  for (int percent = 0; percent <= 50; percent += 10) {
    const double p = percent;
    // The moisture moves linearly from the optimum toward kOversizeMoisture as the oversize
    // percent rises.
    const double moisture = (1 - p / 100) * optimum_moisture + p / 100 * kOversizeMoisture;
    // At p = 0 this reduces to the maximum dry density itself, and the density rises toward k as p
    // grows.
    const double density = 100 * k * max_dry_density / (p * max_dry_density + k * (100 - p));
    table.push_back({percent, moisture, density});
  }
  return table;
}

}  // namespace qx::proctor

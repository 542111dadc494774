#include "numeric/straight_line.h"

#include <algorithm>
#include <cmath>

namespace qx::numeric {

PointSums SumPoints(std::span<const Point> points) {
  PointSums sums;
  for (const Point& point : points) {
    ++sums.n;
    sums.x += point.x;
    sums.y += point.y;
    sums.xy += point.x * point.y;
    sums.xx += point.x * point.x;
  }
  return sums;
}

Result<StraightLine> FitStraightLine(std::span<const Point> points) {
  if (points.size() < 2) return Error{"A straight line needs at least two points."};
  const bool finite = std::all_of(points.begin(), points.end(), [](const Point& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
  });
  if (!finite) return Error{"A point of the line is not a number."};
  // Compare the x values themselves: with equal x, Sxx is a rounding residue
  // rather than exactly 0 (three times 0.3 gives 5.6e-17) and would
  // yield an enormous slope instead of no line.
  const double first_x = points.front().x;
  const bool all_same_x = std::all_of(points.begin(), points.end(),
                                      [first_x](const Point& point) { return point.x == first_x; });
  if (all_same_x) return Error{"All points have the same x value, so no line fits them."};

  const PointSums sums = SumPoints(points);
  const double n = sums.n;
  const double sxy = sums.xy - sums.x * sums.y / n;
  const double sxx = sums.xx - sums.x * sums.x / n;
  StraightLine line;
  line.slope = sxy / sxx;
  line.intercept = sums.y / n - line.slope * (sums.x / n);
  // Sxx can still vanish or turn negative by cancellation when distinct x
  // values are huge and close together.
  if (!(sxx > 0) || !std::isfinite(line.slope) || !std::isfinite(line.intercept)) {
    return Error{"The points are too close together in x for a line to be fitted."};
  }
  return line;
}

}  // namespace qx::numeric

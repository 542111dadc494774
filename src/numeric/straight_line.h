// The least-squares straight line through (x, y) points: one fit shared by the
// liquid limit's point list and the regression table.
#pragma once

#include <span>

#include "core/base/result.h"

namespace qx::numeric {

struct Point {
  double x = 0;
  double y = 0;
};

// The plain sums over a list of points.
struct PointSums {
  int n = 0;
  double x = 0;
  double y = 0;
  double xy = 0;
  double xx = 0;
};

PointSums SumPoints(std::span<const Point> points);

struct StraightLine {
  double slope = 0;
  double intercept = 0;

  double At(double x) const { return slope * x + intercept; }
};

// The line y = slope × x + intercept with slope = Sxy / Sxx, where
// Sxy = Σxy − Σx·Σy / n and Sxx = Σx² − (Σx)² / n, and intercept = ȳ − slope × x̄.
// Fails, instead of dividing by zero, with fewer than two points or when every
// point has the same x (no line has a slope there); fails too when a point or
// the line is not a finite number, so that nothing undefined reaches a result.
Result<StraightLine> FitStraightLine(std::span<const Point> points);

}  // namespace qx::numeric

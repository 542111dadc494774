// The point list of a least-squares line: the liquid limit and its flow curve
// fill one with (blows, moisture) points and read the line at a number of blows.
// Each calculation owns its list, so no list is shared between calculations.
#pragma once

#include <vector>

#include "core/base/result.h"
#include "numeric/straight_line.h"

namespace qx::numeric {

class LeastSquares {
 public:
  // Appends a point; the points keep the order they were added in.
  void AddPoint(double x, double y) { points_.push_back({x, y}); }

  const std::vector<Point>& points() const { return points_; }
  int Count() const { return static_cast<int>(points_.size()); }

  // More than one point: callers never fit a single point. Line() can still
  // fail when all the points share one x value.
  bool HasLine() const { return points_.size() > 1; }

  PointSums Sums() const { return SumPoints(points_); }

  // The least-squares line, or why there is none (see FitStraightLine).
  Result<StraightLine> Line() const { return FitStraightLine(points_); }

  // y of the least-squares line at x.
  Result<double> YAt(double x) const;

 private:
  std::vector<Point> points_;
};

}  // namespace qx::numeric

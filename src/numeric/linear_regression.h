// A self-contained table of (x, y) points that answers y for a given x, either
// from the least-squares line through all of them or by straight-line
// interpolation between neighbours (the hydrometer's calibration tables).
#pragma once

#include <vector>

#include "core/base/result.h"
#include "numeric/straight_line.h"

namespace qx::numeric {

enum class tMethod { Interpolation = 0, Regression = 1 };

class tLinRegressObj {
 public:
  // Appends a point; `table` keeps the order the points were added in.
  void addCoord(double newx, double newy) { table_.push_back({newx, newy}); }

  const std::vector<Point>& table() const { return table_; }
  int Count() const { return static_cast<int>(table_.size()); }

  double SumX() const { return SumPoints(table_).x; }
  double SumY() const { return SumPoints(table_).y; }
  double SumXY() const { return SumPoints(table_).xy; }
  double SumXX() const { return SumPoints(table_).xx; }

  // The least-squares line through the table: fails with fewer than two
  // points or when all of them share one x (see FitStraightLine).
  Result<double> Slope() const;
  Result<double> Intercept() const;

  // y at givenX.
  //
  // Regression: the least-squares line at givenX.
  //
  // Interpolation: between the two points that bracket givenX, in ascending
  // x; held at the first point's y below the table and at the last point's y
  // above it (no extrapolation). A givenX equal to a point's x gives that
  // point's y (the first such point when several share the x). A table typed
  // out of order is read in ascending x, so a user's table need not be sorted.
  // Fails on an empty table, and when givenX or a point is not a number.
  Result<double> GetY(double givenX, tMethod method) const;

 private:
  std::vector<Point> table_;
};

}  // namespace qx::numeric

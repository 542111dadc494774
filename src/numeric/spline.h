// A natural cubic spline through a few points in ascending x: fitted once, then
// evaluated, searched for its highest point and drawn (the compaction curve and
// the zero-air-voids line). All storage is fixed inside the object.
#pragma once

#include <array>
#include <cassert>
#include <optional>

#include "core/base/result.h"

namespace qx::numeric {

// One segment of the curve: a·t³ + b·t² + c·t + d with t = x − x[i].
// Evaluated term by term rather than in nested form, so that a maximum
// density rounded for the report keeps the last digit of reports already
// printed from the same points.
struct Cubic {
  double a = 0;
  double b = 0;
  double c = 0;
  double d = 0;

  double At(double t) const { return a * t * t * t + b * t * t + c * t + d; }
};

class tSpline {
 public:
  static constexpr int kCapacity = 25;
  // The range from the first to the last x is cut into this many steps; the
  // search for the top and the drawing evaluate the curve at every step
  // strictly inside the range (999 samples), not at the end points.
  static constexpr int kSteps = 1000;

  // Appends a point. Points go in ascending x; SPLINE checks that. Fails,
  // keeping the points already held, when kCapacity points are held.
  Status additem(double addx, double addy);

  // Fits the curve through the points held, then runs FindTheTop. Fewer than
  // two points form no curve: that succeeds, with getmaxy and getoptx 0.
  // Fails, leaving no curve (and getmaxy and getoptx 0), when a point is not a
  // number or when an x does not lie above the one before: two points with one
  // x have no curve between them.
  Status SPLINE();

  // Points are numbered 1 .. numdata(); segment i runs from point i to i + 1.
  int numdata() const { return numdata_; }
  double x(int i) const { return x_[Checked(i, numdata_)]; }
  double y(int i) const { return y_[Checked(i, numdata_)]; }
  bool HasCurve() const { return segments_ > 0; }
  Cubic segment(int i) const { return segment_[Checked(i, segments_)]; }

  // The highest sample of the curve and its x; both 0 when no sample lies
  // above 0 or there is no curve. Among equal maxima the lowest x wins.
  double getmaxy() const { return maxy_; }
  double getoptx() const { return optx_; }
  // The lowest sample of the curve; 0 when there is no curve.
  double bottom() const { return bottom_; }

  // The smallest y of the points (not of the curve); nothing without points.
  std::optional<double> lowestY() const;

  // The curve at givenx: left of the first point the first segment goes on,
  // right of the last point the last one. Nothing when there is no curve or
  // givenx is not a number.
  std::optional<double> gety(double givenx) const;

  // Calls visit(x, y) for each of the kSteps − 1 samples strictly between the
  // first and the last point, in ascending x. The drawing plots the first
  // point, these samples and then the last point. Nothing without a curve.
  template <typename Visit>
  void ForEachSample(Visit&& visit) const {
    if (!HasCurve()) return;
    const double step = (x_[numdata_] - x_[1]) / kSteps;
    int i = 1;
    for (int j = 1; j < kSteps; ++j) {
      const double xs = x_[1] + step * j;
      i = SegmentFrom(i, xs);
      visit(xs, segment_[i].At(xs - x_[i]));
    }
  }

 private:
  static int Checked(int i, int count) {
    assert(1 <= i && i <= count);
    (void)count;
    return i;
  }

  // The segment holding xs, searching rightwards from segment i: the last
  // segment also takes everything beyond it.
  int SegmentFrom(int i, double xs) const {
    while (i < segments_ && xs > x_[i + 1])
      ++i;
    return i;
  }

  void Clear();
  void FindTheTop();

  double maxy_ = 0;
  double optx_ = 0;
  double bottom_ = 0;
  // 1-based like the point numbers; element 0 is unused.
  std::array<double, kCapacity + 1> x_{};
  std::array<double, kCapacity + 1> y_{};
  std::array<Cubic, kCapacity + 1> segment_{};
  int numdata_ = 0;
  int segments_ = 0;
};

}  // namespace qx::numeric

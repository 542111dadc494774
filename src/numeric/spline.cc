#include "numeric/spline.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qx::numeric {
namespace {

// The equations of the interior second derivatives: row r holds its
// coefficients in columns 1 .. n and its right-hand side in column n + 1,
// all 1-based. 25 points give the largest system, 23 unknowns.
using Matrix = std::array<std::array<double, tSpline::kCapacity + 1>, tSpline::kCapacity + 1>;

// One step of the elimination: clears column `pivot` below the pivot row.
void ELIM(Matrix& t, int n, int pivot) {
  for (int r = pivot + 1; r <= n; ++r) {
    const double f = t[r][pivot] / t[pivot][pivot];
    t[r][pivot] = 0;
    for (int k = pivot + 1; k <= n + 1; ++k)
      t[r][k] -= f * t[pivot][k];
  }
}

// Gaussian elimination without pivoting, then back substitution. The system
// of a spline with rising x is strictly diagonally dominant, so no pivot is 0.
void GAUSS(Matrix& t, int nrows, std::array<double, tSpline::kCapacity + 1>& soln) {
  for (int pivot = 1; pivot < nrows; ++pivot)
    ELIM(t, nrows, pivot);
  for (int r = nrows; r >= 1; --r) {
    double sum = t[r][nrows + 1];
    for (int k = r + 1; k <= nrows; ++k)
      sum -= t[r][k] * soln[k];
    soln[r] = sum / t[r][r];
  }
}

}  // namespace

Status tSpline::additem(double addx, double addy) {
  if (numdata_ == kCapacity) {
    return Error{"A curve holds at most " + std::to_string(kCapacity) + " points."};
  }
  ++numdata_;
  x_[numdata_] = addx;
  y_[numdata_] = addy;
  // A curve fitted before no longer runs through all the points.
  Clear();
  return Status::Ok();
}

void tSpline::Clear() {
  segments_ = 0;
  segment_ = {};
  maxy_ = 0;
  optx_ = 0;
  bottom_ = 0;
}

Status tSpline::SPLINE() {
  Clear();
  const int n = numdata_;
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(x_[i]) || !std::isfinite(y_[i])) {
      return Error{"Point " + std::to_string(i) + " of the curve is not a number."};
    }
    if (i > 1 && !(x_[i] > x_[i - 1])) {
      return Error{x_[i] == x_[i - 1]
                       ? "Points " + std::to_string(i - 1) + " and " + std::to_string(i) +
                             " of the curve have the same x value."
                       : "Point " + std::to_string(i) + " of the curve lies left of point " +
                             std::to_string(i - 1) + "."};
    }
  }
  if (n < 2) return Status::Ok();

  std::array<double, kCapacity + 1> h{};
  std::array<double, kCapacity + 1> slope{};
  for (int i = 1; i < n; ++i) {
    h[i] = x_[i + 1] - x_[i];
    slope[i] = (y_[i + 1] - y_[i]) / h[i];
  }

  // Unknown j is the second derivative at point j + 1; the end points have 0.
  const int unknowns = n - 2;
  Matrix t{};
  for (int j = 1; j <= unknowns; ++j) {
    if (j > 1) t[j][j - 1] = h[j];
    t[j][j] = 2 * (h[j] + h[j + 1]);
    if (j < unknowns) t[j][j + 1] = h[j + 1];
    t[j][unknowns + 1] = 6 * (slope[j + 1] - slope[j]);
  }
  std::array<double, kCapacity + 1> s{};
  GAUSS(t, unknowns, s);

  std::array<double, kCapacity + 1> second{};
  for (int j = 1; j <= unknowns; ++j)
    second[j + 1] = s[j];

  std::array<Cubic, kCapacity + 1> fitted{};
  for (int i = 1; i < n; ++i) {
    fitted[i].a = (second[i + 1] - second[i]) / (6 * h[i]);
    fitted[i].b = second[i] / 2;
    fitted[i].c = slope[i] - h[i] * (second[i + 1] + 2 * second[i]) / 6;
    fitted[i].d = y_[i];
    const Cubic& cubic = fitted[i];
    if (!std::isfinite(cubic.a) || !std::isfinite(cubic.b) || !std::isfinite(cubic.c)) {
      return Error{"The curve through the points is out of range."};
    }
  }
  segment_ = fitted;
  segments_ = n - 1;
  FindTheTop();
  return Status::Ok();
}

void tSpline::FindTheTop() {
  maxy_ = 0;
  optx_ = 0;
  bool first = true;
  ForEachSample([&](double xs, double ys) {
    if (ys > maxy_) {
      maxy_ = ys;
      optx_ = xs;
    }
    if (first || ys < bottom_) bottom_ = ys;
    first = false;
  });
}

std::optional<double> tSpline::lowestY() const {
  if (numdata_ == 0) return std::nullopt;
  return *std::min_element(y_.begin() + 1, y_.begin() + 1 + numdata_);
}

std::optional<double> tSpline::gety(double givenx) const {
  if (!HasCurve()) return std::nullopt;
  const int i = SegmentFrom(1, givenx);
  const double value = segment_[i].At(givenx - x_[i]);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace qx::numeric

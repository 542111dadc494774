#include "numeric/linear_regression.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qx::numeric {
namespace {

bool ByX(const Point& left, const Point& right) {
  return left.x < right.x;
}

// Walks a table in ascending x to the first point whose x is not below
// `given` and interpolates between it and the point before. Since the point
// before lies strictly below `given`, the two never share an x.
double InterpolateAscending(std::span<const Point> table, double given) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Point& upper = table[i];
    if (upper.x < given) continue;
    if (i == 0 || upper.x == given) return upper.y;
    const Point& lower = table[i - 1];
    return lower.y + (given - lower.x) / (upper.x - lower.x) * (upper.y - lower.y);
  }
  return table.back().y;
}

}  // namespace

Result<double> tLinRegressObj::Slope() const {
  Result<StraightLine> line = FitStraightLine(table_);
  if (!line) return line.error();
  return line->slope;
}

Result<double> tLinRegressObj::Intercept() const {
  Result<StraightLine> line = FitStraightLine(table_);
  if (!line) return line.error();
  return line->intercept;
}

Result<double> tLinRegressObj::GetY(double givenX, tMethod method) const {
  if (!std::isfinite(givenX)) return Error{"The value to look up is not a number."};
  double y = 0;
  if (method == tMethod::Regression) {
    Result<StraightLine> line = FitStraightLine(table_);
    if (!line) return line.error();
    y = line->At(givenX);
  } else {
    if (table_.empty()) return Error{"The table has no points to interpolate between."};
    const bool finite = std::all_of(table_.begin(), table_.end(), [](const Point& point) {
      return std::isfinite(point.x) && std::isfinite(point.y);
    });
    if (!finite) return Error{"A point of the table is not a number."};
    if (std::is_sorted(table_.begin(), table_.end(), ByX)) {
      y = InterpolateAscending(table_, givenX);
    } else {
      std::vector<Point> sorted = table_;
      std::stable_sort(sorted.begin(), sorted.end(), ByX);
      y = InterpolateAscending(sorted, givenX);
    }
  }
  if (!std::isfinite(y)) return Error{"The table has no value at that x."};
  return y;
}

}  // namespace qx::numeric

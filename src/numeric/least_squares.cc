/*
 * Evaluates the fitted line at x, passing on any fitting error and rejecting a non-finite y.
 */
#include "numeric/least_squares.h"

#include <cmath>

namespace qx::numeric {

Result<double> LeastSquares::YAt(double x) const {
  Result<StraightLine> line = Line();
  if (!line) return line.error();
  const double y = line->At(x);
  if (!std::isfinite(y)) return Error{"The line has no value at that x."};
  return y;
}

}  // namespace qx::numeric

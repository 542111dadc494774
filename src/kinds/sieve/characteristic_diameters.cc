#include "kinds/sieve/characteristic_diameters.h"

#include <cmath>

#include "core/base/number_format.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {
namespace {

std::string Text(std::optional<double> value) {
  return value && std::isfinite(*value) ? FormatGeneral(*value) : std::string();
}

std::optional<double> Divide(std::optional<double> a, std::optional<double> b) {
  if (!a || !b || *b == 0) return std::nullopt;
  return *a / *b;
}

}  // namespace

std::optional<double> calcdx(const Grid& grid, double x) {
  for (int r = 2; r <= grid.LastRow(); ++r) {
    const auto upper = CellNumber(grid, kPassingCol, r - 1);
    const auto lower = CellNumber(grid, kPassingCol, r);
    if (!upper || !lower || !(*lower <= x && x <= *upper)) continue;
    const auto upper_size = CellNumber(grid, kSizeCol, r - 1);
    const auto lower_size = CellNumber(grid, kSizeCol, r);
    if (!upper_size || !lower_size) continue;
    if (*upper == *lower) return std::nullopt;
    return *lower_size + (*upper_size - *lower_size) * (x - *lower) / (*upper - *lower);
  }
  return 0.0;
}

Diameters ComputeDiameters(const Grid& grid) {
  const auto d10 = calcdx(grid, 10);
  const auto d30 = calcdx(grid, 30);
  const auto d60 = calcdx(grid, 60);
  const std::optional<double> d30_squared = d30 ? std::optional(*d30 * *d30) : std::nullopt;
  const std::optional<double> d10_d60 = d10 && d60 ? std::optional(*d10 * *d60) : std::nullopt;
  return Diameters{Text(d10), Text(d30), Text(d60), Text(Divide(d60, d10)),
                   Text(Divide(d30_squared, d10_d60))};
}

}  // namespace qx::sieve

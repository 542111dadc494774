/*
 * Wraps calculations so they yield no value instead of a non-finite one: a zero denominator or an
 * infinite or NaN result becomes nullopt, and ResultText shows that as "".
 */
#include "core/base/checked_result.h"

#include <cmath>

#include "core/base/number_format.h"

namespace qx {

std::optional<double> Finite(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> CheckedDivide(double numerator, double denominator) {
  if (denominator == 0) return std::nullopt;
  return Finite(numerator / denominator);
}

std::string ResultText(std::optional<double> value, int decimals) {
  if (!value || !std::isfinite(*value)) return "";
  return FormatDecimals(*value, decimals);
}

}  // namespace qx

// Results of the kinds' calculations that may fail in their arithmetic: a
// division by zero, or a value that is not finite, leaves the result empty
// (the cell shows nothing) instead of a meaningless number.
#pragma once

#include <optional>
#include <string>

namespace qx {

// The value, or nothing when it is not finite.
std::optional<double> Finite(double value);

// numerator / denominator, or nothing when the denominator is 0 or the
// quotient is not finite.
std::optional<double> CheckedDivide(double numerator, double denominator);

// The result through the mask of `decimals` decimals, or "" for no result.
std::string ResultText(std::optional<double> value, int decimals);

}  // namespace qx

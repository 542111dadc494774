/*
 * Finds the sizes at 10, 30 and 60 % passing by linear interpolation in a sieve grid, derives Cu
 * and Cc from them, and turns each value into box text. calcdx scans adjacent row pairs from the
 * top and stops at the first bracket or at the first unreadable cell. ComputeDiameters passes one
 * problem list to all three searches, so a cell met by more than one of them is named only once.
 */
#include "kinds/sieve/characteristic_diameters.h"

#include <algorithm>
#include <cmath>

#include "core/base/number_format.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {
namespace {

// An undefined or infinite value gives an empty box.
std::string Text(std::optional<double> value) {
  return value && std::isfinite(*value) ? FormatGeneral(*value) : std::string();
}

// A missing operand or a zero divisor gives nothing, so Cu or Cc stays empty.
std::optional<double> Divide(std::optional<double> a, std::optional<double> b) {
  if (!a || !b || *b == 0) return std::nullopt;
  return *a / *b;
}

}  // namespace

std::optional<double> calcdx(const Grid& grid, double x, std::vector<std::string>* problems) {
  // A cell that is filled but not a number; empty cells are missing values.
  const auto unreadable = [&](int col, int row) {
    return !grid.Cell(col, row).empty() && !CellNumber(grid, col, row);
  };
  const auto report = [&](int col, int row) {
    if (!problems) return;
    const std::string& text = grid.Cell(col, row);
    const std::string name = col == kSizeCol ? "Sieve Size" : "% Passing";
    const std::string message =
        text.empty()
            ? "Row " + std::to_string(row) + ", " + name + " is empty."
            : "Row " + std::to_string(row) + ", " + name + " \"" + text + "\" is not a number.";
    if (std::find(problems->begin(), problems->end(), message) == problems->end()) {
      problems->push_back(message);
    }
  };
  // Both % Passing cells of a pair are checked before bracketing. An unreadable cell above the
  // bracket therefore stops the search. Example: sizes 4.75 and 2.0 at 40 % and 20 %, with x = 30,
  // give 2.0 + 2.75 × 10 / 20 = 3.375.
  for (int r = 2; r <= grid.LastRow(); ++r) {
    for (int row : {r - 1, r}) {
      if (unreadable(kPassingCol, row)) {
        report(kPassingCol, row);
        return std::nullopt;
      }
    }
    const auto upper = CellNumber(grid, kPassingCol, r - 1);
    const auto lower = CellNumber(grid, kPassingCol, r);
    if (!upper || !lower || !(*lower <= x && x <= *upper)) continue;
    const auto upper_size = CellNumber(grid, kSizeCol, r - 1);
    const auto lower_size = CellNumber(grid, kSizeCol, r);
    if (!upper_size || !lower_size) {
      // If the upper size reads, the missing one is row r; otherwise row r - 1 is named, even when
      // both are missing.
      report(kSizeCol, upper_size ? r : r - 1);
      return std::nullopt;
    }
    // A flat pair such as 30 % and 30 % matches any size between them, so none is returned.
    if (*upper == *lower) return std::nullopt;
    return *lower_size + (*upper_size - *lower_size) * (x - *lower) / (*upper - *lower);
  }
  // No bracketing pair: 0, not nothing.
  return 0.0;
}

Diameters ComputeDiameters(const Grid& grid) {
  std::vector<std::string> problems;
  const auto d10 = calcdx(grid, 10, &problems);
  const auto d30 = calcdx(grid, 30, &problems);
  const auto d60 = calcdx(grid, 60, &problems);
  const std::optional<double> d30_squared = d30 ? std::optional(*d30 * *d30) : std::nullopt;
  const std::optional<double> d10_d60 = d10 && d60 ? std::optional(*d10 * *d60) : std::nullopt;
  return Diameters{Text(d10),
                   Text(d30),
                   Text(d60),
                   Text(Divide(d60, d10)),
                   Text(Divide(d30_squared, d10_d60)),
                   std::move(problems)};
}

}  // namespace qx::sieve

// D10, D30 and D60 of a gradation, with the coefficients of uniformity and
// curvature, by linear interpolation between the two nearest rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/grid.h"

namespace qx::sieve {

// The sieve size at which the % Passing equals x, interpolated linearly
// between the first two adjacent rows that bracket x. Empty cells are
// missing values; a real 0 % is a value. 0 when no pair brackets x; nothing
// when the bracketing rows have equal percentages (no defined size). A
// % Passing read on the way, or a Sieve Size of the bracketing rows, that is
// not a number gives nothing too, and the cell is named in `problems` (when
// given) instead of the search going on to a later, wrong bracket.
std::optional<double> calcdx(const Grid& grid, double x,
                             std::vector<std::string>* problems = nullptr);

struct Diameters {
  std::string d10, d30, d60, cu, cc;  // texts of the five boxes; "" = undefined
  // The cells that kept a diameter from being found, one message each, such
  // as: Row 3, Sieve Size "#4" is not a number. Empty when all read.
  std::vector<std::string> problems;
};

// The "Compute" button: D10, D30, D60, Cu = D60 / D10 and
// Cc = D30² / (D10 × D60), each in the general number format, empty when
// undefined (a division by zero among them, or a cell that does not read).
Diameters ComputeDiameters(const Grid& grid);

}  // namespace qx::sieve

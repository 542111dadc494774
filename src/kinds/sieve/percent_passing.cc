#include "kinds/sieve/percent_passing.h"

#include <cmath>
#include <optional>

#include "core/base/number_format.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {
namespace {

double MassOrZero(const Grid& grid, int row) {
  return CellNumber(grid, kMassCol, row).value_or(0);
}

// Mass passing sieve i: everything of the portion below row i.
double MassPassing(const Grid& grid, int i) {
  const int last = grid.LastRow();
  double sum = 0;
  for (int r = i + 1; r <= last; ++r) {
    if (HasSize(grid, r) && !HasSize(grid, r - 1)) break;  // row r opens the next portion
    sum += MassOrZero(grid, r);
    if (r == last || IsBlankRow(grid, r)) break;
  }
  return sum;
}

// Total of the portion that holds row i, its pan and silt rows included.
double PortionTotal(const Grid& grid, int i) {
  const int last = grid.LastRow();
  int start = i;
  while (start > 1 && HasSize(grid, start - 1))
    --start;
  double sum = MassOrZero(grid, start);
  for (int r = start + 1; r <= last; ++r) {
    sum += MassOrZero(grid, r);
    if (r == last || (!HasSize(grid, r) && !HasSize(grid, r - 1))) break;
  }
  return sum;
}

// Cumulative mode: the cumulative mass of the portion's last massed row.
double CumulativeTotal(const Grid& grid, int i) {
  const int last = grid.LastRow();
  for (int r = i + 1; r <= last; ++r) {
    if (!HasMass(grid, r) || (HasSize(grid, r) && !HasSize(grid, r - 1))) {
      return MassOrZero(grid, r - 1);
    }
  }
  return MassOrZero(grid, last);
}

// The passing that scales row i's portion: 100 for the first portion, the
// last sieve of the portion above for a later one.
std::optional<double> PreviousPortionPassing(const Grid& grid, int i) {
  bool passed_empty = false;
  for (int r = i - 1; r >= 1; --r) {
    const bool empty = grid.Cell(kPassingCol, r).empty();
    if (!passed_empty) {
      passed_empty = empty;
    } else if (!empty) {
      return CellNumber(grid, kPassingCol, r);
    }
  }
  return 100.0;
}

std::optional<double> PercentPassing(const Grid& grid, int i, bool cumulative) {
  const auto previous = PreviousPortionPassing(grid, i);
  if (!previous) return std::nullopt;
  double passing = 0;
  if (cumulative) {
    const double total = CumulativeTotal(grid, i);
    if (total == 0) return std::nullopt;
    passing = (total - MassOrZero(grid, i)) / total * *previous;
  } else {
    const double total = PortionTotal(grid, i);
    if (total == 0) return std::nullopt;
    passing = MassPassing(grid, i) / total * *previous;
  }
  if (!std::isfinite(passing)) return std::nullopt;
  return passing;
}

}  // namespace

void calcgrid(Grid& grid, SieveGridModes modes, int percent_decimals) {
  if (!modes.calculate) return;
  for (int i = 1; i <= grid.LastRow(); ++i) {
    grid.SetCell(kPassingCol, i, "");
    if (!HasSize(grid, i)) continue;
    if (const auto passing = PercentPassing(grid, i, modes.cumulative)) {
      grid.SetCell(kPassingCol, i, FormatDecimals(*passing, percent_decimals));
    }
  }
}

}  // namespace qx::sieve

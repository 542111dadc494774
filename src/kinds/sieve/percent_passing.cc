#include "kinds/sieve/percent_passing.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/base/number_format.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {
namespace {

// A running sum kept as a pair of doubles (the sum and its rounding error),
// so that the sum of any run of rows, taken as the difference of two running
// sums, is as exact as adding that run on its own.
struct RunningSum {
  double sum = 0;
  double error = 0;

  RunningSum Plus(double value) const {
    const double total = sum + value;
    const double bits_lost =
        std::abs(sum) >= std::abs(value) ? (sum - total) + value : (value - total) + sum;
    return {total, error + bits_lost};
  }
  friend double operator-(const RunningSum& a, const RunningSum& b) {
    return (a.sum - b.sum) + (a.error - b.error);
  }
};

// What the pass needs of each row, read once. Row 0 and the row after the
// last are sentinels.
class GridRows {
 public:
  explicit GridRows(const Grid& grid) : last_(grid.LastRow()) {
    const auto count = static_cast<std::size_t>(last_ + 2);
    has_size_.assign(count, false);
    has_mass_.assign(count, false);
    mass_.assign(count, 0);
    for (int r = 1; r <= last_; ++r) {
      has_size_[At(r)] = HasSize(grid, r);
      has_mass_[At(r)] = HasMass(grid, r);
      mass_[At(r)] = CellNumber(grid, kMassCol, r).value_or(0);
    }
    // through_[r]: the masses of rows 1..r added up.
    through_.assign(count, RunningSum{});
    for (int r = 1; r <= last_; ++r)
      through_[At(r)] = through_[At(r - 1)].Plus(mass_[At(r)]);
  }

  int last() const { return last_; }
  bool has_size(int r) const { return has_size_[At(r)]; }
  bool has_mass(int r) const { return has_mass_[At(r)]; }
  bool blank(int r) const { return !has_size(r) && !has_mass(r); }
  double mass(int r) const { return mass_[At(r)]; }
  // Row r has a size and the row above none: it opens a portion.
  bool opens(int r) const { return has_size(r) && !has_size(r - 1); }
  // The masses of rows first..last_row; 0 when the run is empty.
  double Sum(int first, int last_row) const {
    if (last_row < first) return 0;
    return through_[At(last_row)] - through_[At(first - 1)];
  }

 private:
  static std::size_t At(int r) { return static_cast<std::size_t>(r); }

  int last_;
  std::vector<bool> has_size_, has_mass_;
  std::vector<double> mass_;
  std::vector<RunningSum> through_;
};

// For every row i, the sums and totals the percent passing needs, found in
// one sweep from the bottom and one from the top.
struct RowSums {
  std::vector<double> passing_mass;      // S(i): everything of the portion below row i
  std::vector<double> portion_total;     // T(i): the portion's masses, pan and silt included
  std::vector<double> cumulative_total;  // cumulative mode: the portion's last massed row

  explicit RowSums(const GridRows& rows) {
    const int last = rows.last();
    const auto count = static_cast<std::size_t>(last + 2);
    // Where a run of rows that starts at row r ends (the last row it adds),
    // for the three walks down the grid; last + 1 stands for "past the end".
    std::vector<int> passing_end(count + 1), total_end(count + 1), cumulative_stop(count + 1);
    passing_end[At(last + 1)] = last;
    total_end[At(last + 1)] = last;
    cumulative_stop[At(last + 1)] = last + 1;
    for (int r = last; r >= 1; --r) {
      // The mass passing stops before a row that opens the next portion, and
      // after the last row or a blank row.
      if (rows.opens(r)) {
        passing_end[At(r)] = r - 1;
      } else if (r == last || rows.blank(r)) {
        passing_end[At(r)] = r;
      } else {
        passing_end[At(r)] = passing_end[At(r + 1)];
      }
      // The portion total stops after the last row or a row without size
      // under another one.
      total_end[At(r)] =
          (r == last || (!rows.has_size(r) && !rows.has_size(r - 1))) ? r : total_end[At(r + 1)];
      // The cumulative walk stops at a row without mass or one that opens
      // the next portion.
      cumulative_stop[At(r)] =
          (!rows.has_mass(r) || rows.opens(r)) ? r : cumulative_stop[At(r + 1)];
    }

    passing_mass.assign(count, 0);
    portion_total.assign(count, 0);
    cumulative_total.assign(count, 0);
    int start = 1;  // the first row of the run of sized rows that holds row i
    for (int i = 1; i <= last; ++i) {
      if (i == 1 || !rows.has_size(i - 1)) start = i;
      passing_mass[At(i)] = rows.Sum(i + 1, passing_end[At(i + 1)]);
      const int total_last = start + 1 <= last ? total_end[At(start + 1)] : start;
      portion_total[At(i)] = rows.Sum(start, total_last);
      const int stop = cumulative_stop[At(i + 1)];
      cumulative_total[At(i)] = stop <= last ? rows.mass(stop - 1) : rows.mass(last);
    }
  }

  static std::size_t At(int r) { return static_cast<std::size_t>(r); }
};

}  // namespace

void calcgrid(Grid& grid, SieveGridModes modes, int percent_decimals) {
  if (!modes.calculate) return;
  const GridRows rows(grid);
  const RowSums sums(rows);

  // The passing that scales a later portion: walking up from the row, the
  // first non-empty % Passing above the nearest empty one (100 when there is
  // none). The pass keeps it up to date as it goes down.
  bool seen_empty = false;
  std::optional<int> last_filled;         // the lowest row so far with a % Passing
  std::optional<int> filled_above_empty;  // the lowest filled row above the lowest empty one
  for (int i = 1; i <= rows.last(); ++i) {
    grid.SetCell(kPassingCol, i, "");
    if (rows.has_size(i)) {
      std::optional<double> previous = 100.0;
      if (seen_empty && filled_above_empty) {
        previous = CellNumber(grid, kPassingCol, *filled_above_empty);
      }
      const auto at = RowSums::At(i);
      const double total = modes.cumulative ? sums.cumulative_total[at] : sums.portion_total[at];
      if (previous && total != 0) {
        const double passed = modes.cumulative ? total - rows.mass(i) : sums.passing_mass[at];
        const double passing = passed / total * *previous;
        if (std::isfinite(passing)) {
          grid.SetCell(kPassingCol, i, FormatDecimals(passing, percent_decimals));
        }
      }
    }
    if (grid.Cell(kPassingCol, i).empty()) {
      seen_empty = true;
      filled_above_empty = last_filled;
    } else {
      last_filled = i;
    }
  }
}

}  // namespace qx::sieve

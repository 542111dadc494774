// Percent passing for single, split and cumulative analyses.
#include "kinds/sieve/percent_passing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "core/base/locale.h"
#include "core/base/number_format.h"
#include "sieve/sieve_test_grid.h"

namespace qx::sieve {
namespace {

using Cells = std::vector<std::string>;

class PercentPassingTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

TEST_F(PercentPassingTest, SinglePortion) {
  Grid grid = MakeGrid({{"25", "0"}, {"19", "120"}, {"12.5", "300"}, {"4.75", "500"}, {"", "80"}});
  calcgrid(grid, {.cumulative = false, .calculate = true}, 0);
  EXPECT_EQ(Column(grid, kPassingCol), (Cells{"100", "88", "58", "8", ""}));
}

TEST_F(PercentPassingTest, CumulativeMassesGiveTheSameFigures) {
  Grid grid =
      MakeGrid({{"25", "0"}, {"19", "120"}, {"12.5", "420"}, {"4.75", "920"}, {"", "1000"}});
  calcgrid(grid, {.cumulative = true, .calculate = true}, 0);
  EXPECT_EQ(Column(grid, kPassingCol), (Cells{"100", "88", "58", "8", ""}));
}

TEST_F(PercentPassingTest, SplitAnalysisScalesTheSecondPortion) {
  // Coarse portion: 40 % passes 4.75 mm. The fine portion's own fractions
  // (75 %, 25 %) are scaled to the whole sample: 30 % and 10 %.
  Grid grid = MakeGrid({{"19", "0"},
                        {"4.75", "600"},
                        {"", "400"},
                        {"", ""},
                        {"2.36", "0"},
                        {"1.18", "50"},
                        {"0.3", "100"},
                        {"", "50"}});
  calcgrid(grid, {.cumulative = false, .calculate = true}, 1);
  EXPECT_EQ(Column(grid, kPassingCol),
            (Cells{"100.0", "40.0", "", "", "40.0", "30.0", "10.0", ""}));

  // Changing a mass of the fine portion leaves the coarse portion as it was.
  grid.SetCell(kMassCol, 7, "150");
  calcgrid(grid, {.cumulative = false, .calculate = true}, 1);
  EXPECT_EQ(Column(grid, kPassingCol), (Cells{"100.0", "40.0", "", "", "40.0", "32.0", "8.0", ""}));
}

TEST_F(PercentPassingTest, SiltRowCountsInTheTotal) {
  Grid grid = MakeGrid({{"4.75", "0"}, {"2.36", "500"}, {"", "400"}, {"", "100"}});
  calcgrid(grid, {}, 2);
  EXPECT_EQ(Column(grid, kPassingCol), (Cells{"100.00", "50.00", "", ""}));
}

TEST_F(PercentPassingTest, RowsThatCannotBeComputed) {
  // No sizes at all: nothing computed.
  Grid no_sizes = MakeGrid({{"", "10"}, {"", "20"}});
  calcgrid(no_sizes, {}, 1);
  EXPECT_EQ(Column(no_sizes, kPassingCol), (Cells{"", ""}));

  // A size without a mass still gets a passing; masses that are not
  // numbers add nothing; a portion total of 0 leaves the rows empty.
  Grid grid = MakeGrid({{"10", ""}, {"5", "abc"}, {"2", "50"}, {"", "50"}});
  calcgrid(grid, {}, 0);
  EXPECT_EQ(Column(grid, kPassingCol), (Cells{"100", "100", "50", ""}));

  Grid zero = MakeGrid({{"10", "0"}, {"5", ""}});
  calcgrid(zero, {}, 0);
  EXPECT_EQ(Column(zero, kPassingCol), (Cells{"", ""}));
}

TEST_F(PercentPassingTest, CalculateOffKeepsTypedPercentages) {
  Grid grid = MakeGrid({{"10", "", "97.5"}, {"5", "", "60"}});
  calcgrid(grid, {.cumulative = false, .calculate = false}, 1);
  EXPECT_EQ(Column(grid, kPassingCol), (Cells{"97.5", "60"}));
}

TEST_F(PercentPassingTest, CumulativePanOnTheLastRowIsTheTotal) {
  Grid grid = MakeGrid({{"10", "0"}, {"5", "250"}, {"", "500"}});
  calcgrid(grid, {.cumulative = true, .calculate = true}, 0);
  EXPECT_EQ(Column(grid, kPassingCol), (Cells{"100", "50", ""}));
}

}  // namespace
}  // namespace qx::sieve

namespace qx::sieve {
namespace {

// The rules for one row at a time, read straight from their wording: the
// one-pass calcgrid must give the same text in every cell.
class RowByRowRules {
 public:
  explicit RowByRowRules(const Grid& grid) : grid_(grid), last_(grid.LastRow()) {}

  std::optional<double> Passing(int i, bool cumulative) const {
    std::optional<double> previous = 100.0;
    bool passed_empty = false;
    for (int r = i - 1; r >= 1; --r) {
      const bool empty = grid_.Cell(kPassingCol, r).empty();
      if (!passed_empty) {
        passed_empty = empty;
      } else if (!empty) {
        previous = CellNumber(grid_, kPassingCol, r);
        break;
      }
    }
    if (!previous) return std::nullopt;
    double total = 0;
    double passed = 0;
    if (cumulative) {
      total = Mass(last_);
      for (int r = i + 1; r <= last_; ++r) {
        if (!HasMass(grid_, r) || Opens(r)) {
          total = Mass(r - 1);
          break;
        }
      }
      passed = total - Mass(i);
    } else {
      int start = i;
      while (start > 1 && HasSize(grid_, start - 1))
        --start;
      total = Mass(start);
      for (int r = start + 1; r <= last_; ++r) {
        total += Mass(r);
        if (r == last_ || (!HasSize(grid_, r) && !HasSize(grid_, r - 1))) break;
      }
      for (int r = i + 1; r <= last_; ++r) {
        if (Opens(r)) break;
        passed += Mass(r);
        if (r == last_ || IsBlankRow(grid_, r)) break;
      }
    }
    if (total == 0) return std::nullopt;
    return passed / total * *previous;
  }

 private:
  double Mass(int r) const { return CellNumber(grid_, kMassCol, r).value_or(0); }
  bool Opens(int r) const { return HasSize(grid_, r) && !HasSize(grid_, r - 1); }

  const Grid& grid_;
  int last_;
};

TEST_F(PercentPassingTest, OnePassAgreesWithTheRowByRowRules) {
  // Masses that add up exactly, so that the order of the additions cannot
  // matter; odd layouts on purpose (pans in the middle, empty and unreadable
  // masses, blank rows in a row, a grid that ends without a pan).
  const std::vector<std::string> sizes = {"", "", "", "25", "9.5", "4.75", "2", "0.075", "#4"};
  const std::vector<std::string> masses = {"", "0", "120", "37.5", "500", "12.25", "x", "1000"};
  std::mt19937 random(11);
  for (int round = 0; round < 400; ++round) {
    const int rows = 1 + static_cast<int>(random() % 25);
    std::vector<std::vector<std::string>> cells;
    for (int r = 0; r < rows; ++r)
      cells.push_back({sizes[random() % sizes.size()], masses[random() % masses.size()]});
    for (bool cumulative : {false, true}) {
      Grid fast = MakeGrid(cells);
      calcgrid(fast, {.cumulative = cumulative, .calculate = true}, 3);
      Grid slow = MakeGrid(cells);
      for (int i = 1; i <= slow.LastRow(); ++i) {
        slow.SetCell(kPassingCol, i, "");
        if (!HasSize(slow, i)) continue;
        const auto passing = RowByRowRules(slow).Passing(i, cumulative);
        if (passing && std::isfinite(*passing)) {
          slow.SetCell(kPassingCol, i, FormatDecimals(*passing, 3));
        }
      }
      ASSERT_EQ(Column(fast, kPassingCol), Column(slow, kPassingCol))
          << "round " << round << (cumulative ? " cumulative" : "");
    }
  }
}

}  // namespace
}  // namespace qx::sieve

// Percent passing for single, split and cumulative analyses.
#include "kinds/sieve/percent_passing.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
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

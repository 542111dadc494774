// Fineness modulus, characteristic diameters and the Check Data command.
#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "kinds/sieve/characteristic_diameters.h"
#include "kinds/sieve/check_data.h"
#include "kinds/sieve/fineness_modulus.h"
#include "kinds/sieve/percent_passing.h"
#include "sieve/sieve_test_grid.h"

namespace qx::sieve {
namespace {

// Sieve sizes for the fineness modulus; the grid below names them "10", "5" and "0.16", so the
// test expects calcfm to match sizes by value, not by text.
const std::vector<std::string> kDefaultFmSieves = {"10.0", "5.0",   "2.5",  "1.25",
                                                   "0.63", "0.315", "0.160"};

class SieveResultsTest : public ::testing::Test {
 protected:
  // The expected texts, such as "3.000" and "10.00", are written with a point for decimals, as
  // this locale reads and prints them.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

TEST_F(SieveResultsTest, FinenessModulus) {
  // Percent passing is in the third column: retained is 0, 5, 20, 40, 60, 80 and 95, which sum to
  // 300, and 300 / 100 gives "3.000".
  Grid grid = MakeGrid({{"10", "", "100"},
                        {"5", "", "95"},
                        {"2.5", "", "80"},
                        {"1.25", "", "60"},
                        {"0.63", "", "40"},
                        {"0.315", "", "20"},
                        {"0.16", "", "5"}});
  EXPECT_EQ(calcfm(grid, kDefaultFmSieves), "3.000");
  // With no sieves to sum, the modulus is "0.000" rather than "N/A".
  EXPECT_EQ(calcfm(grid, {}), "0.000");
  // Row 5 holds the 0.63 sieve; renaming it to 0.6 leaves one listed sieve with no row.
  grid.SetCell(kSizeCol, 5, "0.6");
  EXPECT_EQ(calcfm(grid, kDefaultFmSieves), "N/A");  // 0.63 missing
}

TEST_F(SieveResultsTest, CalcdxInterpolatesLinearly) {
  // 0.075 + (2.0 - 0.075) x (10 - 5) / (25 - 5) = 0.075 + 0.48125 = 0.55625.
  Grid grid = MakeGrid({{"2.0", "", "25"}, {"0.075", "", "5"}});
  ASSERT_TRUE(calcdx(grid, 10));
  EXPECT_DOUBLE_EQ(*calcdx(grid, 10), 0.55625);
  // With no bracket, calcdx still returns a value, 0, unlike the empty result it gives when a cell
  // does not read.
  EXPECT_EQ(calcdx(grid, 60), 0.0);  // every passing below 60: no bracket
}

TEST_F(SieveResultsTest, CalcdxTakesARealZeroAsAValue) {
  // 0.075 + (0.15 - 0.075) x (10 - 0) / (20 - 0) = 0.1125: the "0.000" cell brackets 10 like any
  // other number.
  Grid grid = MakeGrid({{"0.15", "", "20"}, {"0.075", "", "0.000"}});
  ASSERT_TRUE(calcdx(grid, 10));
  EXPECT_DOUBLE_EQ(*calcdx(grid, 10), 0.1125);
  // An empty cell is missing, not zero.
  Grid gap = MakeGrid({{"0.15", "", "20"}, {"0.075", "", ""}});
  EXPECT_EQ(calcdx(gap, 10), 0.0);
}

TEST_F(SieveResultsTest, ComputeLeavesUndefinedBoxesEmpty) {
  // Two rows at exactly 10 %: D10 has no defined size; Cu and Cc need it.
  Grid grid = MakeGrid({{"20", "", "80"}, {"5", "", "30"}, {"1", "", "10"}, {"0.5", "", "10"}});
  // D60 = 5 + (20 - 5) x (60 - 30) / (80 - 30) = 14, D30 falls exactly on the 5 row, and Cu = D60
  // / D10 = 14 / 1.
  const Diameters flat = ComputeDiameters(grid);
  EXPECT_EQ(flat.d10, "1");
  // Above every percentage: D60 brackets between 80 and 30.
  EXPECT_EQ(flat.d60, "14");
  EXPECT_EQ(flat.d30, "5");
  EXPECT_EQ(flat.cu, "14");

  Grid coarse = MakeGrid({{"20", "", "90"}, {"5", "", "40"}});
  const Diameters no_d10 = ComputeDiameters(coarse);
  // Every passing is above 10, so D10 gets 0 and the ratios that divide by it stay empty.
  EXPECT_EQ(no_d10.d10, "0");
  EXPECT_EQ(no_d10.cu, "");  // D60 / 0
  EXPECT_EQ(no_d10.cc, "");

  Grid equal = MakeGrid({{"2", "", "10"}, {"1", "", "10"}});
  // Here D10 is empty, not 0 as in the coarse grid above.
  EXPECT_EQ(ComputeDiameters(equal).d10, "");
}

// A cell that does not read where the search needs it leaves that diameter
// (and Cu, Cc) empty and is named, instead of a later bracket or 0.
TEST_F(SieveResultsTest, DiametersNameTheCellThatDoesNotRead) {
  Grid grid = MakeGrid(
      {{"9.5", "", "100"}, {"#4", "", "70"}, {"4", "", "20"}, {"1", "", "5"}, {"0.5", "", "3"}});
  // Both 60 and 30 fall between 70 and 20, which needs the size of row 2; 10 falls between the 4
  // and 1 rows, past that row.
  const Diameters sizes = ComputeDiameters(grid);
  EXPECT_EQ(sizes.d60, "");  // 70 .. 20 brackets 60 and 30
  EXPECT_EQ(sizes.d30, "");
  EXPECT_EQ(sizes.d10, "2");  // 1 + (4 - 1) * 5 / 15, read below "#4"
  EXPECT_EQ(sizes.cu, "");
  EXPECT_EQ(sizes.cc, "");
  EXPECT_EQ(sizes.problems,
            (std::vector<std::string>{"Row 2, Sieve Size \"#4\" is not a number."}));

  // A typed % Passing that does not read stops the search where it is met.
  Grid typed = MakeGrid({{"9.5", "", "100"}, {"4.75", "", "n/a"}, {"2.36", "", "20"}});
  std::vector<std::string> problems;
  // Given a problems list, calcdx returns no value at all when a cell does not read, and appends
  // one message naming its row and column.
  EXPECT_FALSE(calcdx(typed, 10, &problems));
  EXPECT_EQ(problems, (std::vector<std::string>{"Row 2, % Passing \"n/a\" is not a number."}));
  // A grid whose cells all read reports no problems.
  EXPECT_TRUE(ComputeDiameters(MakeGrid({{"2.0", "", "25"}, {"0.075", "", "5"}})).problems.empty());
}

TEST_F(SieveResultsTest, CheckDataAddsTheSiltRowOnce) {
  // Masses sum to 990 and Dirty - Clean is 10, so CheckData adds a silt row of 10.00 after the
  // five data rows, as row 6, and the total becomes 1000.00.
  Grid grid = MakeGrid({{"25", "0"}, {"19", "120"}, {"12.5", "300"}, {"4.75", "500"}, {"", "70"}});
  int recomputed = 0;
  // Counts the recomputes, to show that adding the silt row recomputes the grid once.
  const auto recompute = [&](Grid& g) {
    ++recomputed;
    calcgrid(g, {}, 0);
  };
  const CheckDataOutcome first = CheckData(grid, "1000", "990", recompute);
  EXPECT_TRUE(first.silt_added);
  EXPECT_EQ(grid.Cell(kMassCol, 6), "10.00");
  EXPECT_EQ(recomputed, 1);
  EXPECT_EQ(
      first.message,
      "Total of mass retained is 1000.00\r\rSilt value added based on Dirty Dry - Clean Dry.");

  // The second call finds the silt row already there: no row is added, the grid keeps seven rows,
  // and the message compares the computed and entered silt.
  const CheckDataOutcome second = CheckData(grid, "1000", "990", recompute);
  EXPECT_FALSE(second.silt_added);
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(second.message,
            "Total of mass retained is 1000.00\r\rSilt calculated from Dirty Dry - Clean Dry is "
            "10.00\rSilt entered seems to be 10.00");
}

TEST_F(SieveResultsTest, CheckDataMessages) {
  // Each case gives the two boxes and the whole message expected from a grid whose last row, 20,
  // is taken as the entered silt.
  struct Case {
    const char* dirty;
    const char* clean;
    const char* expected_tail;
  };
  // Masses total 1000 with the silt row already in place.
  const Case cases[] = {
      {"1010", "1000",
       "Total of mass retained is 1000.00\r\rSilt calculated from Dirty Dry - "
       "Clean Dry is 10.00\rSilt entered seems to be 20"},
      {"1020", "1000",
       "Total of mass retained is 1000.00\rDirty Dry entered is 1020\r\rSilt "
       "calculated from Dirty Dry - Clean Dry is 20.00\rSilt entered seems to be 20"},
      {"x", "1000",
       "Total of mass retained is 1000.00\rDirty Dry entered is not a number.\r\r"
       "Unable to check silt value, 20, based on Clean Dry and Dirty Dry."},
  };
  // Each case gets a fresh grid, since CheckData can change it; a null recompute is passed, and a
  // failure is labelled by its Dirty Dry text.
  for (const Case& c : cases) {
    Grid grid = MakeGrid({{"10", "0"}, {"5", "900"}, {"", "80"}, {"", "20"}});
    EXPECT_EQ(CheckData(grid, c.dirty, c.clean, nullptr).message, c.expected_tail) << c.dirty;
  }
}

TEST_F(SieveResultsTest, CheckDataReportsNonNumericMassesOnce) {
  Grid grid = MakeGrid({{"10", "a"}, {"5", "b"}, {"", "5"}});
  const auto outcome = CheckData(grid, "", "", nullptr);
  // rfind with position 0 returning 0 means the message begins with the error line; the next check
  // finds no second "Error", although both masses fail to read.
  EXPECT_EQ(outcome.message.rfind("Error: Non-numeric entries found in Mass Retained.\r\r", 0), 0u);
  EXPECT_EQ(outcome.message.find("Error", 1), std::string::npos);
}

TEST_F(SieveResultsTest, CheckDataOnAnEmptyGridLooksAtDataRowsOnly) {
  // The title row is row 0; the silt of 100 - 90 = 10 goes in row 1, and a null recompute is
  // accepted even though a row is added.
  Grid grid = NewSieveGrid();
  const auto outcome = CheckData(grid, "100", "90", nullptr);
  EXPECT_TRUE(outcome.silt_added);
  EXPECT_EQ(grid.Cell(kMassCol, 0), "Mass Retained");  // the title row is untouched
  EXPECT_EQ(grid.Cell(kMassCol, 1), "10.00");
}

}  // namespace
}  // namespace qx::sieve

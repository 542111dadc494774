// The per-row calculations on plain grids: dry density, corrections and the
// percent of maximum with its marks.
#include "kinds/densities/density_calc.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "densities/density_test_setup.h"

namespace qx::densities {
namespace {

// The fixture only fixes the locale, so numbers read and print with a dot as the decimal sign.
class DensityCalcTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

// typed maps grid column to typed text; the other fields are the expected texts of columns 9, 12,
// 13, 14 and the percent column.
struct RowCase {
  const char* name;
  std::map<int, std::string> typed;
  std::string dry, corrected_density, corrected_max, corrected_opt, percent;
};

// The rows meet DefaultSetup's maximum 2000, optimum 12, 98 % required and tolerance 2; e.g. 2205
// / 1.1025 = 2000.0, and 2000 / 1.05 = 1904.8 is 95.2 % with moisture 7 off, so two marks.
TEST_F(DensityCalcTest, DefaultLayoutMethodNone) {
  const RowCase cases[] = {
      {"passes both checks",
       {{0, "1"}, {7, "2205"}, {8, "10.25"}},
       "2000.0",
       "2000.0",
       "2000.0",
       "12.0",
       "100.0 "},
      {"too dry",
       {{0, "1"}, {7, "2205"}, {8, "9.5"}},
       "2013.7",
       "2013.7",
       "2000.0",
       "12.0",
       "100.7 *"},
      {"under compacted",
       {{0, "1"}, {7, "2000"}, {8, "10.25"}},
       "1814.1",
       "1814.1",
       "2000.0",
       "12.0",
       "90.7 *"},
      {"fails both",
       {{0, "1"}, {7, "2000"}, {8, "5"}},
       "1904.8",
       "1904.8",
       "2000.0",
       "12.0",
       "95.2 **"},
      // Exactly at the tolerance: |12.0 - 10.0| = 2 is not more than 2.
      {"moisture at the tolerance",
       {{0, "1"}, {7, "2200"}, {8, "10"}},
       "2000.0",
       "2000.0",
       "2000.0",
       "12.0",
       "100.0 "},
      // No ID and hidden Proctor columns: no maximum and no optimum.
      {"no ID", {{7, "2205"}, {8, "10.25"}}, "2000.0", "2000.0", "", "", " "},
      // Moisture that does not read: the dry density and every mark that
      // needs it are left out.
      {"moisture not a number", {{0, "1"}, {7, "2205"}, {8, "wet"}}, "", "", "2000.0", "12.0", " "},
  };
  // SCOPED_TRACE adds the case name to any failure inside the loop, since every case runs the same
  // checks.
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // OneRowGrid gives a title row and row 1 holding only the typed cells, so no case sees
    // another's values.
    Grid grid = OneRowGrid(c.typed);
    RecalculateRow(grid, 1, DefaultSetup());
    EXPECT_EQ(grid.Cell(9, 1), c.dry);
    EXPECT_EQ(grid.Cell(12, 1), c.corrected_density);
    EXPECT_EQ(grid.Cell(13, 1), c.corrected_max);
    EXPECT_EQ(grid.Cell(14, 1), c.corrected_opt);
    EXPECT_EQ(grid.Cell(kPercentCol, 1), c.percent);
  }
}

// 2160.02 / 1.1025 = 1959.2, which is 97.96 % of 2000: at one decimal it prints 98.0 and passes,
// at two it prints 97.96 and fails.
TEST_F(DensityCalcTest, CompactionIsComparedAtThePrintedPrecision) {
  // 97.96 % prints as 98.0, so a requirement of 98 is met.
  DensitySetup setup = DefaultSetup();
  Grid grid = OneRowGrid({{0, "1"}, {7, "2160.02"}, {8, "10.25"}});
  RecalculateRow(grid, 1, setup);
  EXPECT_EQ(grid.Cell(kPercentCol, 1), "98.0 ");
  // The same grid is recalculated, so the only change is the precision of the percent.
  setup.precision.percent = 2;
  RecalculateRow(grid, 1, setup);
  EXPECT_EQ(grid.Cell(kPercentCol, 1), "97.96 *");
}

// 2195 / 1.1025 = 1990.9, 99.5 %, is under the 100 % an empty requirement gives, and 10.25 is more
// than 0 from 12, so both marks appear.
TEST_F(DensityCalcTest, HeadingsThatDoNotReadGiveTheDefaultLimits) {
  DensitySetup setup = DefaultSetup();
  setup.compaction_required = "";  // 100
  setup.moisture_tolerance = "x";  // 0
  Grid grid = OneRowGrid({{0, "1"}, {7, "2195"}, {8, "10.25"}});
  RecalculateRow(grid, 1, setup);
  EXPECT_EQ(grid.Cell(kPercentCol, 1), "99.5 **");
}

// With a maximum of 0 no percent is printed, but moisture 5 is more than 2 from the optimum 12, so
// the single moisture mark remains.
TEST_F(DensityCalcTest, ZeroMaximumLeavesOnlyTheMoistureMark) {
  DensitySetup setup = DefaultSetup();
  setup.proctor_density = "0";
  Grid grid = OneRowGrid({{0, "1"}, {7, "2205"}, {8, "5"}});
  RecalculateRow(grid, 1, setup);
  EXPECT_EQ(grid.Cell(kPercentCol, 1), " *");
}

struct CorrectionCase {
  const char* name;
  CorrectionMethod method;
  bool metric;
  std::string corrected_density, corrected_max, corrected_opt;
};

// Metric, maximum density: (80 * 2000 + 20 * 0.9 * 2.65 * 1000) / 100 = 2077.0; dry density: (120
// * 2100 - 47700) / 100 = 2043.0; the corrected optimum is 9.9 under every method but none.
TEST_F(DensityCalcTest, OversizeCorrections) {
  // P = 20, Gs = 2.65, dry density 2100 typed (wet column hidden), per-row
  // maximum 2000 and optimum 12.
  const CorrectionCase cases[] = {
      {"none", CorrectionMethod::kNone, true, "2100.0", "2000.0", "12.0"},
      {"maximum density", CorrectionMethod::kMaximumDensity, true, "2100.0", "2077.0", "9.9"},
      {"dry density", CorrectionMethod::kDryDensity, true, "2043.0", "2000.0", "9.9"},
      // (120 * 2100 - 20 * 0.9 * 2.65 * 62.427960841) / 100
      {"dry density, imperial", CorrectionMethod::kDryDensity, false, "2490.2", "2000.0", "9.9"},
      // (80 * 2000 + 20 * 0.9 * 2.65 * 62.427960841) / 100
      {"maximum density, imperial", CorrectionMethod::kMaximumDensity, false, "2100.0", "1629.8",
       "9.9"},
  };
  for (const CorrectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    DensitySetup setup = DefaultSetup();
    // Hiding column 7 makes the typed 2100 in column 9 the dry density; showing columns 5 and 6
    // makes the per-row optimum 12 and maximum 2000 take part.
    setup.visible[7] = false;
    setup.visible[5] = setup.visible[6] = true;
    setup.method = c.method;
    setup.metric = c.metric;
    // Columns 10 and 11 carry the P = 20 and Gs = 2.65 used in the corrections.
    Grid grid =
        OneRowGrid({{5, "12"}, {6, "2000"}, {8, "10"}, {9, "2100"}, {10, "20"}, {11, "2.65"}});
    RecalculateRow(grid, 1, setup);
    EXPECT_EQ(grid.Cell(9, 1), "2100") << "a typed dry density stays";
    EXPECT_EQ(grid.Cell(12, 1), c.corrected_density);
    EXPECT_EQ(grid.Cell(13, 1), c.corrected_max);
    EXPECT_EQ(grid.Cell(14, 1), c.corrected_opt);
  }
}

// 1990 / 2000 = 99.5 % with moisture 10 within 2 of 12, so this row has a result without a mark.
TEST_F(DensityCalcTest, EmptyWetDensityKeepsTypedDryDensity) {
  // The wet column is shown but empty: the typed dry density is the value.
  Grid grid = OneRowGrid({{0, "1"}, {8, "10"}, {9, "1990"}});
  RecalculateRow(grid, 1, DefaultSetup());
  EXPECT_EQ(grid.Cell(9, 1), "1990");
  EXPECT_EQ(grid.Cell(kPercentCol, 1), "99.5 ");
  // A wet density that reads replaces it.
  grid.SetCell(7, 1, "2200");
  // 2200 / 1.10 = 2000.0 now overwrites the typed 1990 in column 9.
  RecalculateRow(grid, 1, DefaultSetup());
  EXPECT_EQ(grid.Cell(9, 1), "2000.0");
}

// Moving the dry density role to column 4 writes the derived value there and leaves column 9
// untouched and empty.
TEST_F(DensityCalcTest, RolesMoveTheCalculationToOtherColumns) {
  DensitySetup setup = DefaultSetup();
  setup.roles.drydensity = 4;
  Grid grid = OneRowGrid({{0, "1"}, {7, "2205"}, {8, "10.25"}});
  RecalculateRow(grid, 1, setup);
  EXPECT_EQ(grid.Cell(4, 1), "2000.0");
  EXPECT_EQ(grid.Cell(9, 1), "");
  EXPECT_EQ(grid.Cell(kPercentCol, 1), "100.0 ");
}

// Three rows: the title row, one filled row and one empty row.
TEST_F(DensityCalcTest, RecalculateAllLeavesTheTitleRowAlone) {
  Grid grid = OneRowGrid({{0, "1"}, {7, "2205"}, {8, "10.25"}});
  grid.SetRowCount(3);
  RecalculateAll(grid, DefaultSetup());
  EXPECT_EQ(grid.Cell(kPercentCol, 0), "% of Max.");
  EXPECT_EQ(grid.Cell(kPercentCol, 1), "100.0 ");
  // The empty row still gets a percent cell of a single space.
  EXPECT_EQ(grid.Cell(kPercentCol, 2), " ") << "an empty row has no result and no mark";
}

}  // namespace
}  // namespace qx::densities

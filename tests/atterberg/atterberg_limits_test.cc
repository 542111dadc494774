// The Atterberg calculations on plain grids.
#include "kinds/atterberg/atterberg_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/locale.h"

namespace qx::atterberg {
namespace {

class AtterbergLimitsTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

// A plastic limit grid whose trials hold only the given moisture contents.
Grid PlasticWithMoisture(const std::vector<std::string>& moisture) {
  Grid grid = NewTrialGrid(TrialGrid::kPlastic);
  for (std::size_t i = 0; i < moisture.size(); ++i)
    grid.SetCell(static_cast<int>(i) + 1, MoistureRow(TrialGrid::kPlastic), moisture[i]);
  return grid;
}

struct Trial {
  std::string blows;
  std::string moisture;
};

// A liquid limit grid whose trials hold only blows and moisture contents.
Grid LiquidWith(const std::vector<Trial>& trials) {
  Grid grid = NewTrialGrid(TrialGrid::kLiquid);
  for (std::size_t i = 0; i < trials.size(); ++i) {
    const int col = static_cast<int>(i) + 1;
    grid.SetCell(col, kBlowsRow, trials[i].blows);
    grid.SetCell(col, MoistureRow(TrialGrid::kLiquid), trials[i].moisture);
  }
  return grid;
}

TEST_F(AtterbergLimitsTest, NewGridsCarryTheRowTitles) {
  const Grid plastic = NewTrialGrid(TrialGrid::kPlastic);
  const Grid liquid = NewTrialGrid(TrialGrid::kLiquid);
  EXPECT_EQ(plastic.RowCount(), 7);
  EXPECT_EQ(liquid.RowCount(), 8);
  EXPECT_EQ(plastic.ColCount(), 5);
  EXPECT_EQ(plastic.Cell(0, 6), " Moisture Content %");
  EXPECT_EQ(liquid.Cell(0, 4), " No. of Blows");
  EXPECT_EQ(liquid.Cell(0, 5), " Wt. of Moisture");
  EXPECT_TRUE(IsComputedRow(TrialGrid::kLiquid, 5));
  EXPECT_FALSE(IsComputedRow(TrialGrid::kLiquid, 4));
  EXPECT_TRUE(IsComputedRow(TrialGrid::kPlastic, 4));
}

struct ColumnCase {
  const char* name;
  std::vector<std::string> weighings;  // tare, tare + wet, tare + dry
  std::vector<std::string> expected;   // moisture, dry soil, moisture content
};

TEST_F(AtterbergLimitsTest, ColumnComputation) {
  const std::vector<ColumnCase> cases = {
      {"plain", {"10.00", "30.00", "26.00"}, {"4.00", "16.00", "25.0"}},
      // From the rounded texts: 0.99 / 4.00 gives 24.8, where the unrounded
      // 0.994 / 3.996 would give 24.9.
      {"rounded texts", {"1.000", "5.990", "4.996"}, {"0.99", "4.00", "24.8"}},
      {"no tare weight", {"", "30", "26"}, {"4.00", "", ""}},
      {"no wet weight", {"10", "", "26"}, {"", "", ""}},
      {"not a number", {"10", "30", "x"}, {"", "", ""}},
      {"dry mass 0", {"26", "30", "26"}, {"4.00", "0.00", ""}},
  };
  for (const TrialGrid which : {TrialGrid::kPlastic, TrialGrid::kLiquid}) {
    for (const ColumnCase& c : cases) {
      SCOPED_TRACE(c.name);
      Grid grid = NewTrialGrid(which);
      const int first = FirstComputedRow(which);
      // Stale results are cleared first.
      for (int row = first; row < GridRows(which); ++row)
        grid.SetCell(2, row, "stale");
      grid.SetCell(2, kTareWeightRow, c.weighings[0]);
      grid.SetCell(2, kWetRow, c.weighings[1]);
      grid.SetCell(2, kDryRow, c.weighings[2]);
      RecalculateColumn(grid, which, 2);
      EXPECT_EQ(grid.Cell(2, first), c.expected[0]);
      EXPECT_EQ(grid.Cell(2, first + 1), c.expected[1]);
      EXPECT_EQ(grid.Cell(2, first + 2), c.expected[2]);
    }
  }
}

TEST_F(AtterbergLimitsTest, ColumnOutsideTheTrialsIsLeftAlone) {
  Grid grid = NewTrialGrid(TrialGrid::kPlastic);
  const Grid before = grid;
  RecalculateColumn(grid, TrialGrid::kPlastic, 0);
  RecalculateColumn(grid, TrialGrid::kPlastic, 5);
  EXPECT_EQ(grid, before);
}

TEST_F(AtterbergLimitsTest, PlasticLimit) {
  struct Case {
    std::vector<std::string> moisture;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // Average 21.7; the natural moisture of column 4 does not take part.
      {{"21.3", "22.1", "", "35.0"}, "22"}, {{"21.3", "22.1"}, "22"},
      {{"20.0", "x", "21.0"}, "21"},  // 20.5 rounds away from zero
      {{"", "", "", "35.0"}, ""},           {{}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlasticLimit(PlasticWithMoisture(c.moisture)), c.expected);
}

TEST_F(AtterbergLimitsTest, LiquidLimit) {
  struct Case {
    const char* name;
    std::vector<Trial> trials;
    std::string value;
    std::string method;
  };
  const std::vector<Case> cases = {
      {"flow line", {{"35", "38.2"}, {"25", "41.0"}, {"16", "44.5"}}, "41", "Method A"},
      {"one point", {{"30", "40.0"}}, "41", "Method B"},
      {"one point at 25 blows", {{"25", "38.6"}}, "39", "Method B"},
      {"trial 2 alone", {{"", ""}, {"30", "40.0"}}, "", ""},
      {"no trials", {}, "", ""},
      // No line through trials at one number of blows: no division by zero.
      {"equal blows", {{"25", "40.0"}, {"25", "42.0"}}, "", ""},
      {"blows differing in the 13th digit", {{"25", "40.0"}, {"25.000000000001", "42.0"}}, "", ""},
      // Blows of 0 or less have no logarithm and take no part.
      {"zero blows left out", {{"0", "80.0"}, {"30", "40.0"}}, "", ""},
      {"zero blows first", {{"30", "40.0"}, {"0", "80.0"}}, "41", "Method B"},
      {"negative blows", {{"-5", "40.0"}}, "", ""},
      {"negative blows beside a line",
       {{"35", "38.2"}, {"-25", "90.0"}, {"25", "41.0"}, {"16", "44.5"}},
       "41",
       "Method A"},
      {"not a number", {{"x", "40.0"}, {"30", "y"}}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LiquidLimit ll = ComputeLiquidLimit(LiquidWith(c.trials));
    EXPECT_EQ(ll.value, c.value);
    EXPECT_EQ(ll.method, c.method);
  }
}

TEST_F(AtterbergLimitsTest, PlasticityIndex) {
  struct Case {
    std::string ll;
    std::string pl;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"45", "25", "20"},
      {"26", "25", "1"},
      {"20", "25", "NP"},  // plastic limit above the
                           // liquid limit
      {"25", "25", "NP"},
      {"45", "", "NP"},
      {"", "25", "NP"},
      {"", "", "NP"},
      {"45.5", "25", "NP"},  // not a whole number
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlasticityIndexText(c.ll, c.pl), c.expected) << c.ll << " " << c.pl;
}

TEST_F(AtterbergLimitsTest, Classify) {
  struct Case {
    double ll;
    double pi;
    const char* symbol;
  };
  const std::vector<Case> cases = {
      {45, 20, "CI"},  // A-line PI at 45 is 18.75: above
      {55, 5, "OH"},   // below, LL 50-70
      {20, 3, "ML"},   // above, PI < 4
      {25, 5, "CL-ML"}, {28, 8, "CL"},  {60, 35, "CH"}, {30, 10, "CI"},  // LL 30 belongs to CI
      {50, 30, "CH"},                                                    // LL 50 belongs to CH
      {40, 10, "ML"},                                                    // below, LL < 50
      {80, 20, "MH"},   {70, 20, "MH"},                                  // LL 70 belongs to MH
      {40, 15, "ML"},  // exactly on the A-line: below
      {60, 30, "OH"},  // on the A-line (0.75 × 40 = 30)
  };
  for (const Case& c : cases)
    EXPECT_EQ(Classify(c.ll, c.pi), c.symbol) << c.ll << ", " << c.pi;
}

TEST_F(AtterbergLimitsTest, NonPlasticSoilHasNoPointAndNoSymbol) {
  EXPECT_EQ(GroupSymbol("45", "25"), "CI");
  EXPECT_EQ(GroupSymbol("55", "50"), "OH");
  EXPECT_EQ(GroupSymbol("20", "25"), "");
  EXPECT_FALSE(SamplePoint("20", "25").has_value());
  EXPECT_FALSE(SamplePoint("45", "").has_value());
  const auto point = SamplePoint("45", "25");
  ASSERT_TRUE(point.has_value());
  EXPECT_EQ(point->liquid_limit, 45);
  EXPECT_EQ(point->plasticity_index, 20);
}

}  // namespace
}  // namespace qx::atterberg

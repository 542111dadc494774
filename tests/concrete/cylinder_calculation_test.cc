// Tests of the cylinder areas, strengths and test dates on plain grids.
#include "kinds/concrete/cylinder_calculation.h"

#include <gtest/gtest.h>

#include "kinds/concrete/concrete_grid.h"

namespace qx::concrete {
namespace {

// Every test starts from a new cylinder grid with its heading row and reads numbers as US English.
class CylinderCalculationTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  Grid grid_ = NewCylinderGrid();
};

// Row 3 is reused and its outputs reset to "old" each time, so an empty result shows the cell was
// cleared. In the last case the spaces are ignored: π·50.8² = 8107.32, shown as "8107.3", and 250
// × 1000 / 8107.32 ≈ 30.84, shown as "30.8".
TEST_F(CylinderCalculationTest, AreaAndStrengthOfWorkedRows) {
  const struct {
    const char* diameter;
    const char* load;
    const char* multiplier;
    int area_decimals;
    int strength_decimals;
    const char* area;
    const char* strength;
  } cases[] = {
      {"100", "471.2", "1000", 0, 1, "7854", "60.0"},
      {"150", "", "1000", 0, 1, "17671", ""},        // no load: no strength
      {"150", "abc", "1000", 2, 1, "17671.46", ""},  // a load that is no number
      {"abc", "471.2", "1000", 0, 1, "", ""},        // a diameter that is no number
      {"", "471.2", "1000", 0, 1, "", ""},
      {"0", "471.2", "1000", 0, 1, "0", ""},  // no area to divide by
      {"-0", "471.2", "1000", 0, 1, "0", ""},
      {"100", "471.2", "kN to MPa", 0, 2, "7854", "0.06"},  // not a number: 1
      {"100", "471.2", "", 1, 3, "7854.0", "0.060"},
      {" 101.6 ", "250", "1000", 1, 1, "8107.3", "30.8"},
  };
  for (const auto& c : cases) {
    grid_.SetCell(kDiameterCol, 3, c.diameter);
    grid_.SetCell(kMaxLoadCol, 3, c.load);
    grid_.SetCell(kAreaCol, 3, "old");
    grid_.SetCell(kStrengthCol, 3, "old");
    // The brace holds the multiplier text, the area decimals and the strength decimals.
    CalculateRow(grid_, 3, {c.multiplier, c.area_decimals, c.strength_decimals});
    EXPECT_EQ(grid_.Cell(kAreaCol, 3), c.area) << c.diameter << " / " << c.load;
    EXPECT_EQ(grid_.Cell(kStrengthCol, 3), c.strength) << c.diameter << " / " << c.load;
  }
}

// With a comma separator, "471,2" reads as 471.2, and the results are written with commas at the
// requested decimals.
TEST_F(CylinderCalculationTest, DecimalCommaLocaleReadsAndWritesCommas) {
  Locale comma = Locale::EnglishUnitedKingdom();
  comma.decimal_separator = ',';
  grid_.SetCell(kDiameterCol, 1, "100");
  grid_.SetCell(kMaxLoadCol, 1, "471,2");
  CalculateRow(grid_, 1, {"1000", 1, 2}, comma);
  EXPECT_EQ(grid_.Cell(kAreaCol, 1), "7854,0");
  EXPECT_EQ(grid_.Cell(kStrengthCol, 1), "60,00");
}

// The second call changes only the area precision, and every cylinder row is rewritten with it;
// heading row 0 keeps "Area".
TEST_F(CylinderCalculationTest, AllRowsRewritesEveryRowWithTheNewPrecision) {
  for (int row = kFirstCylinder; row <= kLastCylinder; ++row) {
    grid_.SetCell(kDiameterCol, row, "100");
    grid_.SetCell(kMaxLoadCol, row, "471.2");
  }
  CalculateAllRows(grid_, {"1000", 0, 1});
  EXPECT_EQ(grid_.Cell(kAreaCol, 10), "7854");
  CalculateAllRows(grid_, {"1000", 2, 1});
  for (int row = kFirstCylinder; row <= kLastCylinder; ++row) {
    EXPECT_EQ(grid_.Cell(kAreaCol, row), "7853.98") << row;
    EXPECT_EQ(grid_.Cell(kStrengthCol, row), "60.0") << row;
  }
  EXPECT_EQ(grid_.Cell(kAreaCol, 0), "Area");  // the heading stays
}

// The test date is the cast day plus the age in days, ignoring any time. For example, 25 Feb 2023
// plus 7 passes the 28th and lands on 4 March.
TEST_F(CylinderCalculationTest, TestDateIsTheCastDayPlusTheAge) {
  const struct {
    const char* cast;
    const char* age;
    const char* date;
  } cases[] = {
      {"3/1/2024", "7", "3/8/2024"},
      {"3/1/2024 14:00", "7", "3/8/2024"},    // an afternoon cast is not a day later
      {"3/1/2024 23:59", "28", "3/29/2024"},  // across February of a leap year
      {"2/25/2023 9:30", "7", "3/4/2023"},
      {"12/30/2024", "3", "1/2/2025"},  // across the year
      {"3/1/2024", "0", "3/1/2024"},
  };
  for (const auto& c : cases) {
    grid_.SetCell(kAgeCol, 2, c.age);
    EXPECT_EQ(CalculateTestDate(grid_, 2, c.cast, kTestDateCol), std::nullopt) << c.cast;
    EXPECT_EQ(grid_.Cell(kTestDateCol, 2), c.date) << c.cast << " + " << c.age;
  }
}

// Day-first: "15/02/24" is 15 Feb 2024, and 28 days on, through the leap day 29 Feb, gives 14
// March, written without a leading zero on the month.
TEST_F(CylinderCalculationTest, TestDateInADayFirstLocale) {
  grid_.SetCell(kAgeCol, 1, "28");
  EXPECT_EQ(
      CalculateTestDate(grid_, 1, "15/02/24 16:45", kTestDateCol, Locale::EnglishUnitedKingdom()),
      std::nullopt);
  EXPECT_EQ(grid_.Cell(kTestDateCol, 1), "14/3/2024");
}

// An age or cast that does not read returns the error text quoting the age and clears the date
// cell. An empty age returns no message and also clears it.
TEST_F(CylinderCalculationTest, AnAgeOrCastThatDoesNotReadLeavesTheDateEmpty) {
  grid_.SetCell(kTestDateCol, 1, "old");
  grid_.SetCell(kAgeCol, 1, "seven");
  EXPECT_EQ(CalculateTestDate(grid_, 1, "3/1/2024", kTestDateCol),
            "Error! Cannot interpret number of days - seven");
  EXPECT_EQ(grid_.Cell(kTestDateCol, 1), "");

  grid_.SetCell(kAgeCol, 1, "7");
  EXPECT_EQ(CalculateTestDate(grid_, 1, "", kTestDateCol),
            "Error! Cannot interpret number of days - 7");

  // No age typed: nothing to say.
  grid_.SetCell(kAgeCol, 1, "");
  grid_.SetCell(kTestDateCol, 1, "old");
  EXPECT_EQ(CalculateTestDate(grid_, 1, "3/1/2024", kTestDateCol), std::nullopt);
  EXPECT_EQ(grid_.Cell(kTestDateCol, 1), "");
}

}  // namespace
}  // namespace qx::concrete

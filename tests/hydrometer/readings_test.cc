/*
 * Checks the hydrometer calculations on HydrometerData. RecalculateReadings fills each readings
 * row's correction, corrected reading, L, K, diameter and percent finer, and returns marks on
 * cells it couldn't compute. Separate tests cover the share passing the No. 10 sieve, the
 * hygroscopic factor and specimen mass, and cumulative specified sieves, all of which feed into
 * the percent finer. The last test covers inserting and deleting rows in a grid with a fixed row
 * count.
 */
#include "kinds/hydrometer/readings.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace qx::hydrometer {
namespace {

// A page with one reading row and no corrections: 151H, Gs 2.65, 50 g.
HydrometerData OneRow(const char* elapsed, const char* temp, const char* reading) {
  // Leaves the type, gravity and mass at their defaults and turns composite off so that only the
  // tested corrections apply.
  HydrometerData data;
  data.readings = NewReadingsGrid(1);
  data.readings.SetCell(kElapsedCol, 1, elapsed);
  data.readings.SetCell(kTempCol, 1, temp);
  data.readings.SetCell(kReadingCol, 1, reading);
  data.switches.composite = false;
  return data;
}

// Looks for a mark on the given column in row 1, the only reading row these tests fill.
bool Marked(const std::vector<CellMark>& marks, int col) {
  return std::find(marks.begin(), marks.end(), CellMark{col, 1}) != marks.end();
}

TEST(ReadingsTest, PercentFinerOfBothHydrometers) {
  // With no temperature the typed 25 is used as is; at Gs 2.65 and 50 g that is 25 / 50 × 100 =
  // 50.000 percent finer.
  HydrometerData data = OneRow("2", "", "25");
  data.type = HydrometerType::k152H;
  RecalculateReadings(data);
  EXPECT_EQ(data.readings.Cell(kCorrectedCol, 1), "25");  // no Temp.: the reading as typed
  EXPECT_EQ(data.readings.Cell(kFinerCol, 1), "50.000");

  data = OneRow("2", "", "1.0200");
  RecalculateReadings(data);
  EXPECT_EQ(data.readings.Cell(kFinerCol, 1), "64.242");
}

TEST(ReadingsTest, CompositeCorrectionKLAndDiameter) {
  // With composite on, a correction of 0.02 is added to 1.021, giving 1.041.
  HydrometerData data = OneRow("4", "20", "1.021");
  data.switches.composite = true;
  RecalculateReadings(data);
  const Grid& g = data.readings;
  EXPECT_EQ(g.Cell(kCorrectionCol, 1), "0.020000");
  EXPECT_EQ(g.Cell(kCorrectedCol, 1), "1.041000");
  EXPECT_EQ(g.Cell(kKCol, 1), "0.013650");
  EXPECT_EQ(g.Cell(kLCol, 1), "10.70");          // from the reading, not the corrected reading
  EXPECT_EQ(g.Cell(kDiameterCol, 1), "0.0223");  // 0.01365 × √(10.7 / 4)
}

TEST(ReadingsTest, MeniscusDispersingAndTemperatureTable) {
  // The correction is the meniscus 1 minus the dispersing agent 0.5 plus 0.1 from the table, read
  // halfway between 20 and 21 °C, which gives 0.6. K is likewise halfway between its values at 20
  // and 21 °C.
  HydrometerData data = OneRow("1", "20.5", "21");
  data.type = HydrometerType::k152H;
  data.meniscus = "1";
  data.dispersing = "0.5";
  data.switches.temperature = true;  // 0 at 20 °C, 0.2 at 21 °C
  RecalculateReadings(data);
  const Grid& g = data.readings;
  EXPECT_EQ(g.Cell(kCorrectionCol, 1), "0.600000");
  EXPECT_EQ(g.Cell(kCorrectedCol, 1), "21.600000");
  EXPECT_EQ(g.Cell(kLCol, 1), "12.70");  // L at 21 + 1 g/L
  EXPECT_EQ(g.Cell(kKCol, 1), "0.013565");
}

// The table rows are out of order (30 then 20), yet 25 °C still interpolates to 1. With an empty
// table the correction stays empty and marked, and the corrected reading is the reading itself.
TEST(ReadingsTest, TemperatureTableIsReadInOrderAndAnEmptyOneMarksTheCell) {
  HydrometerData data = OneRow("1", "25", "21");
  data.type = HydrometerType::k152H;
  data.switches.temperature = true;
  data.temperature = EmptyTemperatureGrid();
  data.temperature.SetRowCount(3);
  data.temperature.SetRow(1, {"30", "2"});
  data.temperature.SetRow(2, {"20", "0"});
  RecalculateReadings(data);
  EXPECT_EQ(data.readings.Cell(kCorrectionCol, 1), "1.000000");

  data.temperature = EmptyTemperatureGrid();
  const auto marks = RecalculateReadings(data);
  EXPECT_EQ(data.readings.Cell(kCorrectionCol, 1), "");
  EXPECT_EQ(data.readings.Cell(kCorrectedCol, 1), "21.000000");
  EXPECT_TRUE(Marked(marks, kCorrectionCol));
}

TEST(ReadingsTest, DuplicateTemperaturesAreNamed) {
  Grid table = NewTemperatureGrid();
  EXPECT_EQ(DuplicateTemperatureMessage(table), std::nullopt);
  // 20.0 already appears in the default table, so the message names it.
  table.SetCell(kTemperatureCol, 3, "20.0");
  const auto message = DuplicateTemperatureMessage(table);
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("20"), std::string::npos);
  // The first row of the temperature is used, no division by zero.
  EXPECT_NEAR(TemperatureCorrections(table).GetY(20, numeric::tMethod::Interpolation).value(), -0.7,
              1e-12);
}

// 2.45 is the table's lowest gravity and gives a K with no mark. 2.9, beyond the top, gives 0 and
// marks both K and the diameter. Below the table, empty or unreadable gravities leave K empty and
// marked, but the diameter unmarked.
TEST(ReadingsTest, KOutsideTheTableIsMarked) {
  struct Case {
    const char* gravity;
    const char* k;
    bool diameter_marked;
  } cases[] = {
      {"2.45", "0.014560", false},
      {"2.9", "0.000000", true},
      {"2.3", "", false},
      {"", "", false},
      {"x", "", false},
  };
  for (const Case& c : cases) {
    HydrometerData data = OneRow("2", "20", "1.010");
    data.gravity = c.gravity;
    const auto marks = RecalculateReadings(data);
    EXPECT_EQ(data.readings.Cell(kKCol, 1), c.k) << c.gravity;
    EXPECT_EQ(Marked(marks, kKCol), std::string(c.k) != "0.014560") << c.gravity;
    EXPECT_EQ(Marked(marks, kDiameterCol), c.diameter_marked) << c.gravity;
    if (std::string(c.k) != "0.014560") {
      EXPECT_EQ(data.readings.Cell(kDiameterCol, 1), "");
    }
  }
}

TEST(ReadingsTest, ReadingAboveTheTableLeavesTheDiameterEmpty) {
  // 60.4 is above the 152H table's last reading of 60, so L is 0.00 and the diameter is left empty
  // and marked.
  HydrometerData data = OneRow("2", "20", "60.4");
  data.type = HydrometerType::k152H;
  const auto marks = RecalculateReadings(data);
  EXPECT_EQ(data.readings.Cell(kLCol, 1), "0.00");
  EXPECT_EQ(data.readings.Cell(kDiameterCol, 1), "");
  EXPECT_TRUE(Marked(marks, kDiameterCol));
}

TEST(ReadingsTest, ElapsedTimeOfZeroOrTextLeavesTheDiameterEmpty) {
  // A time that is zero, negative, empty or not a number leaves only the diameter empty; K is
  // still computed.
  for (const char* elapsed : {"0", "", "abc", "-1"}) {
    HydrometerData data = OneRow(elapsed, "20", "1.010");
    RecalculateReadings(data);
    EXPECT_EQ(data.readings.Cell(kDiameterCol, 1), "") << elapsed;
    EXPECT_EQ(data.readings.Cell(kKCol, 1), "0.013650") << elapsed;
  }
}

TEST(ReadingsTest, ShareOfTheNo10Sieve) {
  HydrometerData data = OneRow("2", "", "25");
  data.type = HydrometerType::k152H;
  // With no sieve rows and no #10 entry the share is the whole sample. Row 3's "x" is skipped, and
  // an entered passing10 overrides the grid.
  EXPECT_DOUBLE_EQ(FractionPassing10(data), 1.0);
  data.sieve.SetRow(1, {"2.0", "", "90"});
  data.sieve.SetRow(2, {"0.85", "", "80"});
  data.sieve.SetRow(3, {"0.425", "", "x"});
  EXPECT_DOUBLE_EQ(FractionPassing10(data), 0.8);  // the lowest row that reads
  data.passing10 = "85";
  EXPECT_DOUBLE_EQ(FractionPassing10(data), 0.85);
  RecalculateReadings(data);
  EXPECT_EQ(data.readings.Cell(kFinerCol, 1), "42.500");  // W = 50 / 0.85 = 58.8235...
  // An unreadable passing10 gives 1.0 even with readable sieve rows.
  data.passing10 = "n/a";
  EXPECT_DOUBLE_EQ(FractionPassing10(data), 1.0);
}

// A share of zero or less, or a mass that is zero, empty or unreadable, leaves the percent finer
// empty.
TEST(ReadingsTest, NoPercentFinerWithoutAShareOrMass) {
  struct Case {
    const char* passing10;
    const char* mass;
  } cases[] = {{"0", "50"}, {"-5", "50"}, {"", "0"}, {"", ""}, {"", "heavy"}};
  for (const Case& c : cases) {
    HydrometerData data = OneRow("2", "", "25");
    data.type = HydrometerType::k152H;
    data.passing10 = c.passing10;
    data.mass = c.mass;
    RecalculateReadings(data);
    EXPECT_EQ(data.readings.Cell(kFinerCol, 1), "") << c.passing10 << "/" << c.mass;
  }
  // A last sieve whose passing is 0 gives a share of 0 as well.
  HydrometerData data = OneRow("2", "", "25");
  data.sieve.SetRow(1, {"0.075", "", "0"});
  RecalculateReadings(data);
  EXPECT_EQ(data.readings.Cell(kFinerCol, 1), "");
}

// The factor matches 1 − (60.0 − 59.0) / (59.0 − 10.0) = 48/49, and the corrected weight matches
// the 50 g mass times it. SpecimenMass uses the corrected weight only when the switch is on.
TEST(ReadingsTest, HygroscopicCorrection) {
  HydrometerData data;
  data.hygroscopic.SetCell(kValueCol, kAirDryRow, "60.0");
  data.hygroscopic.SetCell(kValueCol, kOvenDryRow, "59.0");
  data.hygroscopic.SetCell(kValueCol, kHygroTareRow, "10.0");
  RecalculateHygroscopic(data);
  EXPECT_EQ(data.hygroscopic.Cell(kValueCol, kFactorRow), "0.9796");
  EXPECT_EQ(data.hygroscopic.Cell(kValueCol, kCorrectedWeightRow), "48.9796");

  EXPECT_DOUBLE_EQ(*SpecimenMass(data), 50.0);  // the switch is off
  data.switches.hygroscopic = true;
  EXPECT_DOUBLE_EQ(*SpecimenMass(data), 48.9796);

  data.hygroscopic.SetCell(kValueCol, kHygroTareRow, "59.0");  // O = T
  // When the oven-dry weight equals the tare, the divisor is zero and both cells stay empty.
  RecalculateHygroscopic(data);
  EXPECT_EQ(data.hygroscopic.Cell(kValueCol, kFactorRow), "");
  EXPECT_EQ(data.hygroscopic.Cell(kValueCol, kCorrectedWeightRow), "");
}

// Dry soil is the tare weight less the sieve tare: 10 and 15. The second sieve's passing subtracts
// both amounts from 50 g. Once the first sieve is cleared, only 15 is taken: 35/50 × 80 = 56.
TEST(ReadingsTest, SpecifiedSievesAreCumulative) {
  HydrometerData data;
  data.passing10 = "80";
  data.specified.SetCell(kFirstSieveCol, kSieveNameRow, "#40");
  data.specified.SetCell(kFirstSieveCol, kDrySoilTareRow, "30");
  data.specified.SetCell(kFirstSieveCol, kSieveTareRow, "20");
  data.specified.SetCell(kSecondSieveCol, kSieveNameRow, "#200");
  data.specified.SetCell(kSecondSieveCol, kDrySoilTareRow, "35");
  data.specified.SetCell(kSecondSieveCol, kSieveTareRow, "20");
  RecalculateSpecifiedSieves(data);
  EXPECT_EQ(data.specified.Cell(kFirstSieveCol, kDrySoilRow), "10.00");
  EXPECT_EQ(data.specified.Cell(kFirstSieveCol, kSievePassingRow), "64.00");  // 40/50 × 80
  EXPECT_EQ(data.specified.Cell(kSecondSieveCol, kDrySoilRow), "15.00");
  EXPECT_EQ(data.specified.Cell(kSecondSieveCol, kSievePassingRow), "40.00");  // 25/50 × 80

  data.specified.SetCell(kFirstSieveCol, kDrySoilTareRow, "");
  data.specified.SetCell(kFirstSieveCol, kSieveTareRow, "");
  RecalculateSpecifiedSieves(data);
  EXPECT_EQ(data.specified.Cell(kFirstSieveCol, kDrySoilRow), "");
  EXPECT_EQ(data.specified.Cell(kFirstSieveCol, kSievePassingRow), "");
  EXPECT_EQ(data.specified.Cell(kSecondSieveCol, kSievePassingRow), "56.00");
}

// Inserting at row 1 shifts every row down inside the fixed count, and deleting shifts them back.
// When the last row holds a value, insert returns false and changes nothing, and delete moves that
// value up one row.
TEST(HydrometerGridsTest, FixedRowsInsertRefusesToDropALastRow) {
  Grid grid = NewHydrometerSieveGrid();
  grid.SetRow(1, {"2.0", "1", ""});
  grid.SetRow(2, {"0.85", "2", ""});
  EXPECT_TRUE(InsertFixedRow(grid, 1));
  EXPECT_EQ(grid.RowCount(), kFixedGridRows);
  EXPECT_EQ(grid.Row(1), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(grid.Cell(0, 3), "0.85");
  DeleteFixedRow(grid, 1);
  EXPECT_EQ(grid.Cell(0, 1), "2.0");
  EXPECT_EQ(grid.RowCount(), kFixedGridRows);

  grid.SetCell(0, grid.LastRow(), "0.075");
  const Grid before = grid;
  EXPECT_FALSE(InsertFixedRow(grid, 1));
  EXPECT_EQ(grid, before);
  DeleteFixedRow(grid, 1);
  EXPECT_EQ(grid.Cell(0, grid.LastRow()), "");
  EXPECT_EQ(grid.Cell(0, grid.LastRow() - 1), "0.075");
}

}  // namespace
}  // namespace qx::hydrometer

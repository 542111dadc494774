// The per-point calculation: typed values kept and used as typed, the unit
// factors, and points whose inputs are missing or do not read.
#include "kinds/proctor/point_calculation.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "proctor/proctor_test_grid.h"

namespace qx::proctor {
namespace {

// One case of the suite: the six typed inputs of a single point, the precision to calculate under,
// and the exact text expected in seven result rows. Comparing text checks rounding, kept typed
// values and cells left empty all at once.
struct PointCase {
  const char* name;
  // The inputs come in the order wet + mould, mould, volume, wet tare, dry tare, tare. The first
  // case shows it: 6050 − 4250 gives the wet mass 1800, and 300 − 280 gives the water 20.
  TypedPoint typed;
  ProctorPrecision precision;
  // Expected rows 3, 4, 5, 6, 10, 11, 12 of the point.
  std::string volume, wet, wet_density, dry_density, water, dry, moisture;
};

// The decimals are taken as mass, moisture, volume, density, but the braced list fills the struct
// with moisture first, so the swap in the return lines the arguments up. The in and out flags
// default to true, which is metric on both sides.
ProctorPrecision Precision(int mass, int moisture, int volume, int density, bool in = true,
                           bool out = true) {
  return {moisture, mass, volume, density, in, out};
}

class PointCalculationTest : public ::testing::TestWithParam<PointCase> {
 protected:
  // Every test formats and reads numbers under English (United States) for its lifetime, so the
  // expected text uses a point as the decimal separator.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

TEST_P(PointCalculationTest, ComputesTheColumn) {
  const PointCase& c = GetParam();
  // The grid's labels follow the case's units. The point sits in column 1, the only column
  // recalculated and checked.
  Grid points = PointsGrid({c.typed}, c.precision.input_metric, c.precision.output_metric);
  // An empty problem list means every filled input read as a number; the result rows are compared
  // only after this check.
  EXPECT_TRUE(RecalculatePoint(points, 1, c.precision).empty());
  // The volume echoes the typed text. The wet mass needs two differing mould masses, and the
  // densities also need a volume. Water, dry mass and moisture come from the tares, yet the
  // zero-volume case expects those three empty as well.
  EXPECT_EQ(points.Cell(1, kVolumeRow), c.volume);
  EXPECT_EQ(points.Cell(1, kWetMassRow), c.wet);
  EXPECT_EQ(points.Cell(1, kWetDensityRow), c.wet_density);
  EXPECT_EQ(points.Cell(1, kDryDensityRow), c.dry_density);
  EXPECT_EQ(points.Cell(1, kWaterRow), c.water);
  EXPECT_EQ(points.Cell(1, kDryMassRow), c.dry);
  EXPECT_EQ(points.Cell(1, kMoistureRow), c.moisture);
}

// Each case's name field names its test through the lambda at the end, as in
// Cases/PointCalculationTest.ComputesTheColumn/NoTare. In the first case the water is 300 − 280 =
// 20 and the dry mass is 280 − 100 = 180, so the moisture is 20 / 180 = 11.1 %. The wet density is
// 1800 / 0.944 = 1906.8, which shows as 1907 at a density precision of 0. In WaterDryAndMoisture
// the moisture is 1.5 / 6.5 = 23.1 %.
INSTANTIATE_TEST_SUITE_P(Cases, PointCalculationTest,
                         ::testing::Values(
                             // The typed 0.944 stays as typed under a volume precision of 0,
                             // and the densities come from it: 1800 / 0.944, then / 1.1111.
                             PointCase{"TypedVolumeIsKept",
                                       {"6050", "4250", "0.944", "300", "280", "100"},
                                       Precision(0, 1, 0, 0),
                                       "0.944",
                                       "1800",
                                       "1907",
                                       "1716",
                                       "20",
                                       "180",
                                       "11.1"},
                             // 0.4 is a volume although it shows as 0 under the precision.
                             PointCase{"SmallVolumeIsAVolume",
                                       {"6050", "4250", "0.4", "300", "280", "100"},
                                       Precision(0, 1, 0, 0),
                                       "0.4",
                                       "1800",
                                       "4500",
                                       "4050",
                                       "20",
                                       "180",
                                       "11.1"},
                             PointCase{"WaterDryAndMoisture",
                                       {"6.050", "4.250", "1", "10.5", "9.0", "2.5"},
                                       Precision(3, 1, 0, 0),
                                       "1",
                                       "1.800",
                                       "2",
                                       "1",  // 1.8 / 1.2308, not the 2 shown / 1.231
                                       "1.500",
                                       "6.500",
                                       "23.1"},
                             PointCase{"ZeroVolumeLeavesTheTareResultsEmpty",
                                       {"6.050", "4.250", "0", "10.5", "9.0", "2.5"},
                                       Precision(3, 1, 0, 0),
                                       "0",
                                       "1.800",
                                       "",
                                       "",
                                       "",
                                       "",
                                       ""},
                             // Imperial in, metric out: 3 lbs / 0.0333 ft³ × 16.018463.
                             PointCase{"ImperialInMetricOut",
                                       {"13", "10", "0.0333", "", "", ""},
                                       Precision(0, 1, 4, 2, false, true),
                                       "0.0333",
                                       "3",
                                       "1443.10",
                                       "",
                                       "",
                                       "",
                                       ""},
                             // Metric in, imperial out: 2000 kg/m³ × 0.062427960841.
                             PointCase{"MetricInImperialOut",
                                       {"6250", "4250", "1", "", "", ""},
                                       Precision(0, 1, 0, 4, true, false),
                                       "1",
                                       "2000",
                                       "124.8559",
                                       "",
                                       "",
                                       "",
                                       ""},
                             // A mould with no wet mass is no point: no -4250 and no densities.
                             PointCase{"MouldWithoutWetMass",
                                       {"", "4250", "0.944", "", "", ""},
                                       Precision(0, 1, 3, 0),
                                       "0.944",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       ""},
                             // Equal masses hold no soil.
                             PointCase{"EqualMouldMasses",
                                       {"4250", "4250", "1", "300", "280", "100"},
                                       Precision(0, 1, 0, 0),
                                       "1",
                                       "",
                                       "",
                                       "",
                                       "20",
                                       "180",
                                       "11.1"},
                             // Moisture without the tare: water but no dry mass, so no moisture
                             // and no dry density.
                             PointCase{"NoTare",
                                       {"6050", "4250", "1", "300", "280", ""},
                                       Precision(0, 1, 0, 0),
                                       "1",
                                       "1800",
                                       "1800",
                                       "",
                                       "20",
                                       "",
                                       ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A mould mass of "abc" sits in column 2, with column 1 left empty. It gives one problem, naming
// the point by its column and the row by its label with units. The text stays in its cell, and the
// wet mass and dry density stay empty. The moisture needs only the tares, so it is still 20 / 180
// = 11.1.
TEST(PointCalculation, NamesACellThatDoesNotReadAndKeepsIt) {
  ScopedLocale locale{Locale::EnglishUnitedStates()};
  Grid points = PointsGrid({{"", "", "", "", "", ""}, {"6050", "abc", "1", "300", "280", "100"}});
  const auto problems = RecalculatePoint(points, 2, ProctorPrecision{});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "Point 2, Wt. of Mould (g) \"abc\" is not a number.");
  EXPECT_EQ(points.Cell(2, kMouldRow), "abc");
  EXPECT_EQ(points.Cell(2, kWetMassRow), "");
  EXPECT_EQ(points.Cell(2, kDryDensityRow), "");
  EXPECT_EQ(points.Cell(2, kMoistureRow), "11.1");
}

// Lowering a precision and raising it again never loses what was typed:
// the cells keep their text and the results come from the typed numbers.
TEST(PointCalculation, PrecisionChangesNeverRewriteTypedValues) {
  ScopedLocale locale{Locale::EnglishUnitedStates()};
  const TypedPoint typed{"6045.3", "4250", "0.944", "245.3", "225.1", "100"};
  Grid points = PointsGrid({typed});
  // Re-reads the six input rows on each call, so the comparisons after each recalculation see the
  // grid as it then stands.
  const auto typed_cells = [&] {
    std::vector<std::string> cells;
    for (int row : {kWetMouldRow, kMouldRow, kVolumeRow, kWetTareRow, kDryTareRow, kTareRow})
      cells.push_back(points.Cell(1, row));
    return cells;
  };
  const std::vector<std::string> as_typed = typed_cells();
  // Mass 3, moisture 2, volume 3 and density 1 decimals. The wet density is 1795.3 / 0.944 =
  // 1901.8, the moisture is 20.2 / 125.1 = 16.15 %, and the dry density is 1901.80 / 1.1615 =
  // 1637.4.
  RecalculatePoints(points, Precision(3, 2, 3, 1));
  const std::string dry_density = points.Cell(1, kDryDensityRow);
  // 1795.3 / 0.944 = 1901.80; water 20.2 over 125.1 g of dry soil.
  EXPECT_EQ(points.Cell(1, kWetDensityRow), "1901.8");
  EXPECT_EQ(points.Cell(1, kMoistureRow), "16.15");
  EXPECT_EQ(dry_density, "1637.4");

  // With every precision at 0 only the result rows are rounded: the wet mass shows 1795, while the
  // typed 6045.3 keeps its decimal.
  RecalculatePoints(points, Precision(0, 0, 0, 0));
  EXPECT_EQ(typed_cells(), as_typed);
  EXPECT_EQ(points.Cell(1, kWetMassRow), "1795");
  EXPECT_EQ(points.Cell(1, kWetDensityRow), "1902");
  EXPECT_EQ(points.Cell(1, kMoistureRow), "16");

  // Back at the first precision, the dry density matches the first pass. Had the shown 1795 been
  // used, 1795 / 0.944 = 1901.5 would have carried through instead.
  RecalculatePoints(points, Precision(3, 2, 3, 1));
  EXPECT_EQ(typed_cells(), as_typed);
  EXPECT_EQ(points.Cell(1, kDryDensityRow), dry_density);
}

TEST(PointCalculation, RelabellingAndRecalculatingKeepsTheTypedValues) {
  ScopedLocale locale{Locale::EnglishUnitedStates()};
  // Numbers typed for a mould in pounds and cubic feet, first read as grams and cubic metres by
  // the default metric grid.
  Grid points = PointsGrid({{"13", "10", "0.0333", "", "", ""}});
  ProctorPrecision precision = Precision(0, 1, 4, 0);
  // 3 / 0.0333 = 90.09, shown as 90 at a density precision of 0.
  RecalculatePoints(points, precision);
  EXPECT_EQ(points.Cell(1, kWetDensityRow), "90");  // 3 / 0.0333 as metric

  // Only the input side turns imperial. Relabelling rewrites the label column and leaves the typed
  // values in place.
  precision.input_metric = false;
  RelabelPointsGrid(points, precision.input_metric, precision.output_metric);
  RecalculatePoints(points, precision);
  EXPECT_EQ(points.Cell(kLabelCol, kWetMouldRow), "Wt. of Wet + Mould (lbs.)");
  EXPECT_EQ(points.Cell(kLabelCol, kVolumeRow), "Volume of Mould (ft³)");
  EXPECT_EQ(points.Cell(kLabelCol, kWetDensityRow), "Wet Density (kg/m³)");
  EXPECT_EQ(points.Cell(kLabelCol, kMoistureRow), "Moisture Content (%)");
  EXPECT_EQ(points.Cell(1, kWetMouldRow), "13");
  // 90.09 pcf × 16.018463 = 1443.1 kg/m³, shown as 1443. The moisture label above has no unit to
  // change.
  EXPECT_EQ(points.Cell(1, kWetDensityRow), "1443");

  // With both sides imperial no factor applies, and the same 90.09 shows as 90 again.
  precision.output_metric = false;
  RelabelPointsGrid(points, precision.input_metric, precision.output_metric);
  RecalculatePoints(points, precision);
  EXPECT_EQ(points.Cell(kLabelCol, kDryDensityRow), "Dry Density (pcf)");
  EXPECT_EQ(points.Cell(1, kWetDensityRow), "90");
}

// Only the mould mass and volume rows copy from the left. A copy is made only into an empty cell,
// and only in a column that has one to its left. The return says whether a copy was made.
TEST(ProctorGrid, EnteringAnEmptyMouldCellCopiesTheOneToItsLeft) {
  Grid points = PointsGrid(
      {{"", "4250", "0.944", "", "", ""}, {"", "", "", "", "", ""}, {"", "4300", "", "", "", ""}});
  EXPECT_TRUE(CopyMouldFromLeft(points, 2, kMouldRow));
  EXPECT_EQ(points.Cell(2, kMouldRow), "4250");
  EXPECT_FALSE(CopyMouldFromLeft(points, 3, kMouldRow));  // keeps its own
  EXPECT_EQ(points.Cell(3, kMouldRow), "4300");
  // Column 2's volume is empty too, so it takes 0.944 from column 1, just as its mould mass took
  // 4250.
  EXPECT_TRUE(CopyMouldFromLeft(points, 2, kVolumeRow));
  EXPECT_EQ(points.Cell(2, kVolumeRow), "0.944");
  EXPECT_FALSE(CopyMouldFromLeft(points, 1, kMouldRow));     // no column to its left
  EXPECT_FALSE(CopyMouldFromLeft(points, 4, kWetMouldRow));  // not a mould row
}

// Resetting rewrites every fixed label, even one typed over, and empties the values. It also
// clears both cells of the own-detail row, whose label the user types.
TEST(ProctorGrid, ResetDetailsRewritesLabelsAndEmptiesValues) {
  Grid details = NewDetailsGrid();
  details.SetCell(kDetailsLabelCol, kRammerRow, "typed over");
  details.SetCell(kDetailsValueCol, kUscsRow, "CL");
  details.SetCell(kDetailsLabelCol, kOwnDetailRow, "Lab");
  details.SetCell(kDetailsValueCol, kOwnDetailRow, "North");
  ResetDetailsGrid(details);
  EXPECT_EQ(details.Cell(kDetailsLabelCol, kRammerRow), "Rammer Type");
  EXPECT_EQ(details.Cell(kDetailsLabelCol, kRetained5Row), "% Retained 5mm Screen");
  EXPECT_EQ(details.Cell(kDetailsLabelCol, kAashtoRow), "Classification AASHTO");
  EXPECT_EQ(details.Cell(kDetailsValueCol, kUscsRow), "");
  EXPECT_EQ(details.Cell(kDetailsLabelCol, kOwnDetailRow), "");
  EXPECT_EQ(details.Cell(kDetailsValueCol, kOwnDetailRow), "");
}

}  // namespace
}  // namespace qx::proctor

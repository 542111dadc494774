// The compaction curve and what the report builds on it: the fit and its
// top, the axis range, the zero-air-voids line and the oversize table.
#include "kinds/proctor/proctor_curve.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "kinds/proctor/point_calculation.h"
#include "proctor/proctor_test_grid.h"

namespace qx::proctor {
namespace {

class ProctorCurveTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};

  // Builds a grid from typed inputs and recalculates it at the default precision, apart from three
  // volume decimals. The curve tests can then read computed moisture and dry density rows.
  static Grid Computed(const std::vector<TypedPoint>& typed) {
    Grid points = PointsGrid(typed);
    ProctorPrecision precision;
    precision.volume_decimals = 3;
    RecalculatePoints(points, precision);
    return points;
  }

  // A curve through given (moisture, dry density) cells.
  static Grid Cells(const std::vector<std::pair<std::string, std::string>>& cells) {
    // A metric grid with empty values. Only the moisture and dry density rows are set, in columns
    // 1 onward, and these are all the curve reads.
    Grid points = NewPointsGrid(true, true);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      points.SetCell(static_cast<int>(i) + 1, kMoistureRow, cells[i].first);
      points.SetCell(static_cast<int>(i) + 1, kDryDensityRow, cells[i].second);
    }
    return points;
  }
};

TEST_F(ProctorCurveTest, FivePointMetricTestGivesTheTopOfTheSpline) {
  const Grid points = Computed(FivePointMetricTest());
  // The points as computed (checked by hand): moisture 9.9 .. 19.0 %.
  EXPECT_EQ(points.Cell(1, kMoistureRow), "9.9");
  EXPECT_EQ(points.Cell(1, kDryDensityRow), "1735");
  EXPECT_EQ(points.Cell(3, kMoistureRow), "14.3");
  EXPECT_EQ(points.Cell(3, kDryDensityRow), "1835");
  EXPECT_EQ(points.Cell(5, kMoistureRow), "19.0");
  // 1960 / 0.944 / 1.190476, from the typed volume and the unrounded moisture.
  EXPECT_EQ(points.Cell(5, kDryDensityRow), "1744");

  // curve_points counts the columns on the curve. order lists every column, here all six, with the
  // curve's points first by rising moisture.
  const auto curve = FitProctorCurve(points);
  EXPECT_EQ(curve.curve_points, 5);
  // The natural spline through (9.9, 1735), (12.4, 1791), (14.3, 1835),
  // (17.0, 1811), (19.0, 1744) peaks at sample 562: 9.9 + 562 × 0.0091.
  EXPECT_NEAR(curve.max_dry_density, 1839.452552, 1e-5);
  // 562 × 0.0091 = 5.1142 above 9.9. The step 0.0091 is (19.0 − 9.9) / 1000.
  EXPECT_NEAR(curve.optimum_moisture, 15.0142, 1e-9);
  EXPECT_EQ(curve.order, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ProctorCurveTest, SortsByMoistureAndListsTheOtherColumnsAfter) {
  // Column 2 has moisture but no dry density: not on the curve, yet listed.
  const Grid points =
      Cells({{"16.4", "1900"}, {"11.0", ""}, {"8.2", "1850"}, {"", ""}, {"12.0", "1980"}});
  const auto curve = FitProctorCurve(points);
  // Columns 3, 5 and 1 hold the curve, by moistures 8.2, 12.0 and 16.4. Columns 2, 4 and 6 follow
  // in column order.
  EXPECT_EQ(curve.order, (std::vector<int>{3, 5, 1, 2, 4, 6}));
  // The spline's x and y are 1-based over the sorted points: x(1) is the lowest moisture, and y(3)
  // is the density of the 16.4 % point.
  EXPECT_EQ(curve.spline.x(1), 8.2);
  EXPECT_EQ(curve.spline.y(3), 1900);
}

TEST_F(ProctorCurveTest, TwoPointsOfOneMoistureAreAnErrorNamingThem) {
  const auto curve = FitProctorCurve(Cells({{"12.0", "1900"}, {"10.0", "1850"}, {"12.0", "1950"}}));
  EXPECT_EQ(curve.fit_problem,
            "Points 1 and 3 have the same moisture content; a curve cannot pass through both.");
  // The points stay for the report's table and dots; there is no curve.
  EXPECT_EQ(curve.curve_points, 3);
  // The two equal moistures keep column order, 1 before 3, behind column 2's 10.0.
  EXPECT_EQ(curve.order, (std::vector<int>{2, 1, 3, 4, 5, 6}));
  EXPECT_FALSE(curve.spline.HasCurve());
  EXPECT_EQ(curve.max_dry_density, 0);
  // With no curve, the automatic range still comes from the points, so it spans 1850 to 1950.
  const auto range = AutomaticRange(curve);
  ASSERT_TRUE(range.has_value());
  EXPECT_TRUE(CheckRange(*range).ok());
  EXPECT_LE(range->y1, 1850);
  EXPECT_GE(range->y2, 1950);
}

TEST_F(ProctorCurveTest, ACellThatDoesNotReadIsNamedAndLeftOff) {
  const auto curve = FitProctorCurve(Cells({{"12.0", "1900"}, {"1O.5", "1850"}}));
  // The second point is dropped, leaving one, and one point gives no curve.
  EXPECT_EQ(curve.curve_points, 1);
  ASSERT_EQ(curve.problems.size(), 1u);
  EXPECT_EQ(curve.problems[0],
            "Point 2, Moisture Content (%) \"1O.5\" is not a number; the point is not on the "
            "curve.");
  // One point has no curve: the results are 0.
  EXPECT_EQ(curve.max_dry_density, 0);
  EXPECT_EQ(curve.optimum_moisture, 0);
}

TEST_F(ProctorCurveTest, AutomaticRangeRoundsMetricLimitsToTens) {
  auto curve = FitProctorCurve(Cells({{"8.2", "1850"}, {"12.0", "1980"}, {"16.4", "1900"}}));
  curve.max_dry_density = 1990;
  // The maximum is set by hand above every point, so Y2 must clear 1990. With half-percent
  // margins, 1850 × 0.995 = 1840.75 and 1990 × 1.005 = 1999.95 land on the tens 1840 and 2000.
  const auto range = AutomaticRange(curve);
  ASSERT_TRUE(range.has_value());
  // 160 div 1 and 160 div 5 are not below 20; 160 div 10 is.
  EXPECT_EQ(*range, (PlotRange{8, 18, 10, 1840, 2000, 16}));
  // RangeFields gives the six limits as the text for the range fields, with whole numbers shown
  // without decimals.
  EXPECT_EQ(RangeFields(*range),
            (std::array<std::string, 6>{"8", "18", "10", "1840", "2000", "16"}));
}

TEST_F(ProctorCurveTest, AutomaticRangeLeavesPcfLimitsAsTheyAre) {
  auto curve = FitProctorCurve(Cells({{"10.0", "115.3"}, {"14.0", "121.2"}, {"18.0", "117.0"}}));
  curve.max_dry_density = 121.5;
  const auto range = AutomaticRange(curve);
  // 122.1075 is 121.5 × 1.005 and 114.7235 is 115.3 × 0.995: half-percent margins around the
  // maximum and the lowest point.
  ASSERT_TRUE(range.has_value());
  // Y2 = floor(122.1075) + 1, Y1 = floor(114.7235); 9 intervals of 1.
  EXPECT_EQ(*range, (PlotRange{10, 19, 9, 114, 123, 9}));
}

TEST_F(ProctorCurveTest, AutomaticRangeOfOnePointStillHoldsIt) {
  const auto curve = FitProctorCurve(Cells({{"12.0", "1900"}}));
  const auto range = AutomaticRange(curve);
  ASSERT_TRUE(range.has_value());
  // A single point still gets limits strictly around it, while a grid with no points gives no
  // range at all.
  EXPECT_LT(range->y1, 1900);
  EXPECT_GT(range->y2, 1900);
  EXPECT_TRUE(CheckRange(*range).ok());
  EXPECT_FALSE(AutomaticRange(FitProctorCurve(Cells({}))).has_value());
}

TEST(ProctorRange, ManualFieldsThatDoNotReadTakeTheirDefaults) {
  // Empty fields and "x" take their defaults. In the second call the Y interval "2.5" also falls
  // back to 10, while the other five fields are kept.
  EXPECT_EQ(ManualRange({"", "x", "", "", "", ""}), (PlotRange{1, 16, 10, 100, 2000, 10}));
  EXPECT_EQ(ManualRange({"5", "25", "20", "1600", "2100", "2.5"}),
            (PlotRange{5, 25, 20, 1600, 2100, 10}));
}

TEST(ProctorRange, ARangeWithoutWidthOrIntervalsIsRefused) {
  struct Case {
    PlotRange range;
    const char* message;
  };
  // Each case breaks one rule: a zero-width axis, no intervals, or more than 200 intervals on
  // either axis.
  for (const Case& c : {Case{{5, 5, 10, 1600, 2000, 10}, "X 2 must be greater than X 1."},
                        Case{{5, 20, 10, 2000, 2000, 10}, "Y 2 must be greater than Y 1."},
                        Case{{5, 20, 0, 1600, 2000, 10}, "X Intervals must be at least 1."},
                        Case{{5, 20, 10, 1600, 2000, 0}, "Y Intervals must be at least 1."},
                        Case{{0, 500, 500, 1600, 2000, 10}, "X Intervals must be at most 200."},
                        Case{{5, 20, 10, 0, 100000, 100000}, "Y Intervals must be at most 200."}}) {
    const Status checked = CheckRange(c.range);
    ASSERT_FALSE(checked.ok()) << c.message;
    EXPECT_EQ(checked.error().message, c.message);
  }
  // The default range passes the check, so it can be used as it is.
  EXPECT_TRUE(CheckRange(PlotRange{}).ok());
}

// A stored point far beyond any soil gives a range that is refused rather
// than limits that overflow.
TEST_F(ProctorCurveTest, AWildPointGivesARangeThatIsRefused) {
  const auto curve = FitProctorCurve(Cells({{"12.0", "1900"}, {"1e30", "1850"}}));
  const auto range = AutomaticRange(curve);
  ASSERT_TRUE(range.has_value());
  // The moisture 1e30 reads as a number, but X2 is held at kRangeLimit + 1, which CheckRange then
  // refuses.
  EXPECT_EQ(range->x2, kRangeLimit + 1);
  EXPECT_FALSE(CheckRange(*range).ok());
}

TEST(ZeroAirVoids, FollowsTheSaturationFormulaAcrossTheRange) {
  // The zero-air-voids density is the water density over (1 / Gs + w / 100). The water density is
  // 1000 for kg/m³ and 62.427960841 for pcf. The line is sampled in kZeroAirVoidsSteps equal steps
  // from X1 to X2.
  const auto line = ZeroAirVoids(PlotRange{8, 18, 10, 1840, 2000, 16}, 2.65, true);
  ASSERT_EQ(line.size(), std::size_t{kZeroAirVoidsSteps} + 1);
  EXPECT_EQ(line.front()[0], 8);
  EXPECT_NEAR(line.front()[1], 1000 / (1 / 2.65 + 0.08), 1e-9);
  EXPECT_EQ(line.back()[0], 18);
  // Index 100 falls at 13, halfway across 8 to 18.
  EXPECT_NEAR(line[100][0], 13, 1e-12);
  EXPECT_NEAR(line[100][1], 1000 / (1 / 2.65 + 0.13), 1e-9);
  const auto pcf = ZeroAirVoids(PlotRange{8, 18, 10, 100, 130, 10}, 2.65, false);
  EXPECT_NEAR(pcf.back()[1], 62.427960841 / (1 / 2.65 + 0.18), 1e-9);
}

TEST(ZeroAirVoids, AnyWidthOfRangeGivesTheWholeLine) {
  // Wider than the 25 points a spline holds: still every step, up to x2.
  for (const PlotRange& range : {PlotRange{0, 40, 40, 0, 1, 1}, PlotRange{0, 51, 51, 0, 1, 1}}) {
    const auto line = ZeroAirVoids(range, 2.7, true);
    ASSERT_EQ(line.size(), std::size_t{kZeroAirVoidsSteps} + 1);
    EXPECT_EQ(line.front()[0], range.x1);
    EXPECT_EQ(line.back()[0], range.x2);
    EXPECT_NEAR(line.back()[1], 1000 / (1 / 2.7 + range.x2 / 100.0), 1e-9);
  }
  // No width, no line (the chart refuses such a range anyway).
  EXPECT_TRUE(ZeroAirVoids(PlotRange{10, 10, 1, 0, 1, 1}, 2.7, true).empty());
}

TEST(ZeroAirVoids, NoLineWithoutASpecificGravity) {
  // A specific gravity of zero or below gives no line, even for the default range.
  EXPECT_TRUE(ZeroAirVoids(PlotRange{}, 0, true).empty());
  EXPECT_TRUE(ZeroAirVoids(PlotRange{}, -2.6, true).empty());
}

TEST(OversizeTable, CorrectsForZeroToFiftyPercentRetained) {
  // Rows run from 0 to 50 % retained in tens. The optimum moisture falls by 0.85 per row. The
  // density follows the formula below, with the stone at Gs × 1000 kg/m³.
  const auto table = OversizeTable(10, 2000, 2.65, true);
  ASSERT_EQ(table.size(), 6u);
  const double expected_moisture[] = {10, 9.15, 8.3, 7.45, 6.6, 5.75};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const double p = 10.0 * static_cast<double>(i);
    EXPECT_EQ(table[i].percent, static_cast<int>(p));
    EXPECT_NEAR(table[i].optimum_moisture, expected_moisture[i], 1e-12);
    EXPECT_NEAR(table[i].max_dry_density, 100 * 2650 * 2000 / (p * 2000 + 2650 * (100 - p)), 1e-9);
  }
  EXPECT_EQ(table[0].max_dry_density, 2000);
  // At 10 %: 100 × 2650 × 2000 / (10 × 2000 + 2650 × 90) = 530000000 / 258500 = 2050.29.
  EXPECT_NEAR(table[1].max_dry_density, 2050.2901, 1e-4);
  EXPECT_NEAR(table[5].max_dry_density, 2279.5699, 1e-4);

  // Imperial output: the stone's density is 2.65 × 62.427960841 pcf.
  const double k = 2.65 * 62.427960841;
  const auto pcf = OversizeTable(10, 125, 2.65, false);
  EXPECT_NEAR(pcf[3].max_dry_density, 100 * k * 125 / (30 * 125 + k * 70), 1e-9);
}

}  // namespace
}  // namespace qx::proctor

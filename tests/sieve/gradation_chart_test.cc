// The gradation chart's axis, ranges, curves and table, drawn on a device
// with fixed metrics.
#include "kinds/sieve/gradation_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "core/report/page_frame.h"
#include "kinds/all_kinds.h"
#include "kinds/sieve/fineness_modulus.h"
#include "kinds/sieve/sieve_page.h"
#include "kinds/sieve/sieve_report.h"
#include "sieve/sieve_test_grid.h"
#include "support/fake_device.h"

namespace qx::sieve {
namespace {

using testing::FakeDevice;

// Each point gets a size and a percent passing; its last two fields, which the table test fills as
// limits, stay zero.
std::vector<CurvePoint> Points(
    std::initializer_list<std::pair<double, double>> sizes_and_percents) {
  std::vector<CurvePoint> points;
  for (const auto& [size, percent] : sizes_and_percents)
    points.push_back({size, percent, 0, 0});
  return points;
}

TEST(AxisRange, DecadesAroundTheSizes) {
  struct Case {
    std::vector<CurvePoint> points;
    bool imperial;
    AxisRange expected;
  };
  // lo and hi are powers of ten: 0.075 mm lies in the decade from 10^-2 and 25 mm below 10^2,
  // hence {-2, 2}; with no usable size the range is expected at {-3, 1}, or {-4, 0} for imperial.
  const Case cases[] = {
      {Points({{25, 100}, {4.75, 50}, {0.075, 5}}), false, {-2, 2}},
      {Points({{10, 100}, {1, 50}}), false, {0, 1}},          // smallest exactly 1 mm
      {Points({{10, 100}}), false, {1, 2}},                   // one size: still one decade
      {Points({{10, 100}, {0, 0}, {-1, 0}}), false, {1, 2}},  // sizes <= 0 left out
      {{}, false, {-3, 1}},
      {{}, true, {-4, 0}},
      {Points({{0, 50}}), false, {-3, 1}},
  };
  for (const Case& c : cases) {
    const AxisRange axis = ComputeAxisRange(c.points, 10, c.imperial);
    EXPECT_EQ(axis.lo, c.expected.lo);
    EXPECT_EQ(axis.hi, c.expected.hi);
  }
}

TEST(Ranges, LastPointsAboveEachBoundary) {
  // Each share is a difference of passing values at the boundaries: 100 - 60 = 40 gravel, 60 - 8 =
  // 52 sand and 8 silt; with no point below the silt/clay boundary clay is 0.
  const RangeShares shares =
      ComputeRanges(Points({{19, 100}, {5.0, 60}, {0.075, 8}}), SieveReportOptions{});
  EXPECT_DOUBLE_EQ(shares.gravel, 40);
  EXPECT_DOUBLE_EQ(shares.sand, 52);
  EXPECT_DOUBLE_EQ(shares.silt, 8);
  EXPECT_DOUBLE_EQ(shares.clay, 0);
}

// Between two sieves the passing at a boundary is read off the curve as the
// chart draws it: straight on the log axis.
TEST(Ranges, BoundaryBetweenTwoSievesIsReadOffTheCurve) {
  // 5 mm lies about 0.93 of the way from 9.5 toward 4.75 on the log scale, so the passing there is
  // about 32.56 - 25.56 x 0.93.
  const double t = std::log10(5.0 / 9.5) / std::log10(4.75 / 9.5);
  const double at_5mm = 32.56 + (7.0 - 32.56) * t;  // about 8.8 %
  const RangeShares shares =
      ComputeRanges(Points({{19, 100}, {9.5, 32.56}, {4.75, 7}, {0.075, 2}}), SieveReportOptions{});
  EXPECT_NEAR(shares.gravel, 100 - at_5mm, 1e-9);
  EXPECT_NEAR(shares.sand, at_5mm - 2, 1e-9);  // 0.075 is above 0.074: today's rule
  EXPECT_NEAR(shares.silt, 2, 1e-9);

  // A sand/silt boundary inside the span: 0.15 (10 %) and 0.05 (4 %).
  const double u = std::log10(0.074 / 0.15) / std::log10(0.05 / 0.15);
  const double at_0074 = 10 + (4.0 - 10) * u;
  const RangeShares fine =
      ComputeRanges(Points({{5.0, 60}, {0.15, 10}, {0.05, 4}}), SieveReportOptions{});
  // No point is coarser than 5.0 mm, yet gravel is still 100 - 60 = 40.
  EXPECT_NEAR(fine.gravel, 40, 1e-9);
  EXPECT_NEAR(fine.sand, 60 - at_0074, 1e-9);
  // 0.05 is the last point above 0.005 (outside the span): today's rule.
  EXPECT_NEAR(fine.silt, at_0074 - 4, 1e-9);
  EXPECT_NEAR(fine.clay, 4, 1e-9);
}

class ChartTest : public ::testing::Test {
 protected:
  // Builds a document of all kinds with no workspace and selects the Sieve kind as a menu choice
  // would.
  ChartTest() : document_(CreateKindPages(NoWorkspaceContext())) {
    document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  }

  // Each call makes a fresh device, canvas and run, in that order since the canvas takes the
  // device and the run takes the canvas, so device_ then holds only what this run draws.
  ReportRun& Run(PageOrientation orientation = PageOrientation::kPortrait) {
    device_ = std::make_unique<FakeDevice>(orientation);
    canvas_ = std::make_unique<ReportCanvas>(*device_);
    ReportInputs inputs;
    inputs.document = &document_;
    inputs.images_folder = "/nonexistent";
    run_ = std::make_unique<ReportRun>(*canvas_, inputs);
    run_->SetStartValues();
    PrintPageHead(*run_);
    return *run_;
  }

  // The x of a text drawn below `y` (the decade labels lie below the chart;
  // "100" is also a percentage label at its top).
  double XOfBelow(const std::string& text, double y) const {
    // Returns the first match below y, so a "100" percentage label above that y is skipped.
    for (const auto& drawn : device_->texts) {
      if (drawn.text == text && drawn.y > y) return drawn.x;
    }
    ADD_FAILURE() << text << " not drawn below " << y;
    return -1;
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  Document document_;
  std::unique_ptr<FakeDevice> device_;
  std::unique_ptr<ReportCanvas> canvas_;
  std::unique_ptr<ReportRun> run_;
};

TEST_F(ChartTest, DecadeLabelsRunFromCoarseToFine) {
  SieveReportOptions options;
  options.show_ranges = false;
  // Sizes from 25 to 0.075 mm span the decades from 100 down to 0.01, and each of those is
  // expected to be labelled.
  GradationChart chart(Run(), options, Points({{25, 100}, {2, 40}, {0.075, 3}}),
                       kSieveLinesBelowChart);
  chart.Draw();
  const std::vector<std::string> labels = {"100", "10", "1", "0.1", "0.01"};
  // Each label must lie right of the one before it: coarse sizes are on the left by default.
  for (std::size_t i = 1; i < labels.size(); ++i) {
    EXPECT_LT(XOfBelow(labels[i - 1], chart.bottom()), XOfBelow(labels[i], chart.bottom()))
        << labels[i];
  }
  EXPECT_LT(chart.X(25), chart.X(0.075));

  SieveReportOptions reversed = options;
  // reverse swaps the x direction; in the reversed chart y is still expected to put 100 % above 0
  // %.
  reversed.reverse = true;
  GradationChart reverse_chart(Run(), reversed, Points({{25, 100}, {2, 40}, {0.075, 3}}),
                               kSieveLinesBelowChart);
  reverse_chart.Draw();
  EXPECT_LT(XOfBelow("0.01", reverse_chart.bottom()), XOfBelow("100", reverse_chart.bottom()));
  EXPECT_GT(reverse_chart.X(25), reverse_chart.X(0.075));
  EXPECT_GT(reverse_chart.Y(100), 0);
  EXPECT_LT(reverse_chart.Y(100), reverse_chart.Y(0));  // 100 % at the top
}

TEST_F(ChartTest, CurveSkipsRepeatedPercentagesBelowOneHundred) {
  // Each drawn point is an ellipse: of five points the repeated 95 at 5 mm is skipped while the
  // repeated 100 at 25 mm is kept, leaving four.
  GradationChart chart(Run(), SieveReportOptions{},
                       Points({{50, 100}, {25, 100}, {10, 95}, {5, 95}, {1, 60}}),
                       kSieveLinesBelowChart);
  chart.DrawCurve(Points({{50, 100}, {25, 100}, {10, 95}, {5, 95}, {1, 60}}), kBlack, true);
  EXPECT_EQ(device_->ellipses.size(), 4u);
}

TEST_F(ChartTest, RangesPrintNamesAndShares) {
  SieveReportOptions options;
  // With show_distribution the boundary sizes 5.000 and 0.074 are printed, along with each band's
  // name and share, sand at 52.00 %.
  options.show_distribution = true;
  GradationChart chart(Run(), options, Points({{19, 100}, {5.0, 60}, {0.075, 8}}),
                       kSieveLinesBelowChart);
  chart.Draw();
  for (const char* text : {"5.000", "0.074", "sand", "52.00%"}) {
    EXPECT_TRUE(device_->Find(text)) << text;
  }
  // Bands with one end off the chart lean on the end that is on it.
  EXPECT_TRUE(device_->Find("gravel "));
  EXPECT_TRUE(device_->Find(" silt"));
  EXPECT_TRUE(device_->Find(" 8.00%"));
  // The clay band is expected not to be printed at all here.
  EXPECT_FALSE(device_->Find("clay"));
}

TEST_F(ChartTest, TableOfValuesWithRetainedAndLimits) {
  SieveReportOptions options;
  options.show_table = true;
  options.show_percent_retained = true;
  options.show_limits = true;
  options.size_decimals = 2;
  options.percent_decimals = 1;
  // Fields: size, percent passing, then the two limits; 4.75 mm has limits 35 and 60, and 0.075 mm
  // has 0 and 10.
  std::vector<CurvePoint> points = {{25, 100, 100, 100}, {4.75, 58, 35, 60}, {0.075, 8, 0, 10}};
  GradationChart chart(Run(), options, points, kSieveLinesBelowChart);
  chart.Draw();
  // Percent retained: 100 - 100, 100 - 58, 58 - 8; a zero limit is left out.
  for (const char* text :
       {"Spec.", "(%)", "25.00", "4.75", "58.0", "0.0", "42.0", "50.0", "35.0", "10.0"}) {
    EXPECT_TRUE(device_->Find(text)) << text;
  }
  // With the table shown, the chart's right edge is expected at 0.55 x 8.0 = 4.4.
  EXPECT_DOUBLE_EQ(chart.right(), 0.55 * 8.0);
}

TEST_F(ChartTest, BottomComesFromTheCallerAndLeftOutPointsAreListed) {
  const auto points = Points({{25, 100}, {0, 40}, {-1, 3}, {0.075, 3}});
  GradationChart four(Run(), SieveReportOptions{}, points, 4);
  GradationChart three(Run(), SieveReportOptions{}, points, 3);
  // One line fewer below the chart (3 instead of 4) puts the bottom lower by exactly one user text
  // line height.
  EXPECT_NEAR(three.bottom() - four.bottom(), run_->values().user_text_line_height, 1e-9);
  // Only the sizes of 0 and -1 are reported, each numbered by its 1-based row.
  EXPECT_EQ(three.data_errors(),
            (std::vector<std::string>{"Data Error on row 2: a Sieve Size of 0 has no place on the "
                                      "logarithmic axis; the point is not drawn.",
                                      "Data Error on row 3: a Sieve Size of -1 has no place on the "
                                      "logarithmic axis; the point is not drawn."}));
}

TEST_F(ChartTest, SieveReportNamesTheRowsItCannotDrawAndPrintsTheGridsFm) {
  // The reference cast throws std::bad_cast if the Sieve page is of another type.
  auto& page = dynamic_cast<SievePage&>(document_.page(TestKind::kSieve));
  // Nobody pressed Calculate: the FM box is empty, the FM line is not.
  page.data().grid = MakeGrid({{"10", "0"},
                               {"5", "50"},
                               {"#4", "50"},
                               {"2.5", "100"},
                               {"1.25", "100"},
                               {"0.63", "200"},
                               {"0", "100"},
                               {"0.315", "200"},
                               {"0.160", "100"},
                               {"", "100"}});
  page.Recompute();
  SieveReportOptions options;
  options.print_fm = true;
  options.fm_sieves = {"10.0", "5.0", "2.5", "1.25", "0.63", "0.315", "0.160"};
  std::vector<std::string> messages;
  // The run is built by hand rather than through Run() so the inputs can carry a show_message
  // callback.
  device_ = std::make_unique<FakeDevice>(PageOrientation::kPortrait);
  canvas_ = std::make_unique<ReportCanvas>(*device_);
  ReportInputs inputs;
  inputs.document = &document_;
  inputs.images_folder = "/nonexistent";
  inputs.show_message = [&](std::string_view text) { messages.emplace_back(text); };
  ReportRun run(*canvas_, inputs);
  run.SetStartValues();
  PrintPageHead(run);
  const std::vector<std::string> errors = PrintSieveReportBody(run, page.data(), options);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0],
            "Data Error on row 3: Sieve Size \"#4\" is not a number; the row is not drawn.");
  EXPECT_NE(errors[1].find("Data Error on row 7:"), std::string::npos);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], errors[0] + "\n" + errors[1]);
  // The printed FM must equal calcfm over the grid and the listed sieves.
  const std::string fm = calcfm(page.data().grid, options.fm_sieves);
  EXPECT_NE(fm, "N/A");
  EXPECT_TRUE(device_->Find("FM = " + fm));

  // A listed sieve missing from the grid: "N/A", whatever the box holds.
  options.fm_sieves.push_back("0.075");
  page.data().fm = "2.5";
  (void)PrintSieveReportBody(Run(), page.data(), options);
  EXPECT_TRUE(device_->Find("FM = N/A"));
}

TEST_F(ChartTest, SieveReportWithoutCertificationPicture) {
  auto& page = dynamic_cast<SievePage&>(document_.page(TestKind::kSieve));
  page.data().grid = MakeGrid({{"25", "0"}, {"4.75", "500"}, {"", "80"}});
  page.Recompute();
  ReportRun& run = Run();
  // Run() sets images_folder to a path that does not exist; no picture and no certification
  // caption are expected.
  page.PrintReportBody(run);
  EXPECT_FALSE(device_->Find(std::string(kSieveCertificationCaption)));
  EXPECT_TRUE(device_->pictures.empty());
  EXPECT_EQ(device_->ellipses.size(), 2u);  // two sieve points
}

}  // namespace
}  // namespace qx::sieve

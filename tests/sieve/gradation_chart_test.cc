// The gradation chart's axis, ranges, curves and table, drawn on a device
// with fixed metrics.
#include "kinds/sieve/gradation_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "core/report/page_frame.h"
#include "kinds/all_kinds.h"
#include "kinds/sieve/sieve_page.h"
#include "kinds/sieve/sieve_report.h"
#include "sieve/sieve_test_grid.h"
#include "support/fake_device.h"

namespace qx::sieve {
namespace {

using testing::FakeDevice;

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
  const RangeShares shares =
      ComputeRanges(Points({{19, 100}, {5.0, 60}, {0.075, 8}}), SieveReportOptions{});
  EXPECT_DOUBLE_EQ(shares.gravel, 40);
  EXPECT_DOUBLE_EQ(shares.sand, 52);
  EXPECT_DOUBLE_EQ(shares.silt, 8);
  EXPECT_DOUBLE_EQ(shares.clay, 0);
}

class ChartTest : public ::testing::Test {
 protected:
  ChartTest() : document_(CreateKindPages(NoWorkspaceContext())) {
    document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  }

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
  GradationChart chart(Run(), options, Points({{25, 100}, {2, 40}, {0.075, 3}}));
  chart.Draw();
  const std::vector<std::string> labels = {"100", "10", "1", "0.1", "0.01"};
  for (std::size_t i = 1; i < labels.size(); ++i) {
    EXPECT_LT(XOfBelow(labels[i - 1], chart.bottom()), XOfBelow(labels[i], chart.bottom()))
        << labels[i];
  }
  EXPECT_LT(chart.X(25), chart.X(0.075));

  SieveReportOptions reversed = options;
  reversed.reverse = true;
  GradationChart reverse_chart(Run(), reversed, Points({{25, 100}, {2, 40}, {0.075, 3}}));
  reverse_chart.Draw();
  EXPECT_LT(XOfBelow("0.01", reverse_chart.bottom()), XOfBelow("100", reverse_chart.bottom()));
  EXPECT_GT(reverse_chart.X(25), reverse_chart.X(0.075));
  EXPECT_GT(reverse_chart.Y(100), 0);
  EXPECT_LT(reverse_chart.Y(100), reverse_chart.Y(0));  // 100 % at the top
}

TEST_F(ChartTest, CurveSkipsRepeatedPercentagesBelowOneHundred) {
  GradationChart chart(Run(), SieveReportOptions{},
                       Points({{50, 100}, {25, 100}, {10, 95}, {5, 95}, {1, 60}}));
  chart.DrawCurve(Points({{50, 100}, {25, 100}, {10, 95}, {5, 95}, {1, 60}}), kBlack, true);
  EXPECT_EQ(device_->ellipses.size(), 4u);
}

TEST_F(ChartTest, RangesPrintNamesAndShares) {
  SieveReportOptions options;
  options.show_distribution = true;
  GradationChart chart(Run(), options, Points({{19, 100}, {5.0, 60}, {0.075, 8}}));
  chart.Draw();
  for (const char* text : {"5.000", "0.074", "sand", "52.00%"}) {
    EXPECT_TRUE(device_->Find(text)) << text;
  }
  // Bands with one end off the chart lean on the end that is on it.
  EXPECT_TRUE(device_->Find("gravel "));
  EXPECT_TRUE(device_->Find(" silt"));
  EXPECT_TRUE(device_->Find(" 8.00%"));
  EXPECT_FALSE(device_->Find("clay"));
}

TEST_F(ChartTest, TableOfValuesWithRetainedAndLimits) {
  SieveReportOptions options;
  options.show_table = true;
  options.show_percent_retained = true;
  options.show_limits = true;
  options.size_decimals = 2;
  options.percent_decimals = 1;
  std::vector<CurvePoint> points = {{25, 100, 100, 100}, {4.75, 58, 35, 60}, {0.075, 8, 0, 10}};
  GradationChart chart(Run(), options, points);
  chart.Draw();
  // Percent retained: 100 - 100, 100 - 58, 58 - 8; a zero limit is left out.
  for (const char* text :
       {"Spec.", "(%)", "25.00", "4.75", "58.0", "0.0", "42.0", "50.0", "35.0", "10.0"}) {
    EXPECT_TRUE(device_->Find(text)) << text;
  }
  EXPECT_DOUBLE_EQ(chart.right(), 0.55 * 8.0);
}

TEST_F(ChartTest, SieveReportWithoutCertificationPicture) {
  auto& page = dynamic_cast<SievePage&>(document_.page(TestKind::kSieve));
  page.data().grid = MakeGrid({{"25", "0"}, {"4.75", "500"}, {"", "80"}});
  page.Recompute();
  ReportRun& run = Run();
  page.PrintReportBody(run);
  EXPECT_FALSE(device_->Find(std::string(kSieveCertificationCaption)));
  EXPECT_TRUE(device_->pictures.empty());
  EXPECT_EQ(device_->ellipses.size(), 2u);  // two sieve points
}

}  // namespace
}  // namespace qx::sieve

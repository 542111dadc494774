// The Atterberg report body, drawn on a device with fixed metrics.
#include "kinds/atterberg/atterberg_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/locale.h"
#include "core/base/number_format.h"
#include "core/document/document.h"
#include "core/report/report_canvas.h"
#include "kinds/all_kinds.h"
#include "kinds/atterberg/atterberg_limits.h"
#include "kinds/atterberg/atterberg_page.h"
#include "support/fake_device.h"

namespace qx::atterberg {
namespace {

using testing::FakeDevice;

// The flow curve is drawn as 901 short segments.
constexpr std::size_t kCurveSegments = 901;

class AtterbergReportTest : public ::testing::Test {
 protected:
  // Each test starts with the Atterberg kind selected, so page() and the report body work on its
  // data.
  AtterbergReportTest() {
    document_.SelectKind(TestKind::kAtterberg, Document::Selection::kFromMenu);
  }

  // A reference dynamic_cast throws std::bad_cast rather than returning null if the page is of
  // another type.
  AtterbergPage& page() {
    return dynamic_cast<AtterbergPage&>(document_.page(TestKind::kAtterberg));
  }

  // A liquid limit trial with its weighings giving `moisture` exactly.
  void SetTrial(int col, const std::string& blows, double moisture) {
    Grid& grid = page().data().liquid;
    // 20.00 of dry soil, so the water is a fifth of the moisture content.
    grid.SetCell(col, kTareWeightRow, "10.00");
    grid.SetCell(col, kDryRow, "30.00");
    // Tare 10.00 and tare plus dry 30.00 give 20.00 of dry soil, so the water is moisture / 5. For
    // 38.2 the wet weighing is 37.64, the water is 7.64, and 100 × 7.64 / 20 gives 38.2.
    grid.SetCell(col, kWetRow, FormatDecimals(30.0 + moisture / 5, 2));
    grid.SetCell(col, kBlowsRow, blows);
    // The tests then read the computed rows and the liquid limit from the page data, so they rely
    // on this call to bring them up to date.
    page().Recalculate(TrialGrid::kLiquid, col);
  }

  // Draws the body alone after the run's start values, from `top` as a page
  // head would leave it; returns the device.
  FakeDevice& DrawBody(double top = 1.0) {
    // A fresh device on each call keeps counts of lines, ellipses and texts from adding up across
    // draws within one test.
    device_ = std::make_unique<FakeDevice>();
    canvas_ = std::make_unique<ReportCanvas>(*device_);
    ReportInputs inputs;
    inputs.document = &document_;
    inputs.images_folder = "/nonexistent";
    run_ = std::make_unique<ReportRun>(*canvas_, inputs);
    // The start values are set before the y position, as a full run would do, and foot_top is read
    // back from them afterwards.
    run_->SetStartValues();
    canvas_->set_y(top);
    page().PrintReportBody(*run_);
    return *device_;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& text : device_->texts)
      texts.push_back(text.text);
    return texts;
  }
  // This matches whole drawn strings only, so a text that is only part of a longer string is not
  // found.
  bool HasText(std::string_view text) const {
    const auto texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  Document document_{CreateKindPages(NoWorkspaceContext())};
  // The run refers to the canvas and the canvas to the device. Members are destroyed in reverse
  // order, so run_ goes first and device_ last.
  std::unique_ptr<FakeDevice> device_;
  std::unique_ptr<ReportCanvas> canvas_;
  std::unique_ptr<ReportRun> run_;
};

TEST_F(AtterbergReportTest, EmptyTestDrawsFramesAndAxesOnly) {
  const FakeDevice& device = DrawBody();
  EXPECT_TRUE(HasText("Flow Chart"));
  EXPECT_TRUE(HasText("Number of drops"));
  EXPECT_TRUE(HasText("Plasticity Chart (USCS)"));
  EXPECT_FALSE(HasText("Plasticity Chart (AASHTO M145)"));
  EXPECT_TRUE(HasText("NP"));
  // With no trials and no limits there are no points, and fewer lines than 901 means no flow curve
  // was drawn.
  EXPECT_TRUE(device.ellipses.empty());
  EXPECT_LT(device.lines.size(), kCurveSegments);
}

// Run() draws the whole report, head included, on its own device, without the fixture's
// start-value setup.
TEST_F(AtterbergReportTest, WholeReportRunsWithoutData) {
  FakeDevice device;
  ReportCanvas canvas(device);
  ReportInputs inputs;
  inputs.document = &document_;
  inputs.images_folder = "/nonexistent";
  ReportRun run(canvas, inputs);
  run.Run();
  EXPECT_FALSE(device.texts.empty());
}

// The limits are 41 and 21, so PI is 20. The A-line PI at 41 is 0.75 × (41 − 20) = 15.75, and 20
// lies above it, so with LL between 30 and 50 the symbol is CI.
TEST_F(AtterbergReportTest, FlowLineWithSamplePointAndGroupSymbol) {
  SetTrial(1, "35", 38.2);
  SetTrial(2, "25", 41.0);
  SetTrial(3, "16", 44.5);
  page().data().plastic_limit = "21";
  ASSERT_EQ(page().data().liquid_limit, "41");
  ASSERT_EQ(page().data().liquid.Cell(3, MoistureRow(TrialGrid::kLiquid)), "44.5");
  const FakeDevice& device = DrawBody();
  // Three trials and the sample point.
  EXPECT_EQ(device.ellipses.size(), 4u);
  EXPECT_GE(device.lines.size(), kCurveSegments);
  EXPECT_TRUE(HasText("Method A"));
  // The group symbol is printed beside its zone text.
  const auto texts = Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "CI"), 2);

  // The trial of 25 blows lies on the dotted line.
  const auto dotted = std::find_if(device.lines.begin(), device.lines.end(), [](const auto& line) {
    return line.pen.style == PenStyle::kDot;
  });
  ASSERT_NE(dotted, device.lines.end());
  // Ellipses come in column order, so index 1 is the 25-blow trial. Its centre x is the mean of
  // its box edges.
  const auto& trial = device.ellipses[1];
  EXPECT_NEAR((trial.top_left.x + trial.bottom_right.x) / 2, dotted->from.x, 1e-9);
}

TEST_F(AtterbergReportTest, DegenerateTrialsDrawNoCurve) {
  struct Case {
    const char* name;
    std::vector<std::string> blows;
    std::size_t points;
  };
  // One trial and two equal counts still plot their points but give no line. Counts of 0 or below
  // have no logarithm and are not plotted.
  const std::vector<Case> cases = {
      {"one trial", {"30"}, 1},
      {"equal blows", {"25", "25"}, 2},
      {"blows of 0 and below", {"0", "-3"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset clears the previous case's trials, so the counts of points belong to this case
    // alone.
    page().Reset();
    for (std::size_t i = 0; i < c.blows.size(); ++i)
      SetTrial(static_cast<int>(i) + 1, c.blows[i], 40.0 + static_cast<double>(i));
    const FakeDevice& device = DrawBody();
    EXPECT_EQ(device.ellipses.size(), c.points);
    EXPECT_LT(device.lines.size(), kCurveSegments);
  }
}

TEST_F(AtterbergReportTest, NonPlasticSoilGetsNoPointAndNoSymbol) {
  // With PL above LL the soil is non-plastic. Neither chart plots a point, and the negative
  // difference is never printed.
  page().data().liquid_limit = "20";
  page().data().plastic_limit = "25";
  page().choices().aashto_chart = true;
  const FakeDevice& device = DrawBody();
  EXPECT_TRUE(device.ellipses.empty());
  EXPECT_TRUE(HasText("NP"));
  EXPECT_FALSE(HasText("-5"));
}

TEST_F(AtterbergReportTest, FootTopIsBelowWhicheverChartIsPrinted) {
  const auto foot_top = [&](bool uscs, bool aashto) {
    page().choices().uscs_chart = uscs;
    page().choices().aashto_chart = aashto;
    // Low enough that the charts reach below the starting foot top.
    DrawBody(5.0);
    return run_->values().foot_top;
  };
  const double uscs = foot_top(true, false);
  const double aashto = foot_top(false, true);
  const double none = foot_top(false, false);
  EXPECT_DOUBLE_EQ(aashto, uscs);
  EXPECT_GT(aashto, none);
  // This checks the last draw, where neither chart is printed, so "Liquid Limit" is drawn even
  // without a chart.
  EXPECT_TRUE(HasText("Liquid Limit"));
}

}  // namespace
}  // namespace qx::atterberg

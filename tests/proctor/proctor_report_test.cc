// The Proctor report body on a fake device: the oversize table or the
// plain results, the points table's order, and the data errors that stop
// the body while the page frame is still completed.
#include "kinds/proctor/proctor_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/base/locale.h"
#include "kinds/proctor/proctor_page.h"
#include "proctor/proctor_test_grid.h"
#include "report_frame/frame_fixture.h"

namespace qx::proctor {
namespace {

using testing::DrawnText;

class ProctorReportTest : public testing::FrameTest {
 protected:
  ProctorReportTest() {
    Select(TestKind::kProctor);
    const auto typed = FivePointMetricTest();
    for (std::size_t i = 0; i < typed.size(); ++i) {
      Type(page().data().points, static_cast<int>(i) + 1, typed[i]);
    }
    precision_.volume_decimals = 3;
  }
  ProctorPage& page() { return dynamic_cast<ProctorPage&>(document.page(TestKind::kProctor)); }
  void Recalculate() { page().SetPrecision(precision_); }
  // The texts drawn on the baseline of `text`, left to right.
  std::vector<std::string> LineOf(std::string_view text) const {
    std::vector<DrawnText> line;
    const auto found = device.Find(text);
    if (!found) return {};
    for (const DrawnText& drawn : device.texts) {
      if (drawn.y == found->y) line.push_back(drawn);
    }
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    std::vector<std::string> texts;
    for (const DrawnText& drawn : line)
      texts.push_back(drawn.text);
    return texts;
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  ProctorPrecision precision_;
};

TEST_F(ProctorReportTest, OversizeTableReplacesTheResultsWhenSwitchedOn) {
  page().data().show_oversize = true;
  page().data().specific_gravity = "2.65";
  Recalculate();
  Run();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Drawn("Oversize"));
  EXPECT_FALSE(Drawn("Max. Dry Density (kg/m³):"));
  // The 0 % line repeats the results: 1839.39 at 15.0142 %.
  EXPECT_EQ(LineOf("0"), (std::vector<std::string>{"0", "15.0", "1839"}));
  // 0.5 × 15.0142 + 0.75 and 100 × 2650 × 1839.39 / (50 × 1839.39 + 2650 × 50).
  EXPECT_EQ(LineOf("50"), (std::vector<std::string>{"50", "8.3", "2172"}));
  EXPECT_TRUE(Drawn("Zero Air Voids @ 2.65 S. G."));
}

TEST_F(ProctorReportTest, NoOversizeTableWithoutASpecificGravity) {
  for (const char* gravity : {"0", "abc"}) {
    device.texts.clear();
    page().data().show_oversize = true;
    page().data().specific_gravity = gravity;
    Recalculate();
    Run();
    EXPECT_FALSE(Drawn("Oversize"));
    // A label too long for the value beside it puts the value on the next line.
    for (const auto& [label, value] : {std::pair{"Max. Dry Density (kg/m³):", "1839"},
                                       std::pair{"Opt. Moisture Content (%):", "15.0"}}) {
      const auto label_text = device.Find(label);
      const auto value_text = device.Find(value);
      ASSERT_TRUE(label_text && value_text) << label;
      EXPECT_GE(value_text->y, label_text->y) << label;
      EXPECT_LT(value_text->y - label_text->y, 0.25) << label;
    }
    EXPECT_TRUE(Drawn("Zero Air Voids @ " + std::string(gravity) + " S. G."));
  }
}

TEST_F(ProctorReportTest, APointWithoutDryDensityIsListedAfterTheCurvePoints) {
  Type(page().data().points, 6, {"", "4250", "0.944", "300", "270", "100"});
  Recalculate();
  Run();
  const auto curve_last = device.Find("19.0");
  const auto listed = device.Find("17.6");
  ASSERT_TRUE(curve_last && listed);
  EXPECT_GT(listed->y, curve_last->y);
  EXPECT_EQ(LineOf("17.6"), (std::vector<std::string>{"17.6"}));
}

TEST_F(ProctorReportTest, DataErrorsStopTheBodyAndTheFrameIsCompleted) {
  struct Case {
    std::function<void(ProctorData&)> change;
    const char* message;
  };
  const Case cases[] = {
      {[](ProctorData& data) { Type(data.points, 2, FivePointMetricTest()[0]); },
       "Points 1 and 2 have the same moisture content; a curve cannot pass through both."},
      {[](ProctorData& data) {
         data.automatic_range = false;
         data.range_fields = {"10", "10", "10", "1600", "2000", "10"};
       },
       "X 2 must be greater than X 1."},
      {[](ProctorData& data) {
         data.automatic_range = false;
         data.range_fields = {"5", "25", "0", "1600", "2000", "10"};
       },
       "X Intervals must be at least 1."},
  };
  for (const Case& c : cases) {
    messages.clear();
    device.texts.clear();
    c.change(page().data());
    Recalculate();
    Run();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::string(kProctorBodyErrorPrefix) + c.message);
    EXPECT_TRUE(Drawn("Lab Co"));  // the signature line of the foot
    page().data() = ProctorData{};
    const auto typed = FivePointMetricTest();
    for (std::size_t i = 0; i < typed.size(); ++i) {
      Type(page().data().points, static_cast<int>(i) + 1, typed[i]);
    }
  }
}

TEST_F(ProctorReportTest, ComputeResultsWritesTheAutomaticRangeBack) {
  Recalculate();
  page().ComputeResults();
  EXPECT_EQ(page().data().range_fields,
            (std::array<std::string, 6>{"9", "20", "11", "1720", "1850", "13"}));
  page().data().automatic_range = false;
  page().data().range_fields = {"5", "25", "20", "1600", "2000", "8"};
  page().ComputeResults();
  EXPECT_EQ(page().data().range_fields[0], "5");
}

}  // namespace
}  // namespace qx::proctor

// The Proctor report body on a fake device: the oversize table or the
// plain results, the points table's order, and the data errors that stop
// the body while the page frame is still completed.
#include "kinds/proctor/proctor_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Whatever the points and the range, the side panel, the chart's frame and
// the page foot are drawn, and a problem is named once (these run under the
// sanitizers in CI, so a read past an array shows too).
TEST_F(ProctorReportTest, BadDataOrRangesStillDrawTheReportAndNameTheProblemOnce) {
  struct Case {
    const char* name;
    std::function<void(ProctorData&)> change;
    const char* message;  // "" for none
  };
  const auto manual = [](std::array<std::string, 6> fields) {
    return [fields](ProctorData& data) {
      data.automatic_range = false;
      data.range_fields = fields;
    };
  };
  const Case cases[] = {
      {"no points", [](ProctorData& data) { ClearPoints(data.points); }, ""},
      {"one point",
       [](ProctorData& data) {
         ClearPoints(data.points);
         Type(data.points, 1, FivePointMetricTest()[2]);
       },
       ""},
      {"duplicate moistures",
       [](ProctorData& data) { Type(data.points, 2, FivePointMetricTest()[0]); },
       "Points 1 and 2 have the same moisture content; a curve cannot pass through both."},
      {"X1 = X2", manual({"10", "10", "10", "1600", "2000", "10"}),
       "X 2 must be greater than X 1."},
      {"Y1 = Y2", manual({"5", "25", "10", "2000", "2000", "10"}), "Y 2 must be greater than Y 1."},
      {"no X intervals", manual({"5", "25", "0", "1600", "2000", "10"}),
       "X Intervals must be at least 1."},
      {"negative Y intervals", manual({"5", "25", "20", "1600", "2000", "-3"}),
       "Y Intervals must be at least 1."},
      {"0 to 40", manual({"0", "40", "40", "1600", "2000", "10"}), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page().data() = ProctorData{};
    const auto typed = FivePointMetricTest();
    for (std::size_t i = 0; i < typed.size(); ++i) {
      Type(page().data().points, static_cast<int>(i) + 1, typed[i]);
    }
    c.change(page().data());
    Recalculate();
    messages.clear();
    device.texts.clear();
    device.lines.clear();
    Run();
    if (*c.message == 0) {
      EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    } else {
      ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
      EXPECT_EQ(messages[0], std::string(kProctorBodyErrorPrefix) + c.message);
    }
    EXPECT_TRUE(Drawn("Max. Dry Density (kg/m³):"));  // the side panel
    EXPECT_TRUE(Drawn("Moisture"));                   // the points table
    EXPECT_TRUE(Drawn("Zero Air Voids @ 2.60 S. G."));
    EXPECT_TRUE(Drawn("Lab Co"));  // the signature line of the foot
    EXPECT_GE(device.lines.size(), 4u);
  }
}

TEST_F(ProctorReportTest, AWideManualRangeDrawsTheWholeZeroAirVoidsLine) {
  page().data().automatic_range = false;
  page().data().range_fields = {"0", "40", "40", "1000", "2800", "18"};
  Recalculate();
  Run();
  EXPECT_TRUE(messages.empty());
  // The sloping pieces (the curve ends at 19 %) reach as far right as the
  // chart's last vertical grid line, at 40 %: the zero-air-voids line, where
  // it is 1000 / (1 / 2.6 + 0.4) = 1275, inside the range.
  double sloping_right = 0;
  for (const testing::DrawnLine& line : device.lines) {
    if (line.from.x != line.to.x && line.from.y != line.to.y) {
      sloping_right = std::max({sloping_right, line.from.x, line.to.x});
    }
  }
  const bool grid_line_there =
      std::any_of(device.lines.begin(), device.lines.end(), [&](const testing::DrawnLine& line) {
        return line.from.x == line.to.x && std::abs(line.from.x - sloping_right) < 1e-9;
      });
  EXPECT_TRUE(grid_line_there) << sloping_right;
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

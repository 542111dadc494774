// The page foot: the rule, remarks and sample description that fit, the
// disclaimer and the signature line in portrait and landscape.
#include <gtest/gtest.h>

#include "report_frame/frame_fixture.h"

namespace qx {
namespace {

using testing::DrawnText;
using testing::FrameTest;
using testing::kSystemLine;

constexpr double kUserLine = kSystemLine;  // both 10 pt

// Description lines "line 1", "line 2", ... joined with CR LF.
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i)
    text += "line " + std::to_string(i) + "\r\n";
  return text;
}

class FootTest : public FrameTest {
 protected:
  explicit FootTest(PageOrientation orientation = PageOrientation::kPortrait)
      : FrameTest(orientation) {}

  ReportRun& Foot(const ReportInputs& in) {
    run = std::make_unique<ReportRun>(canvas, in);
    run->SetStartValues();
    PrintPageFoot(*run);
    return *run;
  }
  ReportRun& Foot() { return Foot(Inputs()); }

  std::vector<DrawnText> UserTexts() const {
    std::vector<DrawnText> result;
    for (const DrawnText& text : device.texts) {
      if (text.font == ReportFonts().UserTextFont()) result.push_back(text);
    }
    return result;
  }
};

TEST_F(FootTest, RuleRemarksDescriptionAndDisclaimer) {
  Select(TestKind::kSieve);
  SetHeading(kRemarksSlot, "Remark one\r\nRemark two");
  SetHeading(kSampleDescriptionSlot, "Grey gravel");
  ReportInputs in = Inputs();
  in.fonts = ReportFonts();
  RoleFont title = in.fonts.role(FontRole::kTitle);
  title.font.color = kRed;
  in.fonts.SetRole(FontRole::kTitle, title);
  in.disclaimer = "Disclaimer text";
  Foot(in);

  ASSERT_GE(device.lines.size(), 1u);
  const auto& rule = device.lines[0];
  EXPECT_EQ(rule.from, (ReportPoint{0.5, 8.25}));
  EXPECT_EQ(rule.to, (ReportPoint{8.0, 8.25}));
  EXPECT_EQ(rule.pen.color, kRed);

  EXPECT_DOUBLE_EQ(Text("Remark one").y, 8.25 + kUserLine);
  EXPECT_DOUBLE_EQ(Text("Remark one").x, 0.5);
  EXPECT_NEAR(Text("Grey gravel").y, 8.25 + 3 * kUserLine, 1e-12);
  const auto disclaimer = Text("Disclaimer text");
  EXPECT_DOUBLE_EQ(disclaimer.y, 10.5);
  EXPECT_EQ(disclaimer.font, in.fonts.DisclaimerFont());
}

TEST_F(FootTest, WithoutTheRuleTheMemosMoveUp) {
  Select(TestKind::kSieve);
  document.frame_flags().remarks_rule_off = true;
  SetHeading(kRemarksSlot, "Remark");
  Foot();
  EXPECT_NEAR(Text("Remark").y, 8.25 + 0.1 * kUserLine, 1e-12);
  for (const auto& line : device.lines)
    EXPECT_NE(line.from.y, 8.25) << "no rule";
}

TEST_F(FootTest, DisclaimerWrapsToTheRightEdgeABodyMoved) {
  Select(TestKind::kSieve);
  ReportInputs in = Inputs();
  in.disclaimer = std::string(50, 'a') + " " + std::string(30, 'b');  // 8 pt: 0.08 in a character
  run = std::make_unique<ReportRun>(canvas, in);
  run->SetStartValues();
  run->values().right_edge = 5.0;
  PrintPageFoot(*run);
  EXPECT_EQ(device.lines[0].to.x, 5.0);
  EXPECT_TRUE(Drawn(std::string(30, 'b')));  // 81 characters do not fit in 4.5 in
}

// The signature line sits at the bottom margin less two System Text lines; the
// memos stop one line above it. From the first memo line at 8.25 + 1/6 to the
// last allowed baseline 10.5 - 3/6 there is room for 10 lines.
TEST_F(FootTest, SampleDescriptionPrintsTheLinesThatFitAndEndsWithDots) {
  struct Case {
    int remarks;
    int description;
    int printed;  // description lines printed
    bool dots;
  };
  const Case cases[] = {
      {0, 10, 10, false}, {0, 11, 10, true}, {0, 40, 10, true}, {3, 7, 7, false},
      {3, 20, 7, true},   {10, 5, 0, false},  // no room left at all: nothing, not even the dots
  };
  for (const Case& c : cases) {
    device.texts.clear();
    Select(TestKind::kSieve);
    if (c.remarks > 0) SetHeading(kRemarksSlot, "R\r\n" + NumberedLines(c.remarks - 1));
    SetHeading(kSampleDescriptionSlot, NumberedLines(c.description));
    Foot();

    const auto memo_lines = UserTexts();
    ASSERT_EQ(static_cast<int>(memo_lines.size()), c.remarks + c.printed) << c.description;
    const double signature_y = Text("Lab Co").y;
    for (const DrawnText& line : memo_lines)
      EXPECT_LE(line.y, signature_y - kSystemLine + 1e-9) << line.text;
    if (c.printed == 0) continue;
    const std::string expected_last = "line " + std::to_string(c.printed) + (c.dots ? "..." : "");
    EXPECT_EQ(memo_lines.back().text, expected_last) << c.description;
  }
}

TEST_F(FootTest, TooManyRemarksAreCutToo) {
  Select(TestKind::kSieve);
  SetHeading(kRemarksSlot, NumberedLines(30));
  SetHeading(kSampleDescriptionSlot, "Grey gravel");
  Foot();
  EXPECT_EQ(UserTexts().size(), 10u);
  EXPECT_EQ(UserTexts().back().text, "line 10...");
  EXPECT_FALSE(Drawn("Grey gravel"));
}

TEST_F(FootTest, PortraitSignatureLineStartsAtThePageMiddle) {
  Select(TestKind::kSieve);
  ReportInputs in = Inputs();
  in.company_text = "Lab Co\r\nStreet 1\r\n";
  ReportRun& r = Foot(in);
  const auto name = Text("Lab Co");
  const double y = 10.5 - 2 * kSystemLine;
  EXPECT_DOUBLE_EQ(name.Right(), 4.25);
  EXPECT_DOUBLE_EQ(name.y, y);
  EXPECT_EQ(name.font, r.fonts().SystemTextFont());
  EXPECT_FALSE(Drawn("Street 1"));
  const auto& line = device.lines.back();
  EXPECT_EQ(line.from, (ReportPoint{4.25, y}));
  EXPECT_EQ(line.to, (ReportPoint{6.75, y}));
  EXPECT_DOUBLE_EQ(r.values().signature_box.x, 4.55);
}

TEST_F(FootTest, AsphaltSignsAtTheLeftMarginInPortraitToo) {
  Select(TestKind::kAsphalt);
  ReportRun& r = Foot();
  EXPECT_DOUBLE_EQ(Text("Lab Co").x, 0.5);
  EXPECT_EQ(device.lines.back().from, (ReportPoint{1.1, 10.5 - 2 * kSystemLine}));
  EXPECT_DOUBLE_EQ(r.values().signature_box.x, 1.4);
}

TEST_F(FootTest, FlagsLeaveOutTheDisclaimerAndSignatureLine) {
  Select(TestKind::kSieve);
  document.frame_flags().no_disclaimer = true;
  document.frame_flags().no_signature_line = true;
  SetHeading(kSampleDescriptionSlot, NumberedLines(20));
  Foot();
  EXPECT_FALSE(Drawn(kBuiltInDisclaimer.substr(0, 10)));
  EXPECT_FALSE(Drawn("Lab Co"));
  EXPECT_LE(UserTexts().back().y, 10.5 + 1e-9);  // down to the bottom margin
  EXPECT_EQ(UserTexts().size(), 13u);
}

class LandscapeFootTest : public FootTest {
 protected:
  LandscapeFootTest() : FootTest(PageOrientation::kLandscape) {}
};

TEST_F(LandscapeFootTest, SignatureLineFollowsTheNameAndStopsAtTheRightEdge) {
  Select(TestKind::kSieve);
  ReportInputs in = Inputs();
  in.company_text = "Lab Co";
  ReportRun& r = Foot(in);
  const double y = 8.0 - 2 * kSystemLine;
  EXPECT_DOUBLE_EQ(Text("Lab Co").x, 0.5);
  EXPECT_DOUBLE_EQ(Text("Lab Co").y, y);
  EXPECT_EQ(device.lines.back().from, (ReportPoint{1.1, y}));
  EXPECT_EQ(device.lines.back().to, (ReportPoint{3.6, y}));
  EXPECT_DOUBLE_EQ(r.values().signature_box.x, 1.4);

  // A long company name: the line stops at the right edge.
  device.lines.clear();
  in.company_text = std::string(90, 'N');
  Foot(in);
  EXPECT_DOUBLE_EQ(device.lines.back().to.x, 10.5);
}

}  // namespace
}  // namespace qx

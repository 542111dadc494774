// The page foot: the rule, remarks and sample description that fit, the
// disclaimer and the signature line in portrait and landscape.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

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

  // The company name of the signature line (the page head prints it in the
  // Name font).
  std::vector<DrawnText> SignatureNames() const {
    std::vector<DrawnText> result;
    for (const DrawnText& text : device.texts) {
      if (text.text == "Lab Co" && text.font == ReportFonts().SystemTextFont()) {
        result.push_back(text);
      }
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
// last allowed baseline 10.5 - 3/6 there is room for 10 lines; the rest goes on
// to the next page, under its page head.
TEST_F(FootTest, MemosThatDoNotFitGoOnToTheNextPage) {
  struct Case {
    int remarks;
    int description;
    int first_page;  // memo lines on the first page
  };
  const Case cases[] = {
      {0, 10, 10}, {0, 11, 10}, {0, 40, 10}, {3, 7, 10}, {3, 20, 10}, {10, 5, 10}, {2, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.remarks << " remarks, " << c.description << " description lines");
    device.texts.clear();
    device.lines.clear();
    device.new_pages = 0;
    Select(TestKind::kSieve);
    SetHeading(kRemarksSlot, c.remarks > 0 ? "R\r\n" + NumberedLines(c.remarks - 1) : "");
    SetHeading(kSampleDescriptionSlot, NumberedLines(c.description));
    Foot();

    // Every line once, in order, none cut short.
    std::vector<std::string> expected;
    if (c.remarks > 0) expected.push_back("R");
    for (int i = 1; i < c.remarks; ++i)
      expected.push_back("line " + std::to_string(i));
    for (int i = 1; i <= c.description; ++i)
      expected.push_back("line " + std::to_string(i));
    const auto memo_lines = UserTexts();
    std::vector<std::string> printed;
    for (const DrawnText& line : memo_lines)
      printed.push_back(line.text);
    EXPECT_EQ(printed, expected);

    const bool continued = c.remarks + c.description > c.first_page;
    EXPECT_EQ(device.new_pages, continued ? 1 : 0);
    EXPECT_EQ(std::count_if(memo_lines.begin(), memo_lines.end(),
                            [](const DrawnText& line) { return line.page == 0; }),
              c.first_page);

    // The signature line only on the last page; no memo line reaches it.
    const double signature_y = 10.5 - 2 * kSystemLine;
    const auto names = SignatureNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].page, device.new_pages);
    EXPECT_DOUBLE_EQ(names[0].y, signature_y);
    for (const DrawnText& line : memo_lines)
      EXPECT_LE(line.y, signature_y - kSystemLine + 1e-9) << line.text;
  }
}

TEST_F(FootTest, TooManyRemarksPushTheDescriptionOver) {
  Select(TestKind::kSieve);
  SetHeading(kRemarksSlot, NumberedLines(30));
  SetHeading(kSampleDescriptionSlot, "Grey gravel");
  Foot();
  EXPECT_EQ(UserTexts().size(), 31u);
  EXPECT_EQ(UserTexts()[9].text, "line 10");
  EXPECT_EQ(UserTexts()[9].page, 0);
  EXPECT_EQ(UserTexts()[10].text, "line 11");
  EXPECT_EQ(UserTexts()[10].page, 1);
  EXPECT_EQ(Text("Grey gravel").page, 1);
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
  EXPECT_TRUE(SignatureNames().empty());
  // Down to the bottom margin: 13 lines, the other 7 on the next page.
  const auto memo_lines = UserTexts();
  ASSERT_EQ(memo_lines.size(), 20u);
  EXPECT_EQ(memo_lines[12].page, 0);
  EXPECT_NEAR(memo_lines[12].y, 8.25 + 13 * kUserLine, 1e-9);
  EXPECT_EQ(memo_lines[13].page, 1);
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

// A whole run whose body moves the right edge, as the sieve report's table of
// values does.
class LongRemarksTest : public FrameTest {
 protected:
  LongRemarksTest()
      : FrameTest(PageOrientation::kPortrait,
                  testing::PagesWithBody(TestKind::kSieve,
                                         [](ReportRun& r) { r.values().right_edge = 6.0; })) {}

  // "w<i>", appended: GCC 12 at -O3 wrongly warns (-Wrestrict) about the sum.
  static std::string Word(int i) {
    std::string word = "w";
    word += std::to_string(i);
    return word;
  }
  // "w1 w2 ... wN", a line break after every 20 words.
  static std::string ManyWords(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
      text += Word(i) + (i % 20 == 0 ? "\r\n" : " ");
    return text;
  }
};

TEST_F(LongRemarksTest, GoOnOnTheNextPageUnderItsHead) {
  Select(TestKind::kSieve);
  SetHeading(1, "24-0117");
  SetHeading(kRemarksSlot, ManyWords(300));
  Run();
  ASSERT_EQ(device.new_pages, 1);

  // Every word of the remarks once, none cut off or replaced by dots.
  std::map<std::string, int> words;
  for (const DrawnText& text : device.texts) {
    if (text.font != ReportFonts().UserTextFont()) continue;
    std::istringstream split(text.text);
    for (std::string word; split >> word;)
      ++words[word];
  }
  for (int i = 1; i <= 300; ++i)
    EXPECT_EQ(words[Word(i)], 1) << Word(i);
  EXPECT_EQ(words.size(), 301u);  // the words and the project number of both heads
  EXPECT_EQ(words["24-0117"], 2);

  // Nothing over the disclaimer, which both pages carry.
  const double disclaimer_top = 10.5 - ReportFonts().DisclaimerFont().size / 72;
  int disclaimer_lines[2] = {0, 0};
  for (const DrawnText& text : device.texts) {
    if (text.font == ReportFonts().DisclaimerFont()) {
      ++disclaimer_lines[text.page];
      continue;
    }
    EXPECT_LE(text.y, disclaimer_top + 1e-9) << text.text << " on page " << text.page + 1;
  }
  EXPECT_GT(disclaimer_lines[0], 0);
  EXPECT_GT(disclaimer_lines[1], 0);

  // The second page starts with its page head, at the page's own right edge,
  // and the remarks go on under it.
  double head_bottom = 0;
  int titles = 0;
  for (const DrawnText& text : device.texts) {
    if (text.page != 1) continue;
    if (text.text == document.report_title()) {
      ++titles;
      EXPECT_DOUBLE_EQ(text.Right(), 8.0);
    }
    if (text.text == "24-0117") head_bottom = text.y;
  }
  EXPECT_EQ(titles, 1);
  ASSERT_GT(head_bottom, 0);
  for (const DrawnText& text : device.texts) {
    if (text.page == 1 && text.text.starts_with("w")) {
      EXPECT_GT(text.y, head_bottom) << text.text;
    }
  }
  EXPECT_DOUBLE_EQ(device.lines[0].to.x, 6.0);  // the first page's rule
}

TEST_F(LongRemarksTest, AShortRemarkStaysOnOnePage) {
  Select(TestKind::kSieve);
  SetHeading(kRemarksSlot, "Short remark");
  Run();
  EXPECT_EQ(device.new_pages, 0);
  EXPECT_NEAR(Text("Short remark").y, 8.25 + testing::kSystemLine, 1e-12);
}

}  // namespace
}  // namespace qx

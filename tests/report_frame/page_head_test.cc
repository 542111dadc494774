// The page head: title, company block or letterhead, client and project, the
// heading pairs with their justification, copies-to, the page line and the
// run values the bodies take from the head.
#include <gtest/gtest.h>

#include "report_frame/frame_fixture.h"

namespace qx {
namespace {

using testing::FrameTest;
using testing::kAddressLine;
using testing::kNameLine;
using testing::kSystemLine;

// The page value is the current-page and total-pages macros joined by " of ", so the tests look
// for the placeholder text the head draws, not page numbers.
const std::string kPageValue =
    std::string(kCurrentPageMacro) + " of " + std::string(kTotalPagesMacro);

// The right column starts where the title starts, at a width of 0.18 in for each title character:
// "Sieve Analysis Report" has 21 characters, so the edge is 8.0 - 3.78 = 4.22.
TEST_F(FrameTest, TitleEndsAtTheRightEdgeAndStartsTheRightColumn) {
  Select(TestKind::kSieve);
  ReportRun& r = Head();
  const auto title = Text("Sieve Analysis Report");
  EXPECT_DOUBLE_EQ(title.Right(), 8.0);
  EXPECT_DOUBLE_EQ(title.y, 0.5);
  EXPECT_EQ(title.font, r.fonts().TitleFont());
  EXPECT_DOUBLE_EQ(r.values().right_column_edge, 8.0 - 21 * 0.18);
}

// A leading "*" on the log plate number makes that number replace the title without its star, so
// the right column edge follows its 5 characters: 8.0 - 5 * 0.18 = 7.1.
TEST_F(FrameTest, LogPlateNumberWithAStarReplacesTheTitle) {
  Select(TestKind::kLog);
  ReportInputs in = Inputs();
  in.log_plate_number = "*BH-12";
  Head(in);
  EXPECT_TRUE(Drawn("BH-12"));
  EXPECT_FALSE(Drawn("Bore Hole Log"));
  EXPECT_DOUBLE_EQ(run->values().right_column_edge, 8.0 - 5 * 0.18);
}

// A trailing CRLF adds no company line. The gap before "To: " is measured in the height of the
// last company line's font: name lines for a one-line company, address lines once the last line is
// an address line.
TEST_F(FrameTest, CompanyTextThenBlankLinesBeforeTo) {
  struct Case {
    std::string company;
    std::string last_line;
    double line;         // line height of the last company line's font
    double blank_lines;  // between the last company line and "To: "
  };
  const Case cases[] = {
      {"Lab Co\r\n", "Lab Co", kNameLine, 1},
      {"Lab Co", "Lab Co", kNameLine, 1},
      {"Lab Co\r\nStreet 1\r\nTown\r\n", "Town", kAddressLine, 2},
  };
  for (const Case& c : cases) {
    // Clearing the drawn texts keeps Text() from finding an earlier case's strings when the head
    // is drawn again.
    device.texts.clear();
    Select(TestKind::kSieve);
    SetHeading(kClientSlot, "Client Ltd");
    ReportInputs in = Inputs();
    in.company_text = c.company;
    Head(in);
    const auto name = Text("Lab Co");
    EXPECT_DOUBLE_EQ(name.x, 0.5);
    EXPECT_DOUBLE_EQ(name.y, 0.5);
    EXPECT_EQ(name.font, run->fonts().NameFont());
    const auto last = Text(c.last_line);
    const auto to = Text("To: ");
    // From the last company line to "To: " is one line plus the blank lines. For one company line
    // that is 2 * kNameLine, the same 0.5 + 2 * kNameLine that the client test expects.
    EXPECT_NEAR((to.y - last.y) / c.line, c.blank_lines + 1, 1e-9) << c.company;
  }
  // After the loop, the run of the three-line case remains, so its second line can be checked for
  // the address font.
  EXPECT_EQ(Text("Street 1").font, run->fonts().AddressFont());
}

// A letterhead that was found is drawn as a picture from (0.5, 0.25) to (3.5, 1.375) in place of
// the company text, and "To: " is placed from the picture's area.
TEST_F(FrameTest, LetterheadLogoReplacesTheCompanyText) {
  Select(TestKind::kSieve);
  SetHeading(kClientSlot, "Client Ltd");
  ReportInputs in = Inputs();
  in.letterhead_found = true;
  in.letterhead_path = "/ws/images/quarnix1.bmp";
  Head(in);
  ASSERT_EQ(device.pictures.size(), 1u);
  EXPECT_EQ(device.pictures[0].path, "/ws/images/quarnix1.bmp");
  EXPECT_EQ(device.pictures[0].top_left, (ReportPoint{0.5, 0.25}));
  EXPECT_EQ(device.pictures[0].bottom_right, (ReportPoint{3.5, 1.375}));
  EXPECT_FALSE(Drawn("Lab Co"));
  EXPECT_DOUBLE_EQ(Text("To: ").y, 1.25 + kSystemLine);  // one blank line for one company line
}

TEST_F(FrameTest, ClientAndProjectCaptionsAndWrappedMemos) {
  Select(TestKind::kSieve);
  // The client memo splits at CRLF into two lines, each drawn one system line below the one
  // before.
  SetHeading(kClientSlot, "Client Ltd\r\n12 Main Street");
  // The memos wrap from 1.0 to the right column edge - 0.5 = 3.72: 27 characters.
  SetHeading(kProjectDescriptionSlot, "Road works on the northern bypass");
  ReportRun& r = Head();

  const auto to = Text("To: ");
  EXPECT_DOUBLE_EQ(to.Right(), 1.0);
  EXPECT_DOUBLE_EQ(to.y, 0.5 + 2 * kNameLine);
  EXPECT_EQ(to.font, r.fonts().SystemTextFont());
  const auto client = Text("Client Ltd");
  EXPECT_DOUBLE_EQ(client.x, 1.0);
  EXPECT_DOUBLE_EQ(client.y, to.y);
  EXPECT_EQ(client.font, r.fonts().UserTextFont());
  EXPECT_DOUBLE_EQ(Text("12 Main Street").y, to.y + kSystemLine);

  // A blank line after the client, then the project.
  const auto project = Text("Project: ");
  EXPECT_DOUBLE_EQ(project.Right(), 1.0);
  // Two client lines and one blank line put the project caption three system lines below "To: ".
  EXPECT_NEAR(project.y, to.y + 3 * kSystemLine, 1e-12);
  EXPECT_NEAR(Text("Road works on the northern").y, project.y, 1e-12);
  EXPECT_NEAR(Text("bypass").y, project.y + kSystemLine, 1e-12);

  // The head's bottom is the last project line.
  EXPECT_NEAR(r.values().left_column_bottom, project.y + kSystemLine, 1e-12);
  // The body starts one more system line below the left column's bottom.
  EXPECT_NEAR(r.values().body_top, r.values().left_column_bottom + kSystemLine, 1e-12);
}

// With no client or project memo, neither caption is drawn, and no space is held for them.
TEST_F(FrameTest, EmptyMemosPrintNoCaptions) {
  Select(TestKind::kSieve);
  Head();
  EXPECT_FALSE(Drawn("To: "));
  EXPECT_FALSE(Drawn("Project: "));
}

// Heading pairs start two system lines below the title's 0.5, one system line apart. The label
// sits at the right column edge in the system font, and the value is right-aligned to 8.0 in the
// user font. Slot 6 is not printed for Sieve, and empty slots are left out.
TEST_F(FrameTest, HeadingPairsInSlotOrderUnderTheTitle) {
  Select(TestKind::kSieve);
  SetHeading(1, "P-100");
  SetHeading(9, "7");
  SetHeading(2, "Crushed rock");
  SetHeading(6, "hidden for Sieve");
  ReportRun& r = Head();
  const double edge = r.values().right_column_edge;

  const auto project_label = Text("Project Number:");
  EXPECT_DOUBLE_EQ(project_label.x, edge);
  EXPECT_NEAR(project_label.y, 0.5 + 2 * kSystemLine, 1e-12);
  EXPECT_EQ(project_label.font, r.fonts().SystemTextFont());
  const auto project_value = Text("P-100");
  EXPECT_DOUBLE_EQ(project_value.Right(), 8.0);  // "RIGHT"
  EXPECT_DOUBLE_EQ(project_value.y, project_label.y);
  EXPECT_EQ(project_value.font, r.fonts().UserTextFont());

  EXPECT_NEAR(Text("Report Number:").y, project_label.y + kSystemLine, 1e-12);
  EXPECT_NEAR(Text("Sample Type:").y, project_label.y + 2 * kSystemLine, 1e-12);
  EXPECT_FALSE(Drawn("hidden for Sieve"));
  EXPECT_FALSE(Drawn("Report Date:"));  // empty

  // The column ends one line below the third pair. Sieve has no page line, so the head ends there
  // too.
  EXPECT_NEAR(r.values().right_column_end, project_label.y + 3 * kSystemLine, 1e-12);
  EXPECT_DOUBLE_EQ(r.values().head_end, r.values().right_column_end);
}

// Only Coring, Densities and Log print "Page:" with the page value beside it. That line pushes the
// head's end one system line past the right column's end.
TEST_F(FrameTest, PageLineOnlyForCoringDensitiesAndLog) {
  for (const KindInfo& info : AllKinds()) {
    device.texts.clear();
    Select(info.kind);
    ReportRun& r = Head();
    const bool printed = Drawn("Page:");
    EXPECT_EQ(printed, info.kind == TestKind::kCoring || info.kind == TestKind::kDensities ||
                           info.kind == TestKind::kLog)
        << info.name;
    if (!printed) continue;
    const auto value = Text(kPageValue);
    EXPECT_DOUBLE_EQ(value.y, Text("Page:").y);
    EXPECT_NEAR(r.values().head_end, r.values().right_column_end + kSystemLine, 1e-12);
  }
}

// The CRLF-separated copies-to lines are joined with ", ", and the trailing break adds no empty
// entry. The joined value is right-aligned like the other values.
TEST_F(FrameTest, CopiesToJoinsItsLines) {
  Select(TestKind::kSieve);
  SetHeading(kCopiesToSlot, "Owner\r\nEngineer\r\n");
  ReportRun& r = Head();
  EXPECT_DOUBLE_EQ(Text("Copies To:").x, r.values().right_column_edge);
  EXPECT_DOUBLE_EQ(Text("Owner, Engineer").Right(), 8.0);
}

// Concrete's "Upper Area: Right Side" option decides the justification word.
// "Concrete Test Report" leaves a right column from 4.4 to 8.0, middle 6.2.
TEST_F(FrameTest, JustificationWordPlacesTheValues) {
  struct Case {
    std::string option;
    int slot;
    std::string value;
    std::string drawn;
    double x;
  };
  // "Left" (in any case) puts the value at the middle, 6.2, unless the label reaches it, as the
  // slot 6 label does. Then the value follows the label with a leading blank, as "Tight" always
  // does. 4.4 + 1.1 is where the 11-character "Set Number:" ends, at 0.1 in a character. "Right"
  // and any other word right-align the value: 8.0 - 0.3 for "S-1".
  const Case cases[] = {
      {"Left", 9, "S-1", "S-1", 6.2},                   // "Set Number:" ends at 5.5
      {"left", 6, "Mon 9:00", " Mon 9:00", 4.4 + 1.9},  // long label: TIGHT after it
      {"Tight", 9, "S-1", " S-1", 4.4 + 1.1},
      {"Right", 9, "S-1", "S-1", 8.0 - 0.3},
      {"Centre", 9, "S-1", "S-1", 8.0 - 0.3},  // any other word: right-aligned
  };
  for (const Case& c : cases) {
    device.texts.clear();
    Select(TestKind::kConcrete);
    SetHeading(c.slot, c.value);
    ReportInputs in = Inputs();
    in.concrete.justification = c.option;
    Head(in);
    EXPECT_DOUBLE_EQ(Text(c.drawn).x, c.x) << c.option << " slot " << c.slot;
  }
}

// A label that ends at the middle would touch a value printed there; the
// value follows the label after a blank instead.
TEST_F(FrameTest, LeftJustifiedValueNeverTouchesItsLabel) {
  Select(TestKind::kConcrete);
  document.labels().Set(9, "Date/Time Receive");  // with ":" it ends at 6.2
  SetHeading(9, "S-1");
  ReportInputs in = Inputs();
  in.concrete.justification = "Left";
  Head(in);
  // Only the blank-prefixed value is drawn: a label that ends exactly at 6.2 already counts as
  // touching.
  EXPECT_FALSE(Drawn("S-1"));
  EXPECT_DOUBLE_EQ(Text(" S-1").x, 6.2);
}

// The justification option is read only for Concrete. A Sieve run reports "RIGHT" and right-aligns
// its values to 8.0 even when the option says "Left".
TEST_F(FrameTest, OtherKindsAlwaysJustifyRight) {
  Select(TestKind::kSieve);
  SetHeading(9, "7");
  ReportInputs in = Inputs();
  in.concrete.justification = "Left";
  EXPECT_EQ(Head(in).values().justification_word, "RIGHT");
  EXPECT_DOUBLE_EQ(Text("7").Right(), 8.0);
}

// The two upper-area options decide whether the slot 11 date and the location memo are drawn with
// their captions. The cylinders pair is drawn either way.
TEST_F(FrameTest, ConcreteUpperAreaOptions) {
  for (bool upper : {false, true}) {
    device.texts.clear();
    Select(TestKind::kConcrete);
    SetHeading(11, "01-Mar-24");
    SetHeading(5, "Site");
    SetHeading(kSampleDescriptionSlot, "Pier 4");
    ReportInputs in = Inputs();
    in.concrete.cylinders = "3";
    in.concrete.show_dates_in_upper_area = upper;
    in.concrete.show_location_in_upper_area = upper;
    Head(in);
    EXPECT_EQ(Drawn("01-Mar-24"), upper);
    EXPECT_EQ(Drawn("Sample Collected:"), upper);
    EXPECT_EQ(Drawn("Location: "), upper);
    EXPECT_EQ(Drawn("Pier 4"), upper);
    EXPECT_TRUE(Drawn("Cylinders:"));
  }
}

TEST_F(FrameTest, BodyValuesOfTheHead) {
  Select(TestKind::kSieve);
  SetHeading(kClientSlot, "C");
  SetHeading(kProjectDescriptionSlot, "P");
  SetHeading(1, "1");
  SetHeading(9, "2");
  ReportRun& r = Head();
  const ReportRunValues& v = r.values();
  const double project_y = Text("Project: ").y;
  // With a single project line, the left column's bottom is that line's y.
  EXPECT_NEAR(v.left_column_bottom, project_y, 1e-12);            // H
  // Pairs start two lines below 0.5, and two pairs plus the closing line give 0.5 + 4 *
  // kSystemLine.
  EXPECT_NEAR(v.right_column_end, 0.5 + 4 * kSystemLine, 1e-12);  // Hn
  EXPECT_NEAR(v.body_top, project_y + kSystemLine, 1e-12);
  EXPECT_NEAR(canvas.y(), project_y + kSystemLine, 1e-12);  // the lower column's end
  EXPECT_NEAR(v.system_text_line_height, kSystemLine, 1e-12);
  EXPECT_NEAR(v.user_text_line_height, kSystemLine, 1e-12);
}

// In landscape the right edge is 10.5, and heading pairs sit 0.8 of a system line apart instead of
// a full line.
class LandscapeFrameTest : public FrameTest {
 protected:
  LandscapeFrameTest() : FrameTest(PageOrientation::kLandscape) {}
};

TEST_F(LandscapeFrameTest, HeadingPairsSitCloser) {
  Select(TestKind::kSieve);
  SetHeading(1, "1");
  SetHeading(9, "2");
  Head();
  EXPECT_DOUBLE_EQ(Text("2").Right(), 10.5);
  EXPECT_NEAR(Text("Report Number:").y - Text("Project Number:").y, 0.8 * kSystemLine, 1e-12);
}

}  // namespace
}  // namespace qx

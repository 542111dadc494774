// The page head's copies-to line: the recipients joined with ", " where the
// justification word puts them, word-wrapped inside that room when they are
// too many for one line, so that nothing runs off the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_frame/frame_fixture.h"

namespace qx {
namespace {

using testing::DrawnText;
using testing::FrameTest;
using testing::kSystemLine;

// "Concrete Test Report" leaves a right column from 4.4 to 8.0, middle 6.2;
// "Copies To:" ends at 5.4 and two blanks take 0.2.
constexpr double kColumnLeft = 4.4;
constexpr double kMiddle = 6.2;
constexpr double kLabelEnd = 5.4;
constexpr double kRightEdge = 8.0;

// Five recipients, 56 characters joined: 5.6 inches at 10 points.
const std::string kFiveRecipients =
    "City Engineer\r\nOwner\r\nArchitect Group\r\nSite Office\r\nFile\r\n";
const std::string kFiveJoined = "City Engineer, Owner, Architect Group, Site Office, File";

class CopiesToTest : public FrameTest {
 protected:
  // The concrete head with `copies_to` under the justification option; gives
  // the texts drawn after the label (the concrete head has no page line).
  std::vector<DrawnText> CopiesLines(const std::string& option, const std::string& copies_to) {
    device.texts.clear();
    Select(TestKind::kConcrete);
    SetHeading(kCopiesToSlot, copies_to);
    ReportInputs in = Inputs();
    in.concrete.justification = option;
    Head(in);
    std::vector<DrawnText> lines;
    bool after_label = false;
    for (const DrawnText& text : device.texts) {
      if (after_label) lines.push_back(text);
      if (text.text == "Copies To:") {
        after_label = true;
        label_y = text.y;
      }
    }
    return lines;
  }

  double label_y = 0;
};

std::string Rejoined(const std::vector<DrawnText>& lines) {
  std::string joined;
  for (const DrawnText& line : lines) {
    if (!joined.empty()) joined += " ";
    joined += line.text;
  }
  return joined;
}

TEST_F(CopiesToTest, ShortListsPrintOnOneLineAsBefore) {
  struct Case {
    std::string option;
    std::string drawn;
    double x;
  };
  const Case cases[] = {
      {"Left", "Owner, File", kMiddle},
      {"Tight", "  Owner, File", kLabelEnd},
      {"Right", "Owner, File", kRightEdge - 1.1},
  };
  for (const Case& c : cases) {
    const std::vector<DrawnText> lines = CopiesLines(c.option, "Owner\r\nFile\r\n");
    ASSERT_EQ(lines.size(), 1u) << c.option;
    EXPECT_EQ(lines[0].text, c.drawn) << c.option;
    EXPECT_DOUBLE_EQ(lines[0].x, c.x) << c.option;
    EXPECT_DOUBLE_EQ(lines[0].y, label_y) << c.option;
    EXPECT_NEAR(run->values().right_column_end, label_y + kSystemLine, 1e-12) << c.option;
  }
  // Right-justified and too long to follow the label, but not for the
  // column: the next line, ending at the right edge, as the heading pairs do.
  const std::vector<DrawnText> lines = CopiesLines("Right", "City Engineer\r\nSite Office\r\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_DOUBLE_EQ(lines[0].Right(), kRightEdge);
  EXPECT_NEAR(lines[0].y, label_y + kSystemLine, 1e-12);
}

TEST_F(CopiesToTest, LongListsWrapInsideTheRoomOfTheJustificationWord) {
  struct Case {
    std::string option;
    double room_left;  // where the lines start
    bool right_aligned;
    int first_line;  // 1: under the label
    std::size_t lines;
  };
  const Case cases[] = {
      {"Left", kMiddle, false, 0, 4},  // 1.8 inches: 18 characters a line
      {"Tight", kLabelEnd + 0.2, false, 0, 3},
      // The default word: under the label, the column's 36 characters a line.
      {"Right", kColumnLeft, true, 1, 2},
  };
  for (const Case& c : cases) {
    const std::vector<DrawnText> lines = CopiesLines(c.option, kFiveRecipients);
    ASSERT_EQ(lines.size(), c.lines) << c.option;
    EXPECT_EQ(Rejoined(lines), kFiveJoined) << c.option;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const DrawnText& line = lines[i];
      const double row = static_cast<double>(c.first_line) + static_cast<double>(i);
      EXPECT_NEAR(line.y, label_y + row * kSystemLine, 1e-12) << c.option;
      EXPECT_GE(line.x, c.room_left - 1e-12) << c.option << " " << line.text;
      EXPECT_LE(line.Right(), kRightEdge + 1e-12) << c.option << " " << line.text;
      if (c.right_aligned) {
        EXPECT_DOUBLE_EQ(line.Right(), kRightEdge) << line.text;
      } else {
        EXPECT_DOUBLE_EQ(line.x, c.room_left) << c.option << " " << line.text;
      }
    }
    // The head, and the body under it, end below the last line.
    const double after =
        label_y + static_cast<double>(c.first_line + static_cast<int>(c.lines)) * kSystemLine;
    EXPECT_NEAR(run->values().right_column_end, after, 1e-12) << c.option;
    EXPECT_GE(run->values().body_top, after - 1e-12) << c.option;
  }
}

TEST_F(CopiesToTest, ANameTooWideBesideTheLabelStartsUnderItAcrossTheColumn) {
  // 32 characters with its comma: wider than the 2.4 inches after the
  // label, within the column's 3.6.
  const std::vector<DrawnText> lines =
      CopiesLines("Tight", "Highways-Department-Of-Province\r\nOwner\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Highways-Department-Of-Province,");
  EXPECT_EQ(lines[1].text, "Owner");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_DOUBLE_EQ(lines[i].x, kColumnLeft);
    EXPECT_NEAR(lines[i].y, label_y + static_cast<double>(i + 1) * kSystemLine, 1e-12);
  }
}

}  // namespace
}  // namespace qx

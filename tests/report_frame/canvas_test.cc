// The report canvas over the recording device: text placement, line feeds,
// memos, tabs, shapes and pages.
#include "core/report/report_canvas.h"

#include <gtest/gtest.h>

#include "support/fake_device.h"

namespace qx {
namespace {

using testing::FakeDevice;
using testing::FakeLineHeight;

// Each test gets a fresh FakeDevice and a canvas drawing onto it. The device is declared first, so
// it is built before the canvas that keeps a reference to it.
class CanvasTest : public ::testing::Test {
 protected:
  // A 10 pt font keeps every width a round number: "abcd" is 0.4 inch and "Page 1 of 1" is 1.1
  // inch.
  CanvasTest() {
    ReportFont font;
    font.size = 10;  // 0.1 inch a character
    canvas.SetFont(font);
  }
  FakeDevice device;
  ReportCanvas canvas{device};
};

// The default page is 8.5 by 11 inches with half-inch margins. Home puts x and y back at the
// top-left margin corner, whatever they were before.
TEST_F(CanvasTest, PageAndHome) {
  EXPECT_DOUBLE_EQ(canvas.PageWidth(), 8.5);
  EXPECT_DOUBLE_EQ(canvas.PageHeight(), 11.0);
  for (double margin :
       {canvas.MarginLeft(), canvas.MarginRight(), canvas.MarginTop(), canvas.MarginBottom()}) {
    EXPECT_DOUBLE_EQ(margin, 0.5);
  }
  canvas.set_x(3);
  canvas.set_y(4);
  canvas.Home();
  EXPECT_DOUBLE_EQ(canvas.x(), 0.5);
  EXPECT_DOUBLE_EQ(canvas.y(), 0.5);
}

TEST_F(CanvasTest, TextIsPlacedByItsAlignment) {
  struct Case {
    std::string_view name;
    void (ReportCanvas::*print)(std::string_view, double);
    double start;  // where "abcd" (0.4 wide) starts when aimed at x = 4
  };
  const Case cases[] = {
      {"left", &ReportCanvas::PrintLeft, 4.0},
      {"center", &ReportCanvas::PrintCenter, 3.8},
      {"right", &ReportCanvas::PrintRight, 3.6},
  };
  for (const Case& c : cases) {
    // Clear the device so that texts[0] is the text this case drew.
    device.texts.clear();
    canvas.set_y(2);
    (canvas.*c.print)("abcd", 4.0);
    ASSERT_EQ(device.texts.size(), 1u) << c.name;
    EXPECT_DOUBLE_EQ(device.texts[0].x, c.start) << c.name;
    EXPECT_DOUBLE_EQ(device.texts[0].y, 2.0) << c.name;
    EXPECT_DOUBLE_EQ(canvas.x(), c.start + 0.4) << c.name << ": x after the text";
  }
}

// Print draws at the current x and moves x on by the text's width: "ab" runs from 0.5 to 0.7 and
// "c" from 0.7 to 0.8. CrLf returns x to the left margin and moves y down one line. Cr only
// returns x.
TEST_F(CanvasTest, PrintAdvancesAndLineFeedsReturnToTheMargin) {
  canvas.Home();
  canvas.Print("ab");
  canvas.Print("c");
  EXPECT_DOUBLE_EQ(device.texts[1].x, 0.7);
  EXPECT_DOUBLE_EQ(canvas.x(), 0.8);
  canvas.CrLf();
  EXPECT_DOUBLE_EQ(canvas.x(), 0.5);
  EXPECT_DOUBLE_EQ(canvas.y(), 0.5 + FakeLineHeight(10));
  canvas.Print("x");
  canvas.Cr();
  EXPECT_DOUBLE_EQ(canvas.x(), 0.5);
  EXPECT_DOUBLE_EQ(canvas.y(), 0.5 + FakeLineHeight(10));

  // PrintXY draws at the given point and does not use the current x and y.
  canvas.PrintXY(2, 3, "xy");
  EXPECT_DOUBLE_EQ(device.texts.back().x, 2);
  EXPECT_DOUBLE_EQ(device.texts.back().y, 3);  // the baseline
}

// LineHeight follows the font size. Bold, underline, rotation and colour are carried into the font
// the device gets with each text.
TEST_F(CanvasTest, LineHeightFollowsTheFont) {
  canvas.SetFontSize(20);
  EXPECT_DOUBLE_EQ(canvas.LineHeight(), FakeLineHeight(20));
  canvas.SetBold(true);
  canvas.SetUnderline(true);
  canvas.SetRotation(90);
  canvas.SetFontColor(kRed);
  canvas.Print("a");
  const ReportFont& used = device.texts.back().font;
  EXPECT_TRUE(used.bold);
  EXPECT_TRUE(used.underline);
  EXPECT_EQ(used.rotation, 90);
  EXPECT_EQ(used.color, kRed);
}

// The page macros are measured as if they held the current page number, so the line is as wide as
// "Page 1 of 1" (1.1 inch). Right-aligned at 8, it therefore starts at 6.9.
TEST_F(CanvasTest, PageMacrosAreMeasuredAsTheCurrentPageNumber) {
  const std::string page_line =
      "Page " + std::string(kCurrentPageMacro) + " of " + std::string(kTotalPagesMacro);
  EXPECT_DOUBLE_EQ(canvas.TextWidth(page_line), canvas.TextWidth("Page 1 of 1"));
  canvas.PrintRight(page_line, 8);
  EXPECT_EQ(device.texts.back().text, page_line);  // the device fills in the numbers
  EXPECT_DOUBLE_EQ(device.texts.back().x, 8 - 1.1);
}

// The room runs from 1.0 to 1.9. "one two" (7 characters) fits, but adding " three" would make 13.
// "three four" is 10, so "four" wraps onto its own line.
TEST_F(CanvasTest, MemoPrintsWrappedLinesDownFromY) {
  MemoBuffer memo("one two three four", 1.0, 1.9);  // 0.9 wide: 9 characters
  EXPECT_EQ(canvas.MemoLines(memo), 3);
  canvas.set_y(2);
  // A maximum of 0 lines prints the whole memo. False means no new page is started when the page
  // runs out.
  canvas.PrintMemo(memo, 0, false);
  ASSERT_EQ(device.Texts(), (std::vector<std::string>{"one two", "three", "four"}));
  const double line = FakeLineHeight(10);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(device.texts[static_cast<std::size_t>(i)].x, 1.0);
    EXPECT_DOUBLE_EQ(device.texts[static_cast<std::size_t>(i)].y, 2 + i * line);
  }
  EXPECT_DOUBLE_EQ(canvas.y(), 2 + 3 * line);  // below the last line
  // The memo remembers how far it has printed, so nothing is left to count.
  EXPECT_EQ(canvas.MemoLines(memo), 0);
}

// Both CR LF and a bare LF break a line. Stopping at three lines leaves "d" for the next call.
// SetText starts the count again from the new text.
TEST_F(CanvasTest, MemoWithMaxLinesContinuesWhereItStopped) {
  MemoBuffer memo("a\r\nb\nc\r\nd", 1, 3);
  canvas.PrintMemo(memo, 3, false);
  EXPECT_EQ(device.Texts(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(canvas.MemoLines(memo), 1);
  canvas.PrintMemo(memo, 3, false);
  EXPECT_EQ(device.texts.back().text, "d");
  memo.SetText("new");
  EXPECT_EQ(canvas.MemoLines(memo), 1);
}

// The room from 1 to 3 is 2.0 wide. Centred, "abcd" starts at 1 + (2 - 0.4) / 2 = 1.8;
// right-aligned, at 3 - 0.4 = 2.6.
TEST_F(CanvasTest, MemoJustification) {
  struct Case {
    TextJustify justify;
    double x;  // of "abcd", 0.4 wide, between 1 and 3
  };
  for (const Case& c : {Case{TextJustify::kLeft, 1.0}, Case{TextJustify::kCenter, 1.8},
                        Case{TextJustify::kRight, 2.6}}) {
    device.texts.clear();
    MemoBuffer memo("abcd", 1, 3, c.justify);
    canvas.PrintMemo(memo, 0, false);
    EXPECT_DOUBLE_EQ(device.texts.at(0).x, c.x);
  }
}

TEST_F(CanvasTest, MemoGoesToANewPageOnlyWhenAsked) {
  const double line = FakeLineHeight(10);
  const double last_baseline = 10.5;
  for (bool new_page : {false, true}) {
    device.texts.clear();
    device.new_pages = 0;
    canvas.set_y(last_baseline - line);  // room for two lines
    MemoBuffer memo("1\r\n2\r\n3", 1, 3);
    canvas.PrintMemo(memo, 0, new_page);
    ASSERT_EQ(device.texts.size(), 3u);
    EXPECT_EQ(device.new_pages, new_page ? 1 : 0);
    EXPECT_DOUBLE_EQ(device.texts[2].y, new_page ? 0.5 : last_baseline + line);
  }
}

// Baselines from y down to 10.5 are counted inclusively. At 10.5 that is one line, two lines
// higher it is three, and 10.51 is already past the margin, so zero.
TEST_F(CanvasTest, LinesLeftCountsBaselinesAboveTheBottomMargin) {
  const double line = FakeLineHeight(10);
  canvas.set_y(10.5);
  EXPECT_EQ(canvas.LinesLeft(), 1);
  canvas.set_y(10.5 - 2 * line);
  EXPECT_EQ(canvas.LinesLeft(), 3);
  EXPECT_EQ(canvas.ColumnLinesLeft(), 3);
  canvas.set_y(10.51);
  EXPECT_EQ(canvas.LinesLeft(), 0);
}

// A tab with no position starts where the previous cell ends: 1.0 + 1.0 = 2.0, then 2.0 + 0.8 =
// 2.8. The third cell has no box and a 25 shade.
TEST_F(CanvasTest, TabCellsFollowEachOtherWithBoxesAndShade) {
  canvas.ClearTabs();
  canvas.SetTab(1.0, TextJustify::kLeft, 1.0, 0.05, kBoxAll, 0);
  canvas.SetTab(std::nullopt, TextJustify::kRight, 0.8, 0.05, BoxSides{false, false, true, false},
                0);
  canvas.SetTab(std::nullopt, TextJustify::kCenter, 1.0, 0.0, kBoxNone, 25);
  EXPECT_DOUBLE_EQ(canvas.TabLeft(1), 2.0);
  EXPECT_DOUBLE_EQ(canvas.TabLeft(2), 2.8);

  canvas.set_y(3);
  canvas.PrintTab("ab");
  canvas.PrintTab("cd");
  canvas.PrintTab("ef");
  ASSERT_EQ(device.texts.size(), 3u);
  EXPECT_DOUBLE_EQ(device.texts[0].x, 1.05);              // left, inside the margin
  EXPECT_DOUBLE_EQ(device.texts[1].x, 2.8 - 0.05 - 0.2);  // right, inside the margin
  EXPECT_DOUBLE_EQ(device.texts[2].x, 2.8 + 0.4);         // centred in its cell
  // After the last tab, x stands at the right edge of its cell (2.8 + 1.0), not at the end of its
  // text.
  EXPECT_DOUBLE_EQ(canvas.x(), 3.8);

  // Four sides of the first cell and the right side of the second.
  ASSERT_EQ(device.lines.size(), 5u);
  // The box runs from the font size above the baseline (10 pt = 10 / 72 inch) down by one line
  // height.
  const double top = 3 - 10.0 / 72;
  EXPECT_DOUBLE_EQ(device.lines[0].from.y, top);
  EXPECT_DOUBLE_EQ(device.lines[0].to.y, top + FakeLineHeight(10));
  // The fifth line is the second cell's only side, on the right, at 2.8.
  EXPECT_DOUBLE_EQ(device.lines[4].from.x, 2.8);

  ASSERT_EQ(device.rectangles.size(), 1u);  // the shade
  EXPECT_EQ(device.rectangles[0].brush.style, BrushStyle::kSolid);
  EXPECT_EQ(device.rectangles[0].brush.color, 0xBFBFBFu);  // 25 % grey
  EXPECT_EQ(device.rectangles[0].pen.style, PenStyle::kClear);
  EXPECT_DOUBLE_EQ(device.rectangles[0].top_left.x, 2.8);

  canvas.CrLf();  // a new row starts at the first tab
  canvas.PrintTab("gh");
  EXPECT_DOUBLE_EQ(device.texts.back().x, 1.05);
}

// A negative pen width counts hundredths of an inch and is stored in points: -2 gives 0.02 × 72 =
// 1.44.
TEST_F(CanvasTest, ShapesUseThePenAndBrush) {
  canvas.SetPen(kRed, -2, PenStyle::kDash);
  EXPECT_DOUBLE_EQ(canvas.pen().width, 0.02 * 72);  // -2: two hundredths of an inch
  canvas.SetBrush(kBlack);
  canvas.MoveTo(1, 1);
  canvas.LineTo(2, 1);
  canvas.LineTo(2, 2);
  ASSERT_EQ(device.lines.size(), 2u);
  // Each LineTo starts where the previous one ended, so the second line starts at (2, 1).
  EXPECT_EQ(device.lines[1].from, (ReportPoint{2, 1}));
  EXPECT_EQ(device.lines[1].pen.style, PenStyle::kDash);

  canvas.Rectangle(1, 1, 2, 2);
  canvas.FillRect(3, 3, 4, 4);
  canvas.Ellipse(1, 1, 1.1, 1.1);
  canvas.Polygon({{0, 0}, {1, 0}, {0, 1}});
  ASSERT_EQ(device.rectangles.size(), 2u);
  EXPECT_EQ(device.rectangles[0].pen.color, kRed);
  EXPECT_EQ(device.rectangles[1].pen.style, PenStyle::kClear);  // fill only
  EXPECT_EQ(device.rectangles[1].brush.color, kBlack);
  EXPECT_EQ(device.ellipses.size(), 1u);
  EXPECT_EQ(device.polygons.size(), 1u);

  // A positive width counts pixels at 96 dpi: 1 × 72 / 96 = 0.75 pt.
  EXPECT_DOUBLE_EQ(ReportCanvas::PenWidthInPoints(1), 0.75);  // one pixel at 96 dpi
  EXPECT_DOUBLE_EQ(ReportCanvas::PenWidthInPoints(0), 0);
}

TEST_F(CanvasTest, PicturesAndPages) {
  // The device cannot load "gone.bmp". PrintBitmapRect then returns false and nothing is recorded,
  // which is why only one picture appears.
  device.unloadable.insert("gone.bmp");
  EXPECT_TRUE(canvas.PrintBitmapRect(1, 2, 3, 4, "logo.bmp"));
  EXPECT_FALSE(canvas.PrintBitmapRect(1, 2, 3, 4, "gone.bmp"));
  ASSERT_EQ(device.pictures.size(), 1u);
  EXPECT_EQ(device.pictures[0].bottom_right, (ReportPoint{3, 4}));

  canvas.set_y(7);
  // NewPage asks the device for a page, counts it, moves y to the top margin, and from then on the
  // page macro measures as "2".
  canvas.NewPage();
  EXPECT_EQ(device.new_pages, 1);
  EXPECT_EQ(canvas.PageNumber(), 2);
  EXPECT_DOUBLE_EQ(canvas.y(), 0.5);
  EXPECT_DOUBLE_EQ(canvas.TextWidth(kCurrentPageMacro), canvas.TextWidth("2"));
}

}  // namespace
}  // namespace qx

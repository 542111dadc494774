// The embedded preview: the page it shows, zoom, paging and the mouse wheel.
#include "ui/report/report_preview.h"

#include <QApplication>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "report/page_renderer.h"
#include "report_page_fixture.h"
#include "ui/report/preview_sheet.h"
#include "ui/report/report_tool_bar.h"

namespace qx::ui {
namespace {

using testing::ReportPageTest;

// A report of `pages` pages, each with one line of text and a frame.
std::shared_ptr<const RecordedReport> SampleReport(int pages) {
  auto report = std::make_shared<RecordedReport>();
  for (int i = 0; i < pages; ++i) {
    RecordedPage page;
    page.operations.push_back(TextOperation{{1, 1}, "Page " + std::to_string(i + 1), {}});
    page.operations.push_back(RectangleOperation{{0.5, 0.5}, {8, 10.5}, {}, {}});
    report->pages.push_back(std::move(page));
  }
  return report;
}

// Gives the expected page size in pixels: the preview's logical DPI scaled by the zoom percent,
// times the paper size in inches, each side rounded. At a logical DPI of 96 and zoom 50, dpi is
// 48, so 8.5 x 11 becomes 408 x 528.
QSize ExpectedPageSize(const ReportPreview& preview, double zoom, double width, double height) {
  const double dpi = preview.logicalDpiX() * zoom / 100;
  return {static_cast<int>(std::lround(width * dpi)), static_cast<int>(std::lround(height * dpi))};
}

// Sends one vertical wheel event to the middle of the target, with no pixel delta, buttons or
// modifiers. sendEvent delivers it at once, so the scroll bar can be read straight after the call.
void Wheel(QWidget* target, int delta) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

TEST_F(ReportPageTest, GeneratedSieveReportShowsItsFirstPage) {
  controller_->Generate();
  const RecordedReport& report = controller_->report();
  ASSERT_GE(report.PageCount(), 1);
  EXPECT_EQ(preview()->report(), &report);
  EXPECT_EQ(preview()->page_index(), 0);
  // The preview starts at zoom 50, so the Letter-sized page is expected at half the logical DPI.
  EXPECT_EQ(preview()->page_size(), ExpectedPageSize(*preview(), 50, 8.5, 11));
  // The preview shows exactly the first page of the recorded report.
  const QImage expected = RenderPageImage(report, 0, preview()->dots_per_inch());
  // Both images are converted to RGB32 so that only pixels are compared, not the image formats.
  EXPECT_EQ(preview()->sheet()->page().convertToFormat(QImage::Format_RGB32),
            expected.convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(tool_bar()->previous_page_button()->isEnabled());
  // Next is enabled only when a page follows the first one.
  EXPECT_EQ(tool_bar()->next_page_button()->isEnabled(), report.PageCount() > 1);
}

TEST_F(ReportPageTest, ZoomStartsAtFiftyAndStepsTheShownSize) {
  EXPECT_EQ(preview()->zoom(), 50);
  // A one-page sample report gives a known 8.5 x 11 page whatever the fixture would generate.
  preview()->SetReport(SampleReport(1));
  const struct {
    QToolButton* button;
    double zoom;
  } steps[] = {
      {tool_bar()->zoom_in_button(), 60},  {tool_bar()->zoom_in_button(), 70},
      {tool_bar()->zoom_out_button(), 60}, {tool_bar()->zoom_out_button(), 50},
      {tool_bar()->zoom_out_button(), 40},
  };
  // Each click moves the zoom by 10, and the shown size follows. The last step goes below the
  // starting 50, to 40.
  for (const auto& step : steps) {
    step.button->click();
    EXPECT_EQ(preview()->zoom(), step.zoom);
    EXPECT_EQ(preview()->page_size(), ExpectedPageSize(*preview(), step.zoom, 8.5, 11));
  }
  // A stored zoom out of reason is kept within the preview's limits.
  preview()->SetZoom(5000);
  EXPECT_EQ(preview()->zoom(), ReportPreview::kLargestZoom);
  preview()->SetZoom(0);
  EXPECT_EQ(preview()->zoom(), ReportPreview::kSmallestZoom);
}

TEST_F(ReportPageTest, ZoomKeepsThePointAtTheMiddleOfTheView) {
  // At zoom 100 in a 600 x 500 page, the sheet is larger than the viewport, so both scroll bars
  // have a range.
  page()->resize(600, 500);
  preview()->SetReport(SampleReport(1));
  preview()->SetZoom(100);
  QScrollBar* horizontal = preview()->horizontalScrollBar();
  QScrollBar* vertical = preview()->verticalScrollBar();
  // Scrolling a third of the way puts the view off the sheet's centre, so a zoom that only
  // re-centred the sheet would fail.
  vertical->setValue(vertical->maximum() / 3);
  horizontal->setValue(horizontal->maximum() / 3);
  ASSERT_GT(horizontal->value(), 0);
  const QSize view = preview()->viewport()->size();
  // Gives the point at the viewport's middle as a fraction of the sheet: (scroll value + half the
  // viewport) / sheet size. With a value of 200, a 600 wide viewport and a 1000 wide sheet, x is
  // 0.5. The viewport size is read once, before the zooms.
  const auto middle = [&] {
    const QSize sheet = preview()->sheet()->size();
    return QPointF((horizontal->value() + view.width() / 2.0) / sheet.width(),
                   (vertical->value() + view.height() / 2.0) / sheet.height());
  };
  const QPointF before = middle();
  ASSERT_GT(vertical->value(), 0);
  // Zooms in twice, then partly back out. After each step the sheet resizes, and the scroll bars
  // must keep the same fraction within 0.01.
  for (const double zoom : {150.0, 200.0, 120.0}) {
    preview()->SetZoom(zoom);
    EXPECT_NEAR(middle().x(), before.x(), 0.01) << zoom;
    EXPECT_NEAR(middle().y(), before.y(), 0.01) << zoom;
  }
}

TEST_F(ReportPageTest, PreviousAndNextPageStopAtTheEnds) {
  preview()->SetReport(SampleReport(3));
  const struct {
    QToolButton* button;
    int page;
  } steps[] = {
      {tool_bar()->next_page_button(), 1},
      {tool_bar()->next_page_button(), 2},
      {tool_bar()->previous_page_button(), 1},
      {tool_bar()->previous_page_button(), 0},
  };
  for (const auto& step : steps) {
    step.button->click();
    EXPECT_EQ(preview()->page_index(), step.page);
    // Previous is enabled past page 0, and Next before the last of the three pages.
    EXPECT_EQ(tool_bar()->previous_page_button()->isEnabled(), step.page > 0);
    EXPECT_EQ(tool_bar()->next_page_button()->isEnabled(), step.page < 2);
  }
  // From page 0, two calls reach the last page. The third call leaves the index at 2 instead of
  // running past it.
  preview()->NextPage();
  preview()->NextPage();
  preview()->NextPage();
  EXPECT_EQ(preview()->page_index(), 2);
  // Compares the third page's own render, so the sheet must show its content, not merely a moved
  // index.
  const QImage third = RenderPageImage(*preview()->report(), 2, preview()->dots_per_inch());
  EXPECT_EQ(preview()->sheet()->page().convertToFormat(QImage::Format_RGB32),
            third.convertToFormat(QImage::Format_RGB32));
  // A shorter report keeps the page within its pages.
  preview()->SetReport(SampleReport(2));
  // The index was 2; the two-page report clamps it to its last page, 1.
  EXPECT_EQ(preview()->page_index(), 1);
  preview()->SetReport(nullptr);
  EXPECT_EQ(preview()->page_index(), 0);
  EXPECT_TRUE(preview()->page_size().isEmpty());
}

TEST_F(ReportPageTest, WheelScrollsHalfItsTurnUpwardForAForwardTurn) {
  preview()->SetReport(SampleReport(1));
  preview()->SetZoom(100);
  QScrollBar* vertical = preview()->verticalScrollBar();
  // A range above 400 lets the value start at 300 and move both ways without meeting a limit.
  ASSERT_GT(vertical->maximum(), 400);
  vertical->setValue(300);
  const struct {
    int delta;
    int value;
  } turns[] = {{120, 240}, {120, 180}, {-120, 240}, {-240, 360}, {1200, 0}};
  for (const auto& turn : turns) {
    // The wheel is sent to the viewport, where a real wheel turn arrives.
    Wheel(preview()->viewport(), turn.delta);
    EXPECT_EQ(vertical->value(), turn.value) << turn.delta;
  }
}

}  // namespace
}  // namespace qx::ui

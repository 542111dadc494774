// Float and Dock: the tool bar and the preview move into the floating
// window "Quarnix Report" and back, by "Dock" or by the window's close box.
#include "ui/report/preview_docking.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

#include "report_page_fixture.h"
#include "ui/report/floating_place.h"
#include "ui/report/floating_preview.h"
#include "ui/report/report_preview.h"
#include "ui/report/report_tool_bar.h"

namespace qx::ui {
namespace {

using testing::ReportPageTest;

// Counts the controller's generate and view-request signals and records each floating change in
// order, so a test can tell which moves regenerate and which view the main window is asked for.
class PreviewDockingTest : public ReportPageTest {
 protected:
  PreviewDockingTest() {
    QObject::connect(controller_.get(), &ReportController::ReportGenerated,
                     [this] { ++generations_; });
    QObject::connect(controller_.get(), &ReportController::ReportViewRequested,
                     [this] { ++report_view_requests_; });
    QObject::connect(controller_.get(), &ReportController::HeadingsViewRequested,
                     [this] { ++headings_view_requests_; });
    QObject::connect(controller_.get(), &ReportController::FloatingChanged,
                     [this](bool floating) { floating_changes_.push_back(floating); });
  }

  // The controller's one floating window; comparing it with the window() of the tool bar and
  // preview shows where they sit.
  FloatingPreview* window() const { return controller_->floating_window(); }

  // Floating from every side: both widgets inside the window, the controller and its entry points
  // agreeing, and the button offering Dock.
  void ExpectFloating() {
    EXPECT_EQ(tool_bar()->window(), window());
    EXPECT_EQ(preview()->window(), window());
    EXPECT_TRUE(tool_bar()->isVisible());
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(controller_->FloatingPreviewVisible());
    EXPECT_TRUE(controller_->EntryPoints().floating_preview_visible());
    EXPECT_EQ(tool_bar()->float_button()->text(), "Dock");
    EXPECT_TRUE(tool_bar()->stay_on_top_box()->isVisible());
  }

  // Docked: both widgets are children of the page again, the window still exists but is hidden,
  // and the button offers Float.
  void ExpectDocked() {
    EXPECT_EQ(tool_bar()->parentWidget(), page());
    EXPECT_EQ(preview()->parentWidget(), page());
    EXPECT_TRUE(tool_bar()->isVisible());
    EXPECT_TRUE(preview()->isVisible());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(controller_->FloatingPreviewVisible());
    EXPECT_FALSE(controller_->EntryPoints().floating_preview_visible());
    EXPECT_EQ(tool_bar()->float_button()->text(), "Float");
    EXPECT_FALSE(tool_bar()->stay_on_top_box()->isVisible());
  }

  int generations_ = 0;
  int report_view_requests_ = 0;
  int headings_view_requests_ = 0;
  std::vector<bool> floating_changes_;
};

TEST_F(PreviewDockingTest, FloatingWindowStartsHiddenWithItsTitleAndSize) {
  EXPECT_FALSE(window()->isVisible());
  EXPECT_EQ(window()->windowTitle(), "Quarnix Report");
  EXPECT_EQ(window()->size(), QSize(878, 644));
  ExpectDocked();
}

TEST_F(PreviewDockingTest, FloatMovesToolBarAndPreviewOutAndDockBringsThemBack) {
  // Generating and then zeroing the count isolates what the moves cause: floating only asks for
  // the Headings view, while docking asks for the Report view and regenerates once.
  controller_->Generate();
  generations_ = 0;

  tool_bar()->float_button()->click();
  ExpectFloating();
  EXPECT_EQ(headings_view_requests_, 1);
  EXPECT_EQ(floating_changes_, std::vector<bool>{true});
  EXPECT_EQ(generations_, 0);
  // The report is still shown in its new place.
  EXPECT_FALSE(preview()->page_size().isEmpty());

  tool_bar()->float_button()->click();
  ExpectDocked();
  EXPECT_EQ(floating_changes_, (std::vector<bool>{true, false}));
  EXPECT_EQ(report_view_requests_, 1);
  EXPECT_EQ(generations_, 1);
}

TEST_F(PreviewDockingTest, ClosingTheFloatingWindowDocksWithoutShowingTheReportView) {
  tool_bar()->float_button()->click();
  ExpectFloating();
  // The close box docks and reports false like Dock, but requests no Report view.
  ASSERT_TRUE(window()->close());
  ExpectDocked();
  EXPECT_EQ(floating_changes_, (std::vector<bool>{true, false}));
  EXPECT_EQ(report_view_requests_, 0);

  // And it floats again as before.
  tool_bar()->float_button()->click();
  ExpectFloating();
}

TEST_F(PreviewDockingTest, StayOnTopKeepsTheFloatingWindowAboveAndShowing) {
  tool_bar()->float_button()->click();
  tool_bar()->stay_on_top_box()->click();
  EXPECT_TRUE(window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window()->isVisible());
  tool_bar()->stay_on_top_box()->click();
  EXPECT_FALSE(window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window()->isVisible());
}

TEST_F(PreviewDockingTest, FontSizeChangeRegeneratesWhileFloating) {
  tool_bar()->float_button()->click();
  // With the page hidden and nothing floating, a size change waits; here the floating preview is
  // showing, so it regenerates at once.
  page()->hide();  // the main window shows its Headings view meanwhile
  generations_ = 0;
  tool_bar()->larger_text_button()->click();
  EXPECT_EQ(generations_, 1);
}

// The host stands in for the main window and owns the page; once the controller is gone while
// floating, the tool bar and preview must be back under the page, once each, and are freed with
// the host.
TEST_F(PreviewDockingTest, ControllerGoingAwayWhileFloatingLeavesTheContentOnThePage) {
  auto* host = new QWidget;
  page()->setParent(host);
  tool_bar()->float_button()->click();
  controller_.reset();
  ASSERT_EQ(host->findChildren<ReportToolBar*>().size(), 1);
  ASSERT_EQ(host->findChildren<ReportPreview*>().size(), 1);
  delete host;
}

TEST(FloatingPlaceTest, BesideTheMainWindowUnlessThatIsOffTheScreen) {
  const QRect screen(0, 0, 1920, 1080);
  const QRect second(1920, 0, 1920, 1080);
  const QSize window(894, 683);
  // The place is 20 right of the main window's right edge and 10 below its top, kept within the
  // given screens; with none given it is not moved. Maximised: 1940 lies off a lone screen, so x
  // becomes 1920 - 894 = 1026, but a second screen holds 1940. Last case: x 1520 is pulled back to
  // 1026, and y 510 overflows by 510 + 683 - 1080 = 113, giving 397.
  const struct {
    QRect main;
    std::vector<QRect> screens;
    QPoint place;
  } cases[] = {
      {QRect(100, 50, 800, 600), {screen}, QPoint(920, 60)},
      {QRect(100, 50, 800, 600), {}, QPoint(920, 60)},
      // Maximised: at the right edge of the screen instead of beyond it.
      {QRect(0, 0, 1920, 1040), {screen}, QPoint(1920 - 894, 10)},
      // The place lies on the second screen.
      {QRect(0, 0, 1920, 1040), {screen, second}, QPoint(1940, 10)},
      {QRect(900, 500, 600, 500), {screen}, QPoint(1920 - 894, 510 - (510 + 683 - 1080))},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatingPlace(c.main, window, c.screens), c.place);
}

}  // namespace
}  // namespace qx::ui

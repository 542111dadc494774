// The Home page: the kind buttons across the bar, their file lists, and the
// letterhead logo.
#include "ui/home_page.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

#include "ui/main_window.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

// The cases fit an even split over nine buttons: 905 / 9 floors to 100, so the first eight get 100
// and the ninth takes 905 - 8 * 100 = 105. At 8 pixels each share floors to 0 and the last button
// takes all 8.
TEST(KindButtonWidthsTest, FirstEightShareTheBarAndTheLastTakesTheRest) {
  const struct {
    int bar;
    int first;
    int last;
  } cases[] = {{905, 100, 105}, {900, 100, 100}, {908, 100, 108}, {8, 0, 8}, {0, 0, 0}};
  for (const auto& c : cases) {
    // The test reads indexes 0 to 8, so kKindCount must be at least nine.
    const std::array<int, kKindCount> widths = KindButtonWidths(c.bar);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(widths[static_cast<std::size_t>(i)], c.first) << c.bar;
    EXPECT_EQ(widths[8], c.last) << c.bar;
  }
}

TEST(HomePageTest, BarOf905PixelsGivesEightButtonsOf100AndSieveOf105) {
  HomePage page;
  page.resize(905, 600);
  page.show();
  QApplication::processEvents();
  ASSERT_EQ(page.bar()->width(), 905);
  EXPECT_EQ(page.bar()->height(), 98);
  // Summing widths into left checks that each button starts where the one before it ends, with no
  // gap, and the final check shows they cover the whole bar.
  int left = 0;
  for (const KindInfo& info : AllKinds()) {
    QToolButton* button = page.kind_button(info.kind);
    EXPECT_EQ(button->x(), left) << info.name;
    EXPECT_EQ(button->width(), info.kind == TestKind::kSieve ? 105 : 100) << info.name;
    left += button->width();
  }
  EXPECT_EQ(left, 905);
  EXPECT_EQ(page.kind_button(TestKind::kSieve)->text(), "Sieve");

  // A resize must lay the bar out again: 1000 / 9 floors to 111, so Sieve gets 1000 - 888 = 112.
  page.resize(1000, 600);
  QApplication::processEvents();
  EXPECT_EQ(page.kind_button(TestKind::kSieve)->width(), 1000 - 8 * 111);
}

// Captions and tool tips are compared character for character, so any change to these strings must
// be matched here.
TEST(HomePageTest, ButtonsCarryCaptionsToolTipsAndPictures) {
  HomePage page;
  const struct {
    TestKind kind;
    const char* caption;
    const char* tool_tip;
  } cases[] = {
      {TestKind::kAsphalt, "Asphalt", "List Asphalt FIles"},
      {TestKind::kAtterberg, "Atterberg", "List Atterberg Files"},
      {TestKind::kConcrete, "Concrete", "List Concrete FIles"},
      {TestKind::kCoring, "Coring", "List Coring Files"},
      {TestKind::kDensities, "Densities", "List Feild Density FIles"},
      {TestKind::kHydrometer, "Hydrometer", "List Hydrometer Files"},
      {TestKind::kLog, "Log", "List Log Files"},
      {TestKind::kProctor, "Proctor", "List Proctor FIles"},
      {TestKind::kSieve, "Sieve", "List Sieve FIles"},
  };
  for (const auto& c : cases) {
    QToolButton* button = page.kind_button(c.kind);
    EXPECT_EQ(button->text(), c.caption);
    EXPECT_EQ(button->toolTip(), c.tool_tip);
    EXPECT_FALSE(button->icon().isNull()) << c.caption;
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  }
}

// right() of a QRect is the last pixel column, so right() + 1 + 12 is the right edge plus a 12
// pixel margin. The first check runs before show(), so SetLetterhead places the logo by itself;
// the second shows that a later resize moves it.
TEST(HomePageTest, LogoSitsAtTheTopRightOnlyWhenFound) {
  HomePage page;
  page.resize(1000, 600);
  page.SetLetterhead(QString::fromStdString(
      (testing::ExampleWorkspacePath() / "images" / "quarnix1.bmp").string()));
  EXPECT_FALSE(page.logo()->isHidden());
  EXPECT_EQ(page.logo()->size(), QSize(480, 180));
  EXPECT_EQ(page.logo()->geometry().right() + 1 + 12, 1000);
  page.resize(1200, 600);
  page.show();
  QApplication::processEvents();
  EXPECT_EQ(page.logo()->geometry().right() + 1 + 12, 1200);

  // A path that cannot be loaded hides the logo.
  page.SetLetterhead(QStringLiteral("/no/such/picture.bmp"));
  EXPECT_TRUE(page.logo()->isHidden());
}

using HomeInWindowTest = testing::MainWindowTest;

// FakeDialogs::Choose answers the queued Open dialog with the sample file and filter entry 6; the
// Sieve button preselects that entry, and loading switches to Headings.
TEST_F(HomeInWindowTest, KindButtonListsThatKindsFilesAndOpensTheChoice) {
  Create();
  EXPECT_FALSE(window().home_page()->logo()->isHidden());  // the workspace has a letterhead
  const std::string sample = CopySample("b.siv");
  dialogs_.open_answers.push_back(testing::FakeDialogs::Choose(sample, 6));
  window().home_page()->kind_button(TestKind::kSieve)->click();
  ASSERT_EQ(dialogs_.open_requests.size(), 1u);
  EXPECT_EQ(dialogs_.open_requests[0].selected_filter, 6);
  EXPECT_EQ(dialogs_.open_requests[0].filters[6], "Sieve Files (*.siv)");
  EXPECT_EQ(document().kind(), TestKind::kSieve);
  EXPECT_EQ(document().file_name(), sample);
  EXPECT_EQ(window().current_view(), MainWindow::View::kHeadings);

  // The entry stays for the next Open.
  dialogs_.open_answers.push_back(std::nullopt);
  window().Open1Click();
  EXPECT_EQ(dialogs_.open_requests.back().selected_filter, 6);
}

// A cancelled list leaves the document without a kind, stays on Home and keeps the bare title,
// while the Proctor button still preselected entry 8.
TEST_F(HomeInWindowTest, CancelledListLeavesDocumentAndView) {
  Create();
  dialogs_.open_answers.push_back(std::nullopt);
  window().home_page()->kind_button(TestKind::kProctor)->click();
  EXPECT_EQ(dialogs_.open_requests.back().selected_filter, 8);
  EXPECT_FALSE(document().kind().has_value());
  EXPECT_EQ(window().current_view(), MainWindow::View::kHome);
  EXPECT_EQ(window().windowTitle(), "Quarnix64");
}

}  // namespace
}  // namespace qx::ui

// The main menu's "Calculate": the Coring page's own command, offered in the
// menu bar only while Coring is the current kind, recomputing the result
// columns as the button below the grid does.
#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "session/session.h"
#include "support/cell_typing.h"
#include "support/fake_dialogs.h"
#include "support/workspace_copy.h"
#include "ui/coring/coring_data_page.h"
#include "ui/grid/grid_editor.h"
#include "ui/kind_pages.h"
#include "ui/main_window.h"

namespace qx::testing {
namespace {

using namespace qx::coring;

// Builds a main window with the kind pages from InstallPages and keeps the Coring data page;
// copy_, dialogs_ and session_ are declared before window_, so they exist when it is built from
// them.
class CoringMainMenuTest : public ::testing::Test {
 protected:
  CoringMainMenuTest() {
    ui::InstallPages(window_, session_, dialogs_);
    // qobject_cast returns nullptr when the page is not a CoringDataPage, which the first test
    // asserts against.
    page_ = qobject_cast<ui::CoringDataPage*>(window_.data_page(TestKind::kCoring));
    window_.show();
    // Lets the events queued by show() run before a test looks at the menu.
    QApplication::processEvents();
  }

  QAction* MenuCalculate() {
    for (QAction* action : window_.menuBar()->actions()) {
      // Only the menu bar's top-level actions are searched, by object name; nullptr comes back
      // when none has that name.
      if (action->objectName() == "Calculate1") return action;
    }
    return nullptr;
  }
  // An action counts as offered only when it is both visible and enabled; either one alone is not
  // enough.
  bool Offered(QAction* action) { return action->isVisible() && action->isEnabled(); }
  QTableView* view() { return page_->grid_editor()->view(); }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  WorkspaceCopy copy_;
  Session session_{copy_.folder()};
  FakeDialogs dialogs_;
  ui::MainWindow window_{session_, dialogs_};
  ui::CoringDataPage* page_ = nullptr;
};

TEST_F(CoringMainMenuTest, CalculateRecomputesTheResultsAfterATypedChange) {
  window_.KindMenuClick(TestKind::kCoring);
  window_.DataF61Click();
  ASSERT_NE(page_, nullptr);
  QAction* calculate = MenuCalculate();
  ASSERT_NE(calculate, nullptr);
  // The menu bar holds the page's own action, not a second one, so triggering it runs the page's
  // command.
  EXPECT_EQ(calculate, page_->calculate_action());
  ASSERT_TRUE(Offered(calculate));

  const std::vector<QString> typed = {"C1",     "Lane 1", "",       "",       "",    "1850.0",
                                      "1060.0", "25",     "1852.0", "1061.0", "2400"};
  for (std::size_t col = 0; col < typed.size(); ++col)
    ASSERT_TRUE(EnterCell(view(), 0, static_cast<int>(col), typed[col]));
  // Worked: Measured is 1850 / (1850 - 1060) x 1000 = 2341.8, shown as 2342, and Percent is 2342 /
  // 2400 = 97.6.
  calculate->trigger();
  EXPECT_EQ(CellText(view(), 0, kFactorCol), "0.99705");
  EXPECT_EQ(CellText(view(), 0, kMeasuredCol), "2342");
  EXPECT_EQ(CellText(view(), 0, kPercentCol), "97.6");

  // A typed change shows in the results only once the command runs.
  ASSERT_TRUE(EnterCell(view(), 0, kDryCol, "1860.0"));
  EXPECT_EQ(CellText(view(), 0, kMeasuredCol), "2342");
  calculate->trigger();
  EXPECT_EQ(CellText(view(), 0, kFactorCol), "0.99705");
  EXPECT_EQ(CellText(view(), 0, kAirVoidsCol), "-1.0");  // (1852 - 1860) / 791
  EXPECT_EQ(CellText(view(), 0, kMeasuredCol), "2325");  // 1860 / 800 x 1000
  // Corrected is Measured times the factor: 2325 x 0.99705 = 2318.1, shown as 2318; the 800 above
  // is 1860 - 1060.
  EXPECT_EQ(CellText(view(), 0, kCorrectedCol), "2318");
  // Percent is worked from Measured, not Corrected: 2325 / 2400 = 96.875, shown as 96.9, while
  // 2318 / 2400 would give 96.6.
  EXPECT_EQ(CellText(view(), 0, kPercentCol), "96.9");
  // Row 1 was never typed, so the command leaves its result cells empty.
  EXPECT_EQ(CellText(view(), 1, kFactorCol), "");
}

TEST_F(CoringMainMenuTest, OfferedOnlyWhileCoringIsTheCurrentKind) {
  QAction* calculate = MenuCalculate();
  ASSERT_NE(calculate, nullptr);
  // At startup no kind is current, so the command is hidden or disabled.
  EXPECT_FALSE(Offered(calculate));  // no kind yet

  window_.KindMenuClick(TestKind::kCoring);
  EXPECT_TRUE(Offered(calculate));
  window_.KindMenuClick(TestKind::kSieve);
  EXPECT_FALSE(Offered(calculate));

  // Opening a coring file makes Coring current again.
  ASSERT_TRUE(window_.QuickLoad(copy_.File("24-0311-4.cor")));
  EXPECT_TRUE(Offered(calculate));
}

}  // namespace
}  // namespace qx::testing

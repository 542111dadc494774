// The data pages in the main window: each is driven the same way, by the
// window (a replaced document closes its windows and shows it again) and by
// the Report page (its "Layout" button opens the kind's report options).
#include "ui/kind_pages.h"

#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include "sieve_workspace.h"
#include "support/fake_dialogs.h"
#include "ui/grid/grid_view.h"
#include "ui/main_window.h"
#include "ui/report/report_tool_bar.h"
#include "ui/sieve/sieve_data_page.h"
#include "ui/sieve/sieve_options_window.h"

namespace qx::testing {
namespace {

TEST(KindPagesTest, TheWindowAndTheReportDriveTheSievePage) {
  SieveWorkspace workspace;
  FakeDialogs dialogs;
  ui::MainWindow window(workspace.session(), dialogs);
  ui::InstallPages(window, workspace.session(), dialogs);
  auto* page = qobject_cast<ui::SieveDataPage*>(window.data_page(TestKind::kSieve));
  ASSERT_NE(page, nullptr);
  window.show();
  QApplication::processEvents();

  // "Layout" on the Report page opens the Sieve page's report options.
  window.ReportF71Click();
  auto* tool_bar = window.findChild<ui::ReportToolBar*>();
  ASSERT_NE(tool_bar, nullptr);
  ASSERT_TRUE(tool_bar->layout_button()->isEnabled());
  tool_bar->layout_button()->click();
  ASSERT_NE(page->options_window(), nullptr);
  EXPECT_TRUE(page->options_window()->isVisible());

  // File > New > Sieve replaces the document: the options window closes and
  // the page shows the empty grid.
  window.DataF61Click();
  ASSERT_TRUE(EnterCell(page->grid_view(), 0, 0, "25"));
  QTest::keyClick(page->grid_view(), Qt::Key_Down);
  ASSERT_EQ(page->grid_view()->model()->rowCount(), 2);
  dialogs.save_changes_answers = {ui::SaveChangesAnswer::kDiscard};
  window.KindMenuClick(TestKind::kSieve);
  EXPECT_FALSE(page->options_window()->isVisible());
  EXPECT_EQ(page->grid_view()->model()->rowCount(), 1);
  EXPECT_EQ(page->grid_view()->model()->index(0, 0).data().toString(), "");
}

}  // namespace
}  // namespace qx::testing

// The data pages in the main window: each is driven the same way, by the
// window (a replaced document closes its windows and shows it again) and by
// the Report page (its "Layout" button opens the kind's report options).
#include "ui/kind_pages.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include "sieve_workspace.h"
#include "support/cell_typing.h"
#include "support/fake_dialogs.h"
#include "support/kind_window.h"
#include "ui/grid/grid_view.h"
#include "ui/main_window.h"
#include "ui/report/report_tool_bar.h"
#include "ui/sieve/sieve_data_page.h"
#include "ui/sieve/sieve_options_window.h"

namespace qx::testing {
namespace {

TEST(KindPagesTest, TheWindowAndTheReportDriveTheSievePage) {
  KindWindow<ui::SieveDataPage, SieveWorkspace> shown;
  auto* page = shown.page();
  ASSERT_NE(page, nullptr);

  // "Layout" on the Report page opens the Sieve page's report options.
  shown.window().ReportF71Click();
  auto* tool_bar = shown.window().findChild<ui::ReportToolBar*>();
  ASSERT_NE(tool_bar, nullptr);
  ASSERT_TRUE(tool_bar->layout_button()->isEnabled());
  tool_bar->layout_button()->click();
  ASSERT_NE(page->options_window(), nullptr);
  EXPECT_TRUE(page->options_window()->isVisible());

  // File > New > Sieve replaces the document: the options window closes and
  // the page shows the empty grid.
  shown.window().DataF61Click();
  ASSERT_TRUE(EnterCell(page->grid_view(), 0, 0, "25"));
  QTest::keyClick(page->grid_view(), Qt::Key_Down);
  ASSERT_EQ(page->grid_view()->model()->rowCount(), 2);
  shown.dialogs().save_changes_answers = {ui::SaveChangesAnswer::kDiscard};
  shown.window().KindMenuClick(TestKind::kSieve);
  EXPECT_FALSE(page->options_window()->isVisible());
  EXPECT_EQ(page->grid_view()->model()->rowCount(), 1);
  EXPECT_EQ(page->grid_view()->model()->index(0, 0).data().toString(), "");
}

}  // namespace
}  // namespace qx::testing

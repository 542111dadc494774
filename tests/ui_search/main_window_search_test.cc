// The search window from the main window: File > Search and the "Search"
// button show it on the workspace folder, and a double click opens the file.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "search/search_kinds.h"
#include "ui/button_bar.h"
#include "ui/search/search_list_model.h"
#include "ui/search/search_window.h"
#include "ui/ui_test_support.h"

namespace qx::testing {
namespace {

using MainWindowSearchTest = MainWindowTest;

TEST_F(MainWindowSearchTest, FileSearchAndTheSearchButtonShowTheWindowOnTheWorkspace) {
  ui::MainWindow& window = Create();
  EXPECT_EQ(window.menus().search->text(), "Searc&h");
  window.menus().search->trigger();
  ui::SearchWindow* search = window.search_window();
  ASSERT_TRUE(search->isVisible());
  search->kinds()->item(*search::SearchKindIndex("Sieve"))->setCheckState(Qt::Checked);
  ASSERT_TRUE(search->WaitForRebuild());
  ASSERT_EQ(search->model()->rows().size(), 2u);
  EXPECT_EQ(search->model()->rows()[0].FileName(), "24-0117-12.siv");

  search->hide();
  QTest::mouseClick(window.button_bar()->search_button(), Qt::LeftButton);
  EXPECT_TRUE(search->isVisible());
  ASSERT_TRUE(search->WaitForRebuild());

  search->OpenRow(1);
  EXPECT_EQ(std::filesystem::path(document().file_name()).filename(), "24-0203-5.siv");
  search->hide();
}

}  // namespace
}  // namespace qx::testing

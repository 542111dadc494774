// The search window driven as a user does: rebuild, sort, untick, open,
// delete, font size, column menu and its settings.
#include "ui/search/search_window.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "search/search_fixture.h"
#include "support/fake_dialogs.h"
#include "ui/search/search_list_model.h"

namespace qx::ui {
namespace {

using search::testing::RecordFile;
using search::testing::TempFolder;
using search::testing::TextFile;

// Each test gets a fresh folder with two .siv and two .atb files, fake dialogs, and hooks that
// record every file the window asks to open.
class SearchWindowTest : public ::testing::Test {
 protected:
  SearchWindowTest() {
    // The files' modification days run one day apart in name order. The values 10, 9, 100 and 2
    // end up in the report column, where text order and numeric order differ. Only 13-004 has a
    // job number outside "12".
    folder_.Write("12-001.siv", RecordFile("12-001", 10, "", 0, "Acme", "Road"), {2024, 5, 9});
    folder_.Write("12-002.siv", RecordFile("12-002", 9, "", 0, "Beta", "Dam"), {2024, 5, 10});
    folder_.Write("12-003.atb", TextFile("12-003", "100", "15-Feb-11", "", "Pier"), {2024, 5, 11});
    folder_.Write("13-004.atb", TextFile("13-004", "2", "", "Delta", "Quay"), {2024, 5, 12});
  }

  std::unique_ptr<SearchWindow> Make(const std::string& settings_file = "") {
    SearchWindowHooks hooks;
    // Records the path and makes it the current file, so current_file reports it back. The
    // double-click test relies on this.
    hooks.open_file = [this](const std::string& path) {
      opened_.push_back(path);
      current_ = path;
      return true;
    };
    hooks.current_file = [this] { return current_; };
    auto window =
        std::make_unique<SearchWindow>(dialogs_, std::move(hooks), settings_file, folder_.folder());
    return window;
  }

  // Shows the window with every kind ticked and the list built.
  std::unique_ptr<SearchWindow> Shown() {
    // Ticks every kind, then shows the window, which starts the rebuild. EXPECT rather than ASSERT
    // lets a timed-out rebuild fail the test yet still return the window.
    auto window = Make();
    window->file_types()->setChecked(true);
    for (int kind = 0; kind < search::kSearchKindCount; ++kind)
      window->kinds()->item(kind)->setCheckState(Qt::Checked);
    window->show();
    EXPECT_TRUE(window->WaitForRebuild());
    return window;
  }

  static std::vector<std::string> Column(const SearchWindow& window, int column) {
    std::vector<std::string> cells;
    // Reads the cells in the model's current order, so it reflects any sort.
    for (const search::SearchRow& row : window.model()->rows())
      cells.push_back(row.cells[column]);
    return cells;
  }

  static void ClickTitle(SearchWindow& window, int column) {
    QHeaderView* header = window.list()->horizontalHeader();
    // Clicks 5 pixels inside the section's left edge, at mid-height, on the header viewport, the
    // same path a user's click takes to sort.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }

  static void DoubleClickRow(SearchWindow& window, int row) {
    const QRect rect = window.list()->visualRect(window.model()->index(row, 0));
    QTest::mouseDClick(window.list()->viewport(), Qt::LeftButton, {}, rect.center());
  }

  // Pins the locale so that date text and numbers have a fixed format. As the first member, it is
  // in force before the folder and dialogs exist, and it is destroyed last.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  TempFolder folder_;
  testing::FakeDialogs dialogs_;
  std::vector<std::string> opened_;
  std::string current_;
};

TEST_F(SearchWindowTest, ShowingRebuildsOffTheWindowThreadAndListsTheHeaders) {
  auto window = Shown();
  EXPECT_EQ(window->windowTitle(), "Quarnix Search");
  // By default, .atb files come before .siv files, in name order within each. The empty client is
  // 12-003.atb's.
  EXPECT_EQ(Column(*window, search::kFileNameColumn),
            (std::vector<std::string>{"12-003.atb", "13-004.atb", "12-001.siv", "12-002.siv"}));
  EXPECT_EQ(Column(*window, search::kClientColumn),
            (std::vector<std::string>{"", "Delta", "Acme", "Beta"}));
  EXPECT_FALSE(window->busy());
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(SearchWindowTest, ReportTitleSortsNumericallyUpThenDownAndAnotherTitleStartsUp) {
  auto window = Shown();
  // The report column sorts by number, where text order would put "100" before "2". A second click
  // on the same title reverses the order, and a click on another title starts ascending.
  ClickTitle(*window, search::kReportColumn);
  EXPECT_EQ(Column(*window, search::kReportColumn),
            (std::vector<std::string>{"2", "9", "10", "100"}));
  ClickTitle(*window, search::kReportColumn);
  EXPECT_EQ(Column(*window, search::kReportColumn),
            (std::vector<std::string>{"100", "10", "9", "2"}));
  ClickTitle(*window, search::kJobNumberColumn);
  EXPECT_EQ(window->model()->sort_state().order, search::SortOrder::kAscending);
  EXPECT_EQ(Column(*window, search::kJobNumberColumn),
            (std::vector<std::string>{"12-001", "12-002", "12-003", "13-004"}));
}

TEST_F(SearchWindowTest, UntickingSieveRemovesTheSieveRowsOnly) {
  auto window = Shown();
  window->kinds()->item(*search::SearchKindIndex("Sieve"))->setCheckState(Qt::Unchecked);
  // The list is read straight after unticking, with no WaitForRebuild, so the sieve rows must be
  // gone at once.
  EXPECT_EQ(Column(*window, search::kFileNameColumn),
            (std::vector<std::string>{"12-003.atb", "13-004.atb"}));
}

TEST_F(SearchWindowTest, AJobNumberAndAMinFileDateNarrowTheList) {
  auto window = Shown();
  window->job_number()->setText("12");
  // Return in the job-number box starts a rebuild. "12" keeps the 12-* files and drops 13-004.atb.
  QTest::keyClick(window->job_number(), Qt::Key_Return);
  ASSERT_TRUE(window->WaitForRebuild());
  EXPECT_EQ(Column(*window, search::kFileNameColumn),
            (std::vector<std::string>{"12-003.atb", "12-001.siv", "12-002.siv"}));
  // The fake picker answers the PickDate button with this day, which is 12-002.siv's modification
  // day. So 12-001.siv, a day older, drops out.
  dialogs_.picked_dates.push_back(Date{2024, 5, 10});
  QTest::mouseClick(window->findChild<QPushButton*>("PickDate"), Qt::LeftButton);
  ASSERT_TRUE(window->WaitForRebuild());
  EXPECT_EQ(window->file_date()->text(), "10-May-24");
  // Modified on the day itself: listed; the day before: not.
  EXPECT_EQ(Column(*window, search::kFileNameColumn),
            (std::vector<std::string>{"12-003.atb", "12-002.siv"}));
}

TEST_F(SearchWindowTest, AJobNumberWithAPathSeparatorIsRefusedWithAMessage) {
  auto window = Shown();
  window->job_number()->setText("../12");
  QTest::keyClick(window->job_number(), Qt::Key_Return);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_NE(dialogs_.errors[0].find("Job Number"), std::string::npos);
  // A refused job number gives one error naming the field and leaves the list empty.
  EXPECT_EQ(window->model()->rows().size(), 0u);
}

TEST_F(SearchWindowTest, DoubleClickingTheOpenFileAgainDoesNothingUntilTheMainWindowMovesOn) {
  auto window = Shown();
  // Row 2 is 12-001.siv in the default order. The second double-click finds it already current and
  // opens nothing.
  DoubleClickRow(*window, 2);
  DoubleClickRow(*window, 2);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(std::filesystem::path(opened_[0]).filename(), "12-001.siv");
  current_.clear();  // File > New in the main window
  window->list()->setCurrentIndex(window->model()->index(2, 0));
  // Return on the row opens it the same way a double-click does, once the main window holds
  // another file.
  QTest::keyClick(window->list(), Qt::Key_Return);
  EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(SearchWindowTest, DeleteAsksFirstAndRemovesTheFileAndItsRow) {
  auto window = Shown();
  window->list()->setCurrentIndex(window->model()->index(3, 0));
  // Answers are used in order: the first "no" keeps 12-002.siv (row 3), and the second "yes"
  // deletes it and drops its row.
  dialogs_.yes_no_answers = {false, true};
  QTest::keyClick(window->list(), Qt::Key_Delete);
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "12-002.siv"));
  QTest::keyClick(window->list(), Qt::Key_Delete);
  ASSERT_EQ(dialogs_.yes_no_questions.size(), 2u);
  EXPECT_EQ(dialogs_.yes_no_questions[1], "Are you sure you want to delete this file? 12-002.siv");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "12-002.siv"));
  EXPECT_EQ(window->model()->rows().size(), 3u);
}

TEST_F(SearchWindowTest, UnreadableFilesGiveOneMessageAtTheEnd) {
  search::testing::MakeUnreadable(folder_.path() / "12-001.siv");
  search::testing::MakeUnreadable(folder_.path() / "13-004.atb");
  auto window = Shown();
  // Two unreadable files still give a single error, which names 13-004.atb. All four files remain
  // listed.
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_NE(dialogs_.errors[0].find("error loading file type "), std::string::npos);
  EXPECT_NE(dialogs_.errors[0].find("13-004.atb"), std::string::npos);
  EXPECT_EQ(window->model()->rows().size(), 4u);
}

TEST_F(SearchWindowTest, ANewRebuildCancelsTheRunningOne) {
  auto window = Shown();
  // Two Rebuild calls in a row end with one list of four rows, not a doubled one.
  window->Rebuild();
  window->Rebuild();
  ASSERT_TRUE(window->WaitForRebuild());
  EXPECT_EQ(window->model()->rows().size(), 4u);
  window->Rebuild();
  // Closing during a rebuild leaves the window hidden and no longer busy.
  QTest::mouseClick(window->close_button(), Qt::LeftButton);
  EXPECT_FALSE(window->busy());
  EXPECT_FALSE(window->isVisible());
}

TEST_F(SearchWindowTest, FontSizeColumnMenuAndSettingsSurviveHidingAndANewWindow) {
  const std::string settings = (folder_.path() / "QuarnixLocal.ini").string();
  {
    // The first window lives in this block: it is hidden and destroyed before `again` reads the
    // same settings file.
    auto window = Make(settings);
    window->kinds()->item(*search::SearchKindIndex("Proctor"))->setCheckState(Qt::Checked);
    window->show();
    ASSERT_TRUE(window->WaitForRebuild());
    window->FontLarger();
    window->FontLarger();
    EXPECT_EQ(window->font_size(), 10);
    // Two steps give font size 10, so each step is 1. Column 0 is then 121 wide.
    EXPECT_EQ(window->list()->columnWidth(0), 121);
    window->column_menu()->actions()[search::kClientColumn]->trigger();
    EXPECT_TRUE(window->list()->isColumnHidden(search::kClientColumn));
    EXPECT_FALSE(window->column_menu()->actions()[search::kClientColumn]->isChecked());
    window->FontSmaller();
    // Changing the font size keeps a hidden column hidden.
    EXPECT_TRUE(window->list()->isColumnHidden(search::kClientColumn));
    window->job_number()->setText("13");
    window->hide();
  }
  auto again = Make(settings);
  // The new window reads back font 9, the hidden client column, the job number and the ticked
  // kinds.
  EXPECT_EQ(again->font_size(), 9);
  EXPECT_TRUE(again->list()->isColumnHidden(search::kClientColumn));
  EXPECT_EQ(again->job_number()->text(), "13");
  EXPECT_EQ(again->kinds()->item(*search::SearchKindIndex("Proctor"))->checkState(), Qt::Checked);
  EXPECT_EQ(again->kinds()->item(*search::SearchKindIndex("Sieve"))->checkState(), Qt::Unchecked);
  // Showing it again: the column comes back at the default width.
  again->column_menu()->actions()[search::kClientColumn]->trigger();
  EXPECT_EQ(again->list()->columnWidth(search::kClientColumn), search::kDefaultColumnWidth);
}

}  // namespace
}  // namespace qx::ui

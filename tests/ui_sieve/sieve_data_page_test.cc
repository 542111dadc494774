// The Sieve data page: typing recomputes the grid, the grey column follows
// the calculate mode, the row buttons and the Down key, the mass check, the
// diameters, the boxes and the options window's "+" button.
#include "ui/sieve/sieve_data_page.h"

#include <QApplication>
#include <QBrush>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "sieve_workspace.h"
#include "support/cell_typing.h"
#include "support/data_page_test.h"
#include "support/fake_dialogs.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"
#include "ui/sieve/sieve_options_window.h"

namespace qx::testing {
namespace {

using Rows = std::vector<std::pair<QString, QString>>;  // Sieve Size, Mass Retained

// One portion: 25, 19, 12.5, 4.75 mm and the pan, 1000 in all.
const Rows kSinglePortion = {
    {"25", "0"}, {"19", "120"}, {"12.5", "300"}, {"4.75", "500"}, {"", "80"}};

class SieveDataPageTest : public DataPageTest<ui::SieveDataPage, SieveWorkspace> {
 protected:
  SieveDataPageTest() : DataPageTest({1000, 600}) {}

  sieve::SievePage& sieve() { return page_.sieve_page(); }
  const Grid& grid() { return sieve().data().grid; }
  QTableView* view() { return page_.grid_view(); }

  // Types the rows as a user would, adding rows with Down on the last row.
  void EnterRows(const Rows& rows) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      while (view()->model()->rowCount() <= i) {
        view()->setCurrentIndex(view()->model()->index(view()->model()->rowCount() - 1, 0));
        QTest::keyClick(view(), Qt::Key_Down);
      }
      if (!rows[i].first.isEmpty()) {
        ASSERT_TRUE(EnterCell(view(), i, 0, rows[i].first));
      }
      if (!rows[i].second.isEmpty()) {
        ASSERT_TRUE(EnterCell(view(), i, 1, rows[i].second));
      }
    }
  }

  std::vector<std::string> PassingColumn() {
    std::vector<std::string> passing;
    for (int row = 1; row < grid().RowCount(); ++row)
      passing.push_back(grid().Cell(2, row));
    return passing;
  }
};

TEST_F(SieveDataPageTest, TypingMassesRecomputesPercentPassing) {
  EXPECT_FALSE(document().modified());
  EnterRows(kSinglePortion);
  // The workspace's options show percentages with two decimals.
  EXPECT_EQ(PassingColumn(), (std::vector<std::string>{"100.00", "88.00", "58.00", "8.00", ""}));
  EXPECT_EQ(CellText(view(), 2, 2), "58.00");
  EXPECT_TRUE(document().modified());
}

TEST_F(SieveDataPageTest, PercentPassingFollowsEveryKeyWhileTheCellIsStillOpen) {
  EnterRows(kSinglePortion);
  QLineEdit* editor = TypeIntoCell(view(), 1, 1, "12");
  ASSERT_NE(editor, nullptr);
  // 880 of 892 pass the 19 mm sieve once its mass reads 12.
  EXPECT_EQ(grid().Cell(1, 2), "12");
  EXPECT_EQ(CellText(view(), 1, 2), "98.65");
  EXPECT_EQ(editor->text(), "12");
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_EQ(CellText(view(), 1, 2), "99.89");  // 880 of 881
}

TEST_F(SieveDataPageTest, GreyColumnFollowsTheCalculateMode) {
  struct Case {
    bool calculate;
    int grey_column;
    int editable_column;
  };
  for (const Case& c : {Case{true, 2, 1}, Case{false, 1, 2}}) {
    SCOPED_TRACE(c.calculate);
    workspace_.session().configuration().sieve_grid_modes.calculate = c.calculate;
    sieve().ReloadOptions();
    page_.Refresh();
    const QModelIndex grey = view()->model()->index(0, c.grey_column);
    EXPECT_FALSE(grey.flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grey.data(Qt::BackgroundRole).isValid());
    view()->edit(grey);
    EXPECT_EQ(view()->indexWidget(grey), nullptr);
    EXPECT_TRUE(view()->model()->index(0, c.editable_column).flags() & Qt::ItemIsEditable);
    for (int column : {0, 3, 4}) {
      EXPECT_TRUE(view()->model()->index(0, column).flags() & Qt::ItemIsEditable) << column;
    }
  }
}

TEST_F(SieveDataPageTest, WithCalculateOffTheCursorJumpsOverMassRetained) {
  workspace_.session().configuration().sieve_grid_modes.calculate = false;
  sieve().ReloadOptions();
  page_.Refresh();
  view()->setCurrentIndex(view()->model()->index(0, 0));
  QTest::keyClick(view(), Qt::Key_Right);
  EXPECT_EQ(view()->currentIndex().column(), 2);
  QTest::keyClick(view(), Qt::Key_Right);
  EXPECT_EQ(view()->currentIndex().column(), 3);
  QTest::keyClick(view(), Qt::Key_Left);
  QTest::keyClick(view(), Qt::Key_Left);
  EXPECT_EQ(view()->currentIndex().column(), 0);
  // Typed percentages stay as typed: nothing is computed.
  ASSERT_TRUE(EnterCell(view(), 0, 0, "25"));
  ASSERT_TRUE(EnterCell(view(), 0, 2, "97"));
  EXPECT_EQ(grid().Cell(2, 1), "97");
}

TEST_F(SieveDataPageTest, InsertRowAddsAnEmptyRowAboveTheCurrentRow) {
  EnterRows(kSinglePortion);
  view()->setCurrentIndex(view()->model()->index(2, 1));  // the 12.5 mm row
  page_.insert_row_button()->click();
  ASSERT_EQ(grid().RowCount(), 7);
  EXPECT_EQ(grid().Row(3), (std::vector<std::string>(5, "")));
  EXPECT_EQ(grid().Cell(0, 4), "12.5");
  EXPECT_EQ(view()->model()->rowCount(), 6);
  EXPECT_EQ(view()->currentIndex().row(), 2);
  // The blank row ends what passes the 19 mm sieve.
  EXPECT_EQ(grid().Cell(2, 2), "0.00");
}

TEST_F(SieveDataPageTest, DeleteRowRemovesTheCurrentRowAndClearsTheLastOne) {
  EnterRows(kSinglePortion);
  view()->setCurrentIndex(view()->model()->index(0, 0));
  page_.delete_row_button()->click();
  ASSERT_EQ(grid().RowCount(), 5);
  EXPECT_EQ(grid().Cell(0, 1), "19");
  // Without the 25 mm row the total is unchanged (its mass was 0).
  EXPECT_EQ(grid().Cell(2, 1), "88.00");
  for (int i = 0; i < 3; ++i)
    page_.delete_row_button()->click();
  ASSERT_EQ(grid().RowCount(), 2);
  EXPECT_EQ(grid().Cell(1, 1), "80");
  page_.delete_row_button()->click();
  EXPECT_EQ(grid().RowCount(), 2);
  EXPECT_EQ(grid().Row(1), (std::vector<std::string>(5, "")));
  EXPECT_EQ(view()->model()->rowCount(), 1);
}

TEST_F(SieveDataPageTest, DownOnTheLastRowAppendsARowAndMovesToColumnZero) {
  EnterRows({{"25", "0"}, {"19", "120"}});
  view()->setCurrentIndex(view()->model()->index(0, 3));
  QTest::keyClick(view(), Qt::Key_Down);  // not the last row: just moves
  EXPECT_EQ(grid().RowCount(), 3);
  EXPECT_EQ(view()->currentIndex(), view()->model()->index(1, 3));
  QTest::keyClick(view(), Qt::Key_Down);
  EXPECT_EQ(grid().RowCount(), 4);
  EXPECT_EQ(view()->model()->rowCount(), 3);
  EXPECT_EQ(view()->currentIndex(), view()->model()->index(2, 0));
}

// A technician types a row and presses Down while the cell is still open: the
// typed mass is kept, and the keyboard stays in the grid at the new row's
// first cell, so the next sieve is typed straight on and Tab moves along the
// row instead of onto the page's buttons.
TEST_F(SieveDataPageTest, DownWhileTypingInTheLastRowGoesOnInTheNewRow) {
  page_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page_));
  ASSERT_TRUE(EnterCell(view(), 0, 0, "25"));
  QLineEdit* editor = TypeIntoCell(view(), 0, 1, "120");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->hasFocus());
  QTest::keyClick(editor, Qt::Key_Down);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(grid().Cell(1, 1), "120");
  ASSERT_EQ(grid().RowCount(), 3);
  EXPECT_EQ(view()->model()->rowCount(), 2);
  EXPECT_EQ(view()->currentIndex(), view()->model()->index(1, 0));
  EXPECT_TRUE(view()->hasFocus());
  EXPECT_EQ(view()->indexWidget(view()->model()->index(0, 1)), nullptr);  // editor closed

  // Typing goes on where the cursor is: size, Tab, mass, Down, and again.
  // Each key goes to the widget that has the keyboard then, as a user's do.
  const auto type = [](const QString& keys) {
    for (const QChar key : keys)
      QTest::keyClicks(QApplication::focusWidget(), QString(key));
  };
  const auto press = [](Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    // Enter closes the editor through a queued call.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  type("19");
  press(Qt::Key_Tab);
  type("300");
  press(Qt::Key_Down);
  type("4.75");
  press(Qt::Key_Tab);
  type("580");
  press(Qt::Key_Return);
  ASSERT_EQ(grid().RowCount(), 4);
  EXPECT_EQ(grid().Row(2), (std::vector<std::string>{"19", "300", "58.00", "", ""}));
  EXPECT_EQ(grid().Row(3), (std::vector<std::string>{"4.75", "580", "0.00", "", ""}));
  EXPECT_TRUE(view()->hasFocus());
  EXPECT_TRUE(document().modified());
}

// "4o2.1" typed as a mass does not read as a number: the calculations take
// the cell as empty, so the grid marks it while it is typed, not only when
// the file is saved.
TEST_F(SieveDataPageTest, ACellThatIsNotANumberIsMarkedAsItIsTyped) {
  EnterRows(kSinglePortion);
  QLineEdit* editor = TypeIntoCell(view(), 2, 1, "4o2.1");
  ASSERT_NE(editor, nullptr);
  const QModelIndex cell = view()->model()->index(2, 1);
  const QString tip = "\"4o2.1\" is not a number; it counts as an empty cell.";
  EXPECT_EQ(editor->palette().color(QPalette::Base), ui::GridTableModel::NotANumberColor());
  EXPECT_EQ(editor->toolTip(), tip);
  // Counted as empty: 580 of 700 pass the 19 mm sieve.
  EXPECT_EQ(CellText(view(), 1, 2), "82.86");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QBrush>().color(),
            ui::GridTableModel::NotANumberColor());
  EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), tip);

  // A size such as "#4" is marked too; a number clears the mark.
  ASSERT_TRUE(EnterCell(view(), 3, 0, "#4"));
  EXPECT_EQ(view()->model()->index(3, 0).data(Qt::ToolTipRole).toString(),
            "\"#4\" is not a number; it counts as an empty cell.");
  editor = TypeIntoCell(view(), 2, 1, "402.1");
  ASSERT_NE(editor, nullptr);
  EXPECT_NE(editor->palette().color(QPalette::Base), ui::GridTableModel::NotANumberColor());
  EXPECT_TRUE(editor->toolTip().isEmpty());
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(cell.data(Qt::BackgroundRole).isValid());
}

TEST_F(SieveDataPageTest, CheckTwiceAddsTheSiltRowOnceAndShowsTheMessage) {
  EnterRows(kSinglePortion);
  QTest::keyClicks(page_.dirty_dry_edit(), "1100");
  QTest::keyClicks(page_.clean_dry_edit(), "1000");
  page_.check_button()->click();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  const std::string& first = dialogs_.messages[0];
  EXPECT_EQ(first.find('\r'), std::string::npos);
  EXPECT_NE(first.find("Total of mass retained is 1100.00\n\nSilt value added"), std::string::npos)
      << first;
  ASSERT_EQ(grid().RowCount(), 7);
  EXPECT_EQ(grid().Cell(1, 6), "100.00");
  EXPECT_EQ(CellText(view(), 5, 1), "100.00");
  // The silt is part of the portion now.
  EXPECT_EQ(grid().Cell(2, 2), "89.09");

  page_.check_button()->click();
  ASSERT_EQ(dialogs_.messages.size(), 2u);
  EXPECT_EQ(grid().RowCount(), 7);
  EXPECT_NE(dialogs_.messages[1].find("Silt entered seems to be 100.00"), std::string::npos)
      << dialogs_.messages[1];
}

TEST_F(SieveDataPageTest, ComputeFillsTheBoxesAndLeavesUndefinedOnesEmpty) {
  EnterRows(kSinglePortion);
  page_.compute_button()->click();
  // 10 % lies between 4.75 mm (8 %) and 12.5 mm (58 %).
  EXPECT_NEAR(page_.diameter_edit(0)->text().toDouble(), 4.75 + 7.75 * 2 / 50, 1e-9);
  EXPECT_NEAR(page_.diameter_edit(1)->text().toDouble(), 4.75 + 7.75 * 22 / 50, 1e-9);
  EXPECT_NEAR(page_.diameter_edit(2)->text().toDouble(), 12.5 + 6.5 * 2 / 30, 1e-9);
  for (int i = 3; i < 5; ++i)
    EXPECT_FALSE(page_.diameter_edit(i)->text().isEmpty()) << i;
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(page_.diameter_edit(i)->isReadOnly()) << i;

  // Every percentage above 10: D10 = 0, so Cu and Cc have no value.
  view()->setCurrentIndex(view()->model()->index(2, 0));
  for (int i = 0; i < 2; ++i)
    page_.delete_row_button()->click();
  ASSERT_EQ(PassingColumn(), (std::vector<std::string>{"100.00", "40.00", ""}));
  page_.compute_button()->click();
  EXPECT_EQ(page_.diameter_edit(0)->text(), "0");
  EXPECT_EQ(page_.diameter_edit(3)->text(), "");
  EXPECT_EQ(page_.diameter_edit(4)->text(), "");
}

TEST_F(SieveDataPageTest, ComputeNamesASizeThatDoesNotReadAndLeavesItsDiameterEmpty) {
  EnterRows({{"25", "0"}, {"19", "120"}, {"12.5", "300"}, {"#4", "500"}, {"", "80"}});
  page_.compute_button()->click();
  // 10 % lies between 12.5 mm and the size that does not read.
  EXPECT_EQ(page_.diameter_edit(0)->text(), "");
  EXPECT_EQ(page_.diameter_edit(3)->text(), "");
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_NE(dialogs_.messages[0].find("\"#4\""), std::string::npos) << dialogs_.messages[0];
}

TEST_F(SieveDataPageTest, BoxesWriteThroughAndCalculateFillsTheFmBox) {
  QTest::keyClicks(page_.dirty_dry_edit(), "3465.2");
  QTest::keyClicks(page_.clean_dry_edit(), "3300");
  QTest::keyClicks(page_.fm_edit(), "2.5");
  EXPECT_EQ(sieve().data().dirty_dry, "3465.2");
  EXPECT_EQ(sieve().data().clean_dry, "3300");
  EXPECT_EQ(sieve().data().fm, "2.5");
  EXPECT_TRUE(document().modified());

  // The workspace's FM sieves (37.5 ... 0.15) are not all in the grid.
  EnterRows(kSinglePortion);
  page_.calculate_button()->click();
  EXPECT_EQ(page_.fm_edit()->text(), "N/A");
  EXPECT_EQ(sieve().data().fm, "N/A");
}

TEST_F(SieveDataPageTest, RefreshShowsAnOpenedFile) {
  const auto opened = document().Open(workspace_.copy().File("24-0203-5.siv"));
  ASSERT_EQ(opened.result, OpenOutcome::Result::kOpened) << opened.message;
  page_.Refresh();
  ASSERT_GT(grid().RowCount(), 2);
  EXPECT_EQ(view()->model()->rowCount(), grid().RowCount() - 1);
  EXPECT_EQ(CellText(view(), 0, 0), QString::fromStdString(grid().Cell(0, 1)));
  EXPECT_EQ(page_.dirty_dry_edit()->text(), QString::fromStdString(sieve().data().dirty_dry));
  EXPECT_EQ(page_.fm_edit()->text(), QString::fromStdString(sieve().data().fm));
}

TEST_F(SieveDataPageTest, ColumnsFitTheGridOnlyWhileItIsNarrow) {
  struct Case {
    int width, columns, expected;
  };
  // round(width / columns) - 3, halves to the even neighbour.
  for (const Case& c :
       {Case{500, 5, 97}, Case{583, 5, 114}, Case{590, 4, 145}, Case{586, 4, 143}}) {
    EXPECT_EQ(ui::GridView::FittedColumnWidth(c.width, c.columns, 3), c.expected) << c.width;
  }
  QHeaderView* header = view()->horizontalHeader();
  const auto set_width = [this](int width) {
    view()->setFixedWidth(width);
    QCoreApplication::processEvents();
  };
  // Columns wide enough for every title: the header row holds one line.
  const int line = QFontMetrics(header->font()).height();
  for (int column = 0; column < 5; ++column)
    header->resizeSection(column, 300);
  QCoreApplication::processEvents();
  EXPECT_LT(header->height(), 2 * line);
  set_width(400);
  for (int column = 0; column < 5; ++column) {
    EXPECT_EQ(header->sectionSize(column), 77);
  }
  set_width(250);
  EXPECT_EQ(header->sectionSize(0), 47);
  // "Mass Retained" and the other titles wrap onto more lines.
  EXPECT_GE(header->height(), 2 * line);
  set_width(800);  // wide: the columns keep their widths
  EXPECT_EQ(header->sectionSize(0), 47);
}

TEST_F(SieveDataPageTest, PlusButtonOpensTheOptionsAndAnApplyRecomputesTheGrid) {
  EnterRows(kSinglePortion);
  EXPECT_EQ(page_.configure_button()->text(), "+");
  EXPECT_EQ(page_.configure_button()->toolTip(), "Configure");
  page_.configure_button()->click();
  ui::SieveOptionsWindow* window = page_.options_window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), "Sieve Reporting Options");
  EXPECT_EQ(window->section(), kSieveOptionsSection);

  QSignalSpy refresh(&page_, &ui::SieveDataPage::refreshViewsRequested);
  window->precision_spin(2)->setValue(1);
  window->apply_button()->click();
  EXPECT_EQ(refresh.count(), 1);
  EXPECT_EQ(sieve().options().percent_decimals, 1);
  EXPECT_EQ(CellText(view(), 1, 2), "88.0");
  EXPECT_EQ(workspace_.Settings().ReadInteger("SieveOptions.txt", "spinedit2", 0), 1);

  page_.CloseOptionsWindow();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace qx::testing

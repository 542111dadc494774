// The "Select a date" picker and the "Date" button, which writes the picked
// date into the field, memo or grid cell the user was in.
#include "ui/date_picker.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "kinds/sieve/sieve_page.h"
#include "ui/button_bar.h"
#include "ui/date_entry.h"
#include "ui/grid/grid_table_model.h"
#include "ui/headings_page.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

// The UK English locale and a fixed "today" of 15 February 2011 keep the picker's month names and
// start date the same on every run.
class DatePickerTest : public ::testing::Test {
 protected:
  DatePickerTest() : locale_(Locale::EnglishUnitedKingdom()) {
    SetTodayForTesting(Date{2011, 2, 15});
  }
  // Clears the fixed today so that later tests see the real date.
  ~DatePickerTest() override { SetTodayForTesting(std::nullopt); }
  ScopedLocale locale_;
};

TEST_F(DatePickerTest, WindowAndCalendarAsDesigned) {
  DatePickerDialog picker;
  EXPECT_EQ(picker.windowTitle(), "Select a date");
  EXPECT_EQ(picker.calendar()->firstDayOfWeek(), Qt::Sunday);
  EXPECT_TRUE(picker.month_box()->isReadOnly());
  EXPECT_EQ(picker.ok_button()->text(), "&OK");
  EXPECT_TRUE(picker.ok_button()->isDefault());
  EXPECT_EQ(picker.cancel_button()->text(), "&Cancel");
  // It opens on today.
  EXPECT_EQ(picker.PickedDate(), (Date{2011, 2, 15}));
  EXPECT_EQ(picker.month_box()->text(), "February");
  EXPECT_EQ(picker.year_box()->value(), 2011);
}

TEST_F(DatePickerTest, ArrowsStepTheMonthAcrossYearEnds) {
  DatePickerDialog picker;
  picker.SetDate(Date{2011, 12, 31});
  // Stepping up from December moves on to January of the next year, and the calendar follows.
  picker.up_arrow()->click();
  EXPECT_EQ(picker.month_box()->text(), "January");
  EXPECT_EQ(picker.year_box()->value(), 2012);
  EXPECT_EQ(picker.calendar()->monthShown(), 1);
  EXPECT_EQ(picker.PickedDate(), (Date{2012, 1, 31}));
  // 2012 is a leap year, so the day is clamped to 29.
  picker.up_arrow()->click();  // no 31 February: the last day instead
  EXPECT_EQ(picker.PickedDate(), (Date{2012, 2, 29}));
  // Two steps down go from February 2012 through January 2012 to December 2011.
  picker.down_arrow()->click();
  picker.down_arrow()->click();
  EXPECT_EQ(picker.month_box()->text(), "December");
  EXPECT_EQ(picker.year_box()->value(), 2011);
  // Changing the year box moves the calendar to that year as well.
  picker.year_box()->setValue(2015);
  EXPECT_EQ(picker.calendar()->yearShown(), 2015);
  EXPECT_EQ(picker.PickedDate().year, 2015);
}

TEST_F(DatePickerTest, SetFromTextTakesParsedDateOrToday) {
  DatePickerDialog picker;
  const struct {
    const char* text;
    Date date;
  } cases[] = {
      {"15-Mar-11", {2011, 3, 15}},   {"150211", {2011, 2, 15}},   {"", {2011, 2, 15}},
      {"31 FEB 2011", {2011, 2, 15}}, {"nonsense", {2011, 2, 15}},
  };
  for (const auto& c : cases) {
    picker.SetFromText(c.text);
    EXPECT_EQ(picker.PickedDate(), c.date) << c.text;
  }
}

TEST_F(DatePickerTest, DoubleClickOrOkAcceptsAndCancelRejects) {
  DatePickerDialog picker;
  picker.ok_button()->click();
  EXPECT_EQ(picker.result(), QDialog::Accepted);
  picker.cancel_button()->click();
  EXPECT_EQ(picker.result(), QDialog::Rejected);
  // The calendar's activated signal, sent on a double-click, accepts the dialog as OK does.
  emit picker.calendar()->activated(QDate(2011, 2, 3));
  EXPECT_EQ(picker.result(), QDialog::Accepted);
}

class DateButtonTest : public testing::MainWindowTest {
 protected:
  // Starting a sieve test puts its headings page in place, and every test here writes into that
  // page.
  void SetUp() override {
    Create();
    window().menus().kind_action(TestKind::kSieve)->trigger();
  }
  void Focus(QWidget* widget) {
    widget->setFocus();
    // Processing events lets the focus change reach the tracker before its target is checked.
    QApplication::processEvents();
    ASSERT_EQ(window().date_target_tracker()->target(), widget);
  }
  // Queues the date the picker will return, where nullopt stands for Cancel, then presses the Date
  // button.
  void ClickDate(std::optional<Date> picked) {
    dialogs_.picked_dates.push_back(picked);
    window().button_bar()->date_button()->click();
  }
  HeadingsPage& headings() { return *window().headings_page(); }
};

TEST_F(DateButtonTest, EditBoxTextIsReplaced) {
  QLineEdit* field = headings().field(kReportDateSlot);
  field->setText("old text");
  Focus(field);
  ClickDate(Date{2011, 3, 15});
  // "old text" is no date, so the picker starts on today.
  EXPECT_EQ(dialogs_.date_picker_starts, std::vector<Date>{(Date{2011, 2, 15})});
  EXPECT_EQ(field->text(), "15-Mar-11");
  EXPECT_EQ(document().headings().Text(kReportDateSlot), "15-Mar-11");
  // The written date goes into the document too, and the document is marked modified.
  EXPECT_TRUE(document().modified());
}

TEST_F(DateButtonTest, MemoGetsTheDateAtTheCaret) {
  QPlainTextEdit* memo = headings().memo(kRemarksSlot);
  memo->setPlainText("Sampled on  by the crew");
  QTextCursor caret = memo->textCursor();
  // "Sampled on " is 11 characters long, so position 11 sits between the two blanks. The date is
  // put there and the text around it is kept.
  caret.setPosition(11);
  memo->setTextCursor(caret);
  Focus(memo);
  ClickDate(Date{2011, 3, 15});
  EXPECT_EQ(memo->toPlainText(), "Sampled on 15-Mar-11 by the crew");
  EXPECT_EQ(document().headings().Text(kRemarksSlot), "Sampled on 15-Mar-11 by the crew");
}

TEST_F(DateButtonTest, CancelLeavesTheFieldAsItWas) {
  QLineEdit* field = headings().field(kReportDateSlot);
  field->setText("kept");
  Focus(field);
  // Cancel writes nothing, so the text is left as it was.
  ClickDate(std::nullopt);
  EXPECT_EQ(field->text(), "kept");
}

TEST_F(DateButtonTest, FieldThatCannotTakeTheFocusGetsNothing) {
  QLineEdit* field = headings().field(kReportDateSlot);
  Focus(field);
  // Home takes the headings page off screen, so the field the tracker holds can no longer take the
  // focus.
  window().Home1Click();  // the field is no longer on screen
  ClickDate(Date{2011, 3, 15});
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(document().headings().Text(kReportDateSlot), "");
}

TEST_F(DateButtonTest, GridCellIsReplaced) {
  // The view below edits the sieve page's own grid, so the written date shows up in that grid.
  Grid& grid = dynamic_cast<sieve::SievePage&>(document().page(TestKind::kSieve)).data().grid;
  grid.SetCell(0, 1, "old");
  // The page, view and layout are owned by Qt parents, so no delete is needed. SetDataPage hands
  // the page to the window.
  auto* page = new QWidget;
  auto* view = new QTableView(page);
  (new QVBoxLayout(page))->addWidget(view);
  int edits = 0;
  auto* model = new GridTableModel(
      &grid, {}, [&edits](int, int) { ++edits; }, view);
  view->setModel(model);
  window().SetDataPage(TestKind::kSieve, page);
  window().DataF61Click();
  // Model row 0 is grid row 1, the row under the title row.
  view->setCurrentIndex(model->index(0, 0));
  Focus(view);
  ClickDate(Date{2011, 3, 15});
  EXPECT_EQ(grid.Cell(0, 1), "15-Mar-11");
  // The edit callback runs once, with the write of the date.
  EXPECT_EQ(edits, 1);
}

// The widgets are children of the stack window, so they are freed with it.
TEST(DateTargetTest, OnlyEditBoxesMemosAndGridsAreTargets) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* memo = new QPlainTextEdit(&window);
  auto* view = new QTableView(&window);
  auto* button = new QPushButton(&window);
  auto* cell_editor = new QLineEdit(view->viewport());
  EXPECT_EQ(DateTargetTracker::DateTargetOf(edit), edit);
  EXPECT_EQ(DateTargetTracker::DateTargetOf(memo), memo);
  EXPECT_EQ(DateTargetTracker::DateTargetOf(view), view);
  // An editor inside a table view's viewport resolves to the view, so a cell being edited counts
  // as the grid.
  EXPECT_EQ(DateTargetTracker::DateTargetOf(cell_editor), view);
  EXPECT_EQ(DateTargetTracker::DateTargetOf(button), nullptr);
  // With no target, nothing is written and false is returned.
  EXPECT_FALSE(WriteDateInto(nullptr, QStringLiteral("x")));
}

}  // namespace
}  // namespace qx::ui

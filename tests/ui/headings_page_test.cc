// The Headings page: the five stacked columns, the font size buttons, and
// fields that write through to the document's headings.
#include "ui/headings_page.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "kinds/all_kinds.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

struct Column {
  QWidget* anchor;
  QPoint anchor_place;
  std::vector<QWidget*> items;
};

std::vector<Column> Columns(const HeadingsPage& page) {
  auto l = [&page](int slot) -> QWidget* { return page.label(slot); };
  auto f = [&page](int slot) -> QWidget* { return page.field(slot); };
  auto m = [&page](int slot) -> QWidget* { return page.memo(slot); };
  return {
      {l(1),
       {26, 16},
       {f(1), l(2), f(2), l(3), f(3), l(4), f(4), l(5), f(5), l(6), f(6), l(7), f(7)}},
      {l(9),
       {172, 18},
       {f(9), l(10), f(10), l(11), f(11), l(12), f(12), l(13), f(13), l(14), f(14)}},
      {page.cylinders_label(), {274, 18}, {page.cylinders_field()}},
      {l(17), {367, 17}, {m(17), l(18), m(18), l(21), m(21)}},
      {l(19), {589, 16}, {m(19), l(20), m(20), page.weather_label(), page.weather_field()}},
  };
}

// Every visible item sits directly below the previous visible one (the
// anchor first), at its left.
void ExpectStacked(const HeadingsPage& page) {
  for (const Column& column : Columns(page)) {
    EXPECT_EQ(column.anchor->pos(), column.anchor_place);
    QRect previous = column.anchor->geometry();
    for (QWidget* item : column.items) {
      if (item->isHidden()) continue;
      EXPECT_EQ(item->x(), previous.x()) << item->objectName().toStdString();
      EXPECT_EQ(item->y(), previous.y() + previous.height()) << item->objectName().toStdString();
      previous = item->geometry();
    }
  }
}

class HeadingsPageTest : public ::testing::Test {
 protected:
  HeadingsPageTest()
      : locale_(Locale::EnglishUnitedStates()), document_(CreateKindPages(NoWorkspaceContext())) {}

  ScopedLocale locale_;
  Document document_;
};

TEST_F(HeadingsPageTest, EveryKindStacksItsVisibleFieldsUnderTheAnchors) {
  HeadingsPage page(document_);
  for (const KindInfo& info : AllKinds()) {
    SCOPED_TRACE(std::string(info.name));
    document_.SelectKind(info.kind, Document::Selection::kFromMenu);
    page.RefreshFromDocument();
    for (int slot : OneLineSlots()) {
      if (slot == 8) continue;
      EXPECT_EQ(page.field(slot)->isHidden(), !document_.labels().Visible(slot)) << slot;
      EXPECT_EQ(page.label(slot)->isHidden(), !document_.labels().Visible(slot)) << slot;
      EXPECT_EQ(page.label(slot)->text().toStdString(), document_.labels().Text(slot)) << slot;
    }
    ExpectStacked(page);
  }
}

TEST_F(HeadingsPageTest, SieveShowsSlotsOneToFiveAndNineToThirteen) {
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  HeadingsPage page(document_);
  for (int slot : {1, 2, 3, 4, 5, 9, 10, 11, 12, 13})
    EXPECT_FALSE(page.field(slot)->isHidden());
  for (int slot : {6, 7, 14})
    EXPECT_TRUE(page.field(slot)->isHidden());
  EXPECT_TRUE(page.cylinders_field()->isHidden());
  EXPECT_TRUE(page.weather_field()->isHidden());
  EXPECT_EQ(page.label(4)->text(), "Source");
  EXPECT_EQ(page.label(10)->text(), "Report Date");

  // Field 5 (Tested By) hangs right under its label, below field 4.
  EXPECT_EQ(page.field(5)->y(), page.label(5)->y() + page.label(5)->height());
  // Column 2 ends with field 13; field 14 is hidden and keeps out of the way.
  EXPECT_EQ(page.field(1)->height(), 22);
  EXPECT_EQ(page.memo(17)->height(), 92);
  EXPECT_EQ(page.memo(20)->height(), 92);
  EXPECT_EQ(page.memo(21)->height(), 21);

  // A hidden field keeps its text.
  document_.headings().SetText(6, "kept");
  page.RefreshFromDocument();
  EXPECT_EQ(page.field(6)->text(), "kept");
}

TEST_F(HeadingsPageTest, ConcreteFieldsJoinTheirColumnsWhenShown) {
  HeadingsPage page(document_);
  page.SetConcreteFieldsVisible(true);
  ExpectStacked(page);
  EXPECT_EQ(page.cylinders_field()->y(),
            page.cylinders_label()->y() + page.cylinders_label()->height());
  EXPECT_EQ(page.weather_label()->y(), page.memo(20)->y() + page.memo(20)->height());
}

TEST_F(HeadingsPageTest, DateHintOnSlotsTenToThirteen) {
  HeadingsPage page(document_);
  for (int slot : OneLineSlots()) {
    if (slot == 8) continue;
    const bool dated = slot >= 10 && slot <= 13;
    EXPECT_EQ(page.field(slot)->toolTip().toStdString(), dated ? std::string(kDateHint) : "")
        << slot;
  }
}

TEST_F(HeadingsPageTest, FontSizeStopsAtEightAndFourteen) {
  HeadingsPage page(document_);
  ASSERT_EQ(page.font_size(), 8);
  EXPECT_EQ(page.smaller_button()->toolTip(), "Font Size");
  EXPECT_EQ(page.larger_button()->toolTip(), "Font Size");
  page.smaller_button()->click();
  EXPECT_EQ(page.font_size(), 8);
  for (int expected = 9; expected <= 14; ++expected) {
    page.larger_button()->click();
    EXPECT_EQ(page.font_size(), expected);
    EXPECT_EQ(page.font().pointSize(), expected);
    ExpectStacked(page);
  }
  page.larger_button()->click();
  EXPECT_EQ(page.font_size(), 14);
  EXPECT_GE(page.field(1)->height(), 22);
  EXPECT_GE(page.field(1)->height(), page.field(1)->fontMetrics().height());
  page.smaller_button()->click();
  EXPECT_EQ(page.font_size(), 13);
  // The buttons keep their size.
  EXPECT_EQ(page.larger_button()->font().pointSize(), page.smaller_button()->font().pointSize());
  EXPECT_NE(page.larger_button()->font().pointSize(), 13);
}

TEST_F(HeadingsPageTest, EditsWriteThroughAndMarkTheDocument) {
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  HeadingsPage page(document_);
  int edits = 0;
  QObject::connect(&page, &HeadingsPage::edited, [&edits] { ++edits; });
  EXPECT_FALSE(document_.modified());

  QTest::keyClicks(page.field(kReportNumberSlot), "12");
  EXPECT_EQ(document_.headings().Text(kReportNumberSlot), "12");
  EXPECT_TRUE(document_.modified());

  QTest::keyClicks(page.memo(kRemarksSlot), "line one");
  QTest::keyClick(page.memo(kRemarksSlot), Qt::Key_Return);
  QTest::keyClicks(page.memo(kRemarksSlot), "line two");
  EXPECT_EQ(document_.headings().Text(kRemarksSlot), "line one\r\nline two");
  EXPECT_GT(edits, 0);

  // Showing the document's texts is no edit.
  document_.Reset();
  edits = 0;
  document_.headings().SetText(kClientSlot, "A\r\nB");
  page.RefreshFromDocument();
  EXPECT_EQ(page.memo(kClientSlot)->toPlainText(), "A\nB");
  EXPECT_FALSE(document_.modified());
  EXPECT_EQ(edits, 0);
}

// A date typed in a date field is rewritten in the display format as soon as
// the field is left, so that the screen, the report and the reopened file
// agree; a text that is not a date, and every other field, stay as typed.
TEST_F(HeadingsPageTest, DateFieldsShowTheDateAsReadWhenLeft) {
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  HeadingsPage page(document_);
  page.show();
  page.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  struct Case {
    int slot;
    QString typed;
    QString shown;
  };
  const Case cases[] = {
      {10, "12/05/2026", "05-Dec-26"},  // month first on this workstation
      {11, "150311", "150311"},         // ddmmyy: month 15 on a month-first locale
      {11, "15 mar 2011", "15-Mar-11"}, {12, "next week", "next week"}, {13, "", ""},
      {9, "12/05/2026", "12/05/2026"},  // the Report Number is no date field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString() + " in slot " + std::to_string(c.slot));
    QLineEdit* field = page.field(c.slot);
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, c.typed);
    page.field(1)->setFocus();  // leaves the field
    EXPECT_EQ(field->text(), c.shown);
    EXPECT_EQ(document_.headings().Text(c.slot), c.shown.toStdString());
  }
}

// Atterberg keeps a sample depth and the preparation in slots 12 and 13,
// which carry the date hint but are no date fields.
TEST_F(HeadingsPageTest, OnlyTheKindsDateFieldsAreRewritten) {
  document_.SelectKind(TestKind::kAtterberg, Document::Selection::kFromMenu);
  HeadingsPage page(document_);
  page.show();
  page.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  for (const auto& [slot, shown] : {std::pair{11, "05-Dec-26"}, std::pair{12, "12/05/2026"}}) {
    QLineEdit* field = page.field(slot);
    field->setFocus();
    QTest::keyClicks(field, "12/05/2026");
    page.field(1)->setFocus();
    EXPECT_EQ(field->text().toStdString(), shown) << "slot " << slot;
  }
}

using HeadingsInWindowTest = testing::MainWindowTest;

TEST_F(HeadingsInWindowTest, HeadingFileOfTheWorkspaceRelabels) {
  workspace_.Write("configs/atterberg.hdg", "H12=*Depth of Sample\r\nH14=Hole\r\nH15=X\r\n");
  Create();
  window().menus().kind_action(TestKind::kAtterberg)->trigger();
  HeadingsPage& page = *window().headings_page();
  EXPECT_EQ(page.label(12)->text(), "Depth of Sample");
  EXPECT_FALSE(page.field(14)->isHidden());
  EXPECT_EQ(page.label(14)->text(), "Hole");
  ExpectStacked(page);
}

}  // namespace
}  // namespace qx::ui

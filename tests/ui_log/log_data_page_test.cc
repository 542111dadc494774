// The Log data page: the layout switches renumber the columns, the pickers
// write the chosen pattern into the current row, typing marks the document
// modified, an opened log is shown with its own layout, and the list editor
// writes its rows back.
#include "ui/log/log_data_page.h"

#include <QApplication>
#include <QListWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

#include "../ui_sieve/sieve_workspace.h"
#include "core/base/locale.h"
#include "session/session.h"
#include "support/fake_dialogs.h"
#include "support/workspace_copy.h"
#include "tables/pattern_list_editor.h"
#include "ui/grid/grid_editor.h"
#include "ui/log/pattern_picker.h"
#include "ui/log/type_list_editor.h"

namespace qx::testing {
namespace {

using namespace borehole;

borehole::LogPage& DomainPage(Session& session) {
  return dynamic_cast<borehole::LogPage&>(session.document().page(TestKind::kLog));
}

class LogDataPageTest : public ::testing::Test {
 protected:
  LogDataPageTest() {
    session_ = std::make_unique<Session>(copy_.folder());
    session_->document().SelectKind(TestKind::kLog, Document::Selection::kFromMenu);
    page_ = std::make_unique<ui::LogDataPage>(DomainPage(*session_), *session_, dialogs_);
    page_->resize(1400, 800);
    page_->show();
  }

  LogData& data() { return page_->log_page().data(); }
  QTableWidgetItem* switch_item(int row) { return page_->layout_table()->item(row - 1, 0); }
  QString order_text(int row) { return page_->layout_table()->item(row - 1, 2)->text(); }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  WorkspaceCopy copy_;
  FakeDialogs dialogs_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ui::LogDataPage> page_;
};

TEST_F(LogDataPageTest, SwitchesRenumberTheColumns) {
  data().layout = LogLayout();
  page_->Refresh();
  switch_item(kMoistures)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(order_text(kMoistures), "");
  EXPECT_EQ(order_text(kDepthFeet), "7");
  EXPECT_EQ(order_text(kComments), "6");
  switch_item(kVapors)->setCheckState(Qt::Checked);
  EXPECT_EQ(order_text(kVapors), "8");
  EXPECT_TRUE(data().layout.row(kVapors).on);
  // The order cannot be typed.
  EXPECT_FALSE(page_->layout_table()->item(kVapors - 1, 2)->flags() & Qt::ItemIsEditable);
}

TEST_F(LogDataPageTest, SoilPickerWritesPatternAndDescriptionIntoTheCurrentRow) {
  ASSERT_FALSE(page_->log_page().patterns().soils.entries.empty());
  QTableView* soils = page_->soils_editor()->view();
  ASSERT_TRUE(EnterCell(soils, 0, kLDepthTo, "1.5"));
  data().soils.InsertRow(2);
  data().soils.InsertRow(3);
  data().soils.SetCell(kLDepthTo, 2, "1.5");
  data().soils.SetCell(kLDepthTo, 3, "3.0");
  page_->soils_editor()->Refresh();
  soils->setCurrentIndex(soils->model()->index(2, kLDepthTo));
  page_->run_picker = [](ui::PatternPicker& picker) {
    const auto items = picker.list_widget()->findItems("SAND", Qt::MatchExactly);
    picker.list_widget()->setCurrentItem(items.front());
    picker.accept();
    return static_cast<int>(QDialog::Accepted);
  };
  page_->ChooseSoilPattern();
  EXPECT_EQ(data().soils.Cell(kLPattern, 3), "soil2.bmp");
  EXPECT_EQ(data().soils.Cell(kLDescription, 3), "1.5 to 3.0 - SAND");
  EXPECT_TRUE(session_->document().modified());
}

TEST_F(LogDataPageTest, CancelledPickerChangesNothing) {
  page_->run_picker = [](ui::PatternPicker& picker) {
    picker.reject();
    return static_cast<int>(QDialog::Rejected);
  };
  page_->ChooseSampleSymbol();
  EXPECT_EQ(data().samples.Cell(kSSymbol, 1), "");
}

TEST_F(LogDataPageTest, OpenedLogShowsItsFieldsAndLayout) {
  const OpenOutcome opened = session_->document().Open(copy_.File("24-0410-12.bor"));
  ASSERT_EQ(opened.result, OpenOutcome::Result::kOpened);
  page_->Refresh();
  EXPECT_EQ(page_->field("Water Level")->text(), "3.8");
  EXPECT_EQ(page_->field("Plate Number")->text(), "BH-3");
  EXPECT_EQ(switch_item(kWellConstruction)->checkState(), Qt::Checked);
  EXPECT_EQ(page_->soils_editor()->view()->model()->index(0, kLUsc).data().toString(), "OL");
  page_->box("2 pages")->setChecked(true);
  EXPECT_TRUE(data().two_pages);
}

TEST_F(LogDataPageTest, ListEditorWritesRowsBackOnlyWhenChanged) {
  ui::TypeListEditor editor("CLAY,soil0.BMP\r\nSAND,soil2.bmp\r\n");
  editor.show();
  EXPECT_FALSE(editor.modified());
  QTableView* view = editor.editor()->view();
  ASSERT_TRUE(EnterCell(view, 1, 0, "GRAVEL"));
  EXPECT_TRUE(editor.modified());
  EXPECT_EQ(editor.Bytes(), "CLAY,soil0.BMP\r\nGRAVEL,soil2.bmp\r\n");
}

}  // namespace
}  // namespace qx::testing

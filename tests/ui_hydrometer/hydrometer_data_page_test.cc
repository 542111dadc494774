// The Hydrometer data page: typing a reading recomputes its row, a K the
// table has no answer for is marked red, the switches enable their grids,
// the sieve grid's "+" refuses to drop a filled last row, a duplicate
// temperature is refused, and the window shows an opened file and New.
#include "ui/hydrometer/hydrometer_data_page.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "support/cell_typing.h"
#include "support/data_page_test.h"
#include "support/fake_dialogs.h"
#include "support/kind_window.h"
#include "support/kind_workspace.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"
#include "ui/main_window.h"

namespace qx::testing {
namespace {

using namespace hydrometer;

using HydrometerWorkspace = KindWorkspace<HydrometerPage, TestKind::kHydrometer>;

class HydrometerDataPageTest : public DataPageTest<ui::HydrometerDataPage, HydrometerWorkspace> {
 protected:
  HydrometerDataPageTest() : DataPageTest({1250, 850}) {}

  QTableView* readings() { return page_.readings_editor()->view(); }
  const HydrometerData& data() { return page_.hydrometer_page().data(); }
};

TEST_F(HydrometerDataPageTest, ANewTestStartsFromTheWorkspaceDefaults) {
  EXPECT_EQ(CellText(readings(), 0, kElapsedCol), "1");
  EXPECT_EQ(CellText(readings(), 7, kElapsedCol), "1440");
  EXPECT_EQ(page_.gravity_edit()->text(), "2.65");
  EXPECT_EQ(page_.mass_edit()->text(), "50");
  EXPECT_EQ(CellText(page_.temperature_editor()->view(), 0, 0), "15");
}

TEST_F(HydrometerDataPageTest, TypingAReadingComputesItsRow) {
  page_.composite_box()->setChecked(true);
  ASSERT_TRUE(EnterCell(readings(), 0, kTempCol, "20"));
  ASSERT_TRUE(EnterCell(readings(), 0, kReadingCol, "1.021"));
  EXPECT_EQ(CellText(readings(), 0, kCorrectionCol), "0.020000");
  EXPECT_EQ(CellText(readings(), 0, kKCol), "0.013650");
  EXPECT_EQ(CellText(readings(), 0, kLCol), "10.70");
  EXPECT_EQ(CellText(readings(), 0, kDiameterCol), "0.0447");
  EXPECT_TRUE(workspace_.session().document().modified());

  const QModelIndex k = readings()->model()->index(0, kKCol);
  // A K that the table gives is painted in the computed colour.
  EXPECT_EQ(k.data(Qt::BackgroundRole).value<QBrush>().color(),
            ui::GridTableModel::ComputedColor());
  // A gravity below the table: K empty and red.
  page_.gravity_edit()->selectAll();
  // Typing replaces the selected 2.65 with 2.3, a gravity below the table's range.
  QTest::keyClicks(page_.gravity_edit(), "2.3");
  EXPECT_EQ(CellText(readings(), 0, kKCol), "");
  EXPECT_EQ(k.data(Qt::BackgroundRole).value<QBrush>().color(), ui::GridTableModel::MarkedColor());
}

TEST_F(HydrometerDataPageTest, SwitchesEnableTheirGridsAndTheHydrometerType) {
  EXPECT_FALSE(page_.temperature_editor()->isEnabled());
  // The temperature grid is disabled until its switch is clicked, and the switch is also stored in
  // the data.
  page_.temperature_box()->click();
  EXPECT_TRUE(page_.temperature_editor()->isEnabled());
  EXPECT_TRUE(data().switches.temperature);
  page_.type152_button()->click();
  EXPECT_EQ(data().type, HydrometerType::k152H);
}

TEST_F(HydrometerDataPageTest, SieveInsertRefusesToDropAFilledLastRow) {
  QTableView* sieve = page_.sieve_editor()->view();
  ASSERT_TRUE(EnterCell(sieve, 0, 0, "2.0"));
  ASSERT_TRUE(EnterCell(sieve, 0, 1, "10"));
  ASSERT_TRUE(EnterCell(sieve, 1, 1, "30"));
  EXPECT_EQ(CellText(sieve, 0, 2), "75.000");
  sieve->setCurrentIndex(sieve->model()->index(0, 0));
  // With row 0 current, "+" inserts a row there, so the 2.0 moves down to row 1; the last row was
  // empty, so nothing is lost and no message is shown.
  page_.sieve_insert_button()->click();
  EXPECT_EQ(CellText(sieve, 1, 0), "2.0");
  EXPECT_TRUE(dialogs_.messages.empty());

  // Once row 23 holds a value, "+" would push it off the grid, so the insert is refused with one
  // message, and both the value and the row count stay.
  ASSERT_TRUE(EnterCell(sieve, 23, 0, "0.075"));
  sieve->setCurrentIndex(sieve->model()->index(0, 0));
  page_.sieve_insert_button()->click();
  EXPECT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(CellText(sieve, 23, 0), "0.075");
  EXPECT_EQ(sieve->model()->rowCount(), kFixedGridRows - 1);
}

TEST_F(HydrometerDataPageTest, ADuplicateTemperatureIsRefused) {
  page_.temperature_box()->click();
  QTableView* table = page_.temperature_editor()->view();
  // Row 0 already holds 15, so typing 15 in row 1 is refused with one message and the cell is
  // emptied again.
  ASSERT_TRUE(EnterCell(table, 1, 0, "15"));
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(CellText(table, 1, 0), "");
}

TEST(HydrometerKindPagesTest, TheWindowShowsAnOpenedFileAndNewResetsIt) {
  // This test drives a whole window rather than the fixture's page, so opening a file and starting
  // a new test go through the window.
  KindWindow<ui::HydrometerDataPage, HydrometerWorkspace> shown;
  auto* page = shown.page();
  ASSERT_NE(page, nullptr);

  ASSERT_TRUE(shown.Open("24-0203-8.hyd"));
  QTableView* readings = page->readings_editor()->view();
  // The opened file's values replace the defaults: the diameter, type 152H, the hygroscopic switch
  // and a gravity of 2.68.
  EXPECT_EQ(CellText(readings, 0, kDiameterCol), "0.0396");
  EXPECT_TRUE(page->type152_button()->isChecked());
  EXPECT_TRUE(page->hygroscopic_box()->isChecked());
  EXPECT_EQ(page->gravity_edit()->text(), "2.68");

  shown.window().DataF61Click();
  // After DataF61Click, choosing Hydrometer again starts a new test: the readings are emptied and
  // the elapsed times and gravity go back to the workspace defaults.
  shown.window().KindMenuClick(TestKind::kHydrometer);
  EXPECT_EQ(CellText(readings, 0, kReadingCol), "");
  EXPECT_EQ(CellText(readings, 0, kElapsedCol), "1");
  EXPECT_EQ(page->gravity_edit()->text(), "2.65");
  EXPECT_TRUE(page->type152_button()->isChecked());  // the type is not reset
}

}  // namespace
}  // namespace qx::testing

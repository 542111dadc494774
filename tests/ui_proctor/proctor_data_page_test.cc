// The Proctor data page: typing a point computes its column, the mould is
// copied from the point to the left, the cursor skips the computed rows,
// typed values survive any precision, the switches relabel the grid, and
// the window shows an opened file and writes the precisions at its end.
#include "ui/proctor/proctor_data_page.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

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

// Model rows and columns of the points grid: grid row r is model row r - 1,
// point c is model column c - 1.
constexpr int Row(int grid_row) {
  return grid_row - 1;
}
constexpr int Col(int point) {
  return point - 1;
}

using ProctorWorkspace = KindWorkspace<proctor::ProctorPage, TestKind::kProctor>;

// One point's weighings, typed down its column: wet + mould, mould, volume,
// wet + tare, dry + tare, tare.
void EnterPoint(QTableView* view, int point, const std::array<QString, 6>& typed) {
  using namespace proctor;
  const int rows[] = {kWetMouldRow, kMouldRow, kVolumeRow, kWetTareRow, kDryTareRow, kTareRow};
  for (std::size_t i = 0; i < typed.size(); ++i) {
    ASSERT_TRUE(EnterCell(view, Row(rows[i]), Col(point), typed[i]));
  }
}

class ProctorDataPageTest : public DataPageTest<ui::ProctorDataPage, ProctorWorkspace> {
 protected:
  ProctorDataPageTest() : DataPageTest({1100, 700}) {}

  QTableView* points() { return page_.points_editor()->view(); }
  QString Cell(int grid_row, int point) { return CellText(points(), Row(grid_row), Col(point)); }
};

TEST_F(ProctorDataPageTest, TypingAPointComputesItsColumnAndTheNextPointTakesTheMould) {
  using namespace proctor;
  EXPECT_EQ(points()->model()->rowCount(), kPointsRows - 1);
  EXPECT_EQ(points()->model()->columnCount(), 6);
  EXPECT_EQ(points()->model()->headerData(0, Qt::Horizontal).toString(), "1");
  EXPECT_EQ(points()->model()->headerData(Row(kMouldRow), Qt::Vertical).toString(),
            "Wt. of Mould (g)");
  EXPECT_EQ(points()->model()->headerData(Row(kVolumeRow), Qt::Vertical).toString(),
            "Volume of Mould (litre)");
  EXPECT_FALSE(document().modified());

  EnterPoint(points(), 1, {"6050", "4250", "0.944", "300", "282", "100"});
  // 1800 g in 0.944 L, 18 g of water over 182 g of dry soil.
  EXPECT_EQ(Cell(kWetMassRow, 1), "1800");
  EXPECT_EQ(Cell(kWetDensityRow, 1), "1907");
  EXPECT_EQ(Cell(kMoistureRow, 1), "9.9");
  EXPECT_EQ(Cell(kDryDensityRow, 1), "1735");
  EXPECT_TRUE(document().modified());

  // Entering the second point's empty mould cells copies the first's.
  points()->setCurrentIndex(points()->model()->index(Row(kMouldRow), Col(2)));
  points()->setCurrentIndex(points()->model()->index(Row(kVolumeRow), Col(2)));
  EXPECT_EQ(Cell(kMouldRow, 2), "4250");
  EXPECT_EQ(Cell(kVolumeRow, 2), "0.944");
  // A mould cell that holds a value keeps it.
  ASSERT_TRUE(EnterCell(points(), Row(kMouldRow), Col(3), "4300"));
  points()->setCurrentIndex(points()->model()->index(Row(kWetMouldRow), Col(3)));
  points()->setCurrentIndex(points()->model()->index(Row(kMouldRow), Col(3)));
  EXPECT_EQ(Cell(kMouldRow, 3), "4300");
}

TEST_F(ProctorDataPageTest, TheCursorSkipsTheComputedRows) {
  using namespace proctor;
  auto* model = page_.points_editor()->model();
  for (int row = 1; row < kPointsRows; ++row) {
    const QModelIndex cell = model->index(Row(row), 0);
    EXPECT_EQ(bool(cell.flags() & Qt::ItemIsEditable), !IsComputedRow(row)) << row;
    EXPECT_EQ(cell.data(Qt::BackgroundRole).isValid(), IsComputedRow(row)) << row;
  }
  points()->setFocus();
  points()->setCurrentIndex(model->index(Row(kVolumeRow), 2));
  QTest::keyClick(points(), Qt::Key_Down);
  EXPECT_EQ(points()->currentIndex().row(), Row(kWetTareRow));
  QTest::keyClick(points(), Qt::Key_Up);
  EXPECT_EQ(points()->currentIndex().row(), Row(kVolumeRow));
  // A click on a computed cell leaves the cursor where it was.
  const QRect computed = points()->visualRect(model->index(Row(kWetDensityRow), 2));
  QTest::mouseClick(points()->viewport(), Qt::LeftButton, {}, computed.center());
  EXPECT_EQ(points()->currentIndex().row(), Row(kVolumeRow));
  // Down from the last typed row stays in it: only computed rows follow.
  points()->setCurrentIndex(model->index(Row(kTareRow), 2));
  QTest::keyClick(points(), Qt::Key_Down);
  EXPECT_EQ(points()->currentIndex().row(), Row(kTareRow));
}

TEST_F(ProctorDataPageTest, TypedValuesSurviveAnyPrecisionAndTheSwitchesRelabel) {
  using namespace proctor;
  EnterPoint(points(), 1, {"6045.3", "4250", "0.944", "245.3", "225.1", "100"});
  document().MarkModified();
  page_.volume_spin()->setValue(0);
  page_.mass_spin()->setValue(0);
  EXPECT_EQ(Cell(kVolumeRow, 1), "0.944");
  EXPECT_EQ(Cell(kWetMouldRow, 1), "6045.3");
  // 1795.3 / 0.944, not / 1.
  EXPECT_EQ(Cell(kWetDensityRow, 1), "1902");
  page_.volume_spin()->setValue(3);
  page_.density_spin()->setValue(1);
  EXPECT_EQ(Cell(kVolumeRow, 1), "0.944");
  EXPECT_EQ(Cell(kWetDensityRow, 1), "1901.8");
  EXPECT_EQ(page_.proctor_page().precision().density_decimals, 1);

  // Imperial input: relabelled and recomputed; the entries stay as typed.
  page_.input_metric_box()->click();
  EXPECT_FALSE(page_.proctor_page().precision().input_metric);
  EXPECT_EQ(points()->model()->headerData(Row(kMouldRow), Qt::Vertical).toString(),
            "Wt. of Mould (lbs.)");
  EXPECT_EQ(points()->model()->headerData(Row(kWetDensityRow), Qt::Vertical).toString(),
            "Wet Density (kg/m³)");
  EXPECT_EQ(Cell(kWetMouldRow, 1), "6045.3");
}

TEST_F(ProctorDataPageTest, PrecisionBoxesTakeOnlyZeroToFive) {
  QSpinBox* spin = page_.moisture_spin();
  EXPECT_EQ(spin->value(), 1);
  spin->setFocus();
  spin->selectAll();
  QTest::keyClicks(spin, "6");
  EXPECT_EQ(spin->value(), 1);
  spin->selectAll();
  QTest::keyClicks(spin, "x");
  EXPECT_EQ(spin->value(), 1);
  spin->selectAll();
  QTest::keyClicks(spin, "4");
  EXPECT_EQ(spin->value(), 4);
  EXPECT_EQ(page_.proctor_page().precision().moisture_decimals, 4);
  // The precisions are the workspace's, not the test's.
  EXPECT_FALSE(document().modified());
}

TEST_F(ProctorDataPageTest, RangeFieldsAreOpenOnlyInManualMode) {
  EXPECT_TRUE(page_.automatic_button()->isChecked());
  for (int i = 0; i < 6; ++i)
    EXPECT_FALSE(page_.range_edit(i)->isEnabled()) << i;
  EXPECT_EQ(page_.range_edit(2)->text(), "10");
  page_.manual_button()->click();
  EXPECT_FALSE(page_.proctor_page().data().automatic_range);
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(page_.range_edit(i)->isEnabled()) << i;
  page_.range_edit(1)->setFocus();
  QTest::keyClicks(page_.range_edit(1), "25");
  EXPECT_EQ(page_.proctor_page().data().range_fields[1], "25");
  page_.automatic_button()->click();
  EXPECT_TRUE(page_.proctor_page().data().automatic_range);
  EXPECT_FALSE(page_.range_edit(1)->isEnabled());
}

TEST(ProctorKindPagesTest, TheWindowShowsAFileAndWritesThePrecisionsAtItsEnd) {
  KindWindow<ui::ProctorDataPage, ProctorWorkspace> shown("[ProctorPrecision]\r\nupdown5=0\r\n");
  auto* page = shown.page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->volume_spin()->value(), 0);

  ASSERT_TRUE(shown.Open("24-0203-6.prc"));
  QTableView* view = page->points_editor()->view();
  // The volume as typed, although the workspace keeps no volume decimals.
  EXPECT_EQ(CellText(view, Row(proctor::kVolumeRow), Col(1)), "0.944");
  EXPECT_FALSE(page->specific_gravity_edit()->text().isEmpty());
  // The automatic range the chart uses: from the driest point, 9.9 %.
  EXPECT_EQ(page->range_edit(0)->text(), "9");
  EXPECT_FALSE(page->range_edit(0)->isEnabled());

  page->mass_spin()->setValue(2);
  ASSERT_TRUE(shown.window().close());
  const IniFile settings = IniFile::LoadOrEmpty(shown.workspace().copy().File("Quarnix.ini"));
  EXPECT_EQ(settings.ReadInteger("ProctorPrecision", "updown4", -1), 2);
  EXPECT_EQ(settings.ReadInteger("ProctorPrecision", "updown5", -1), 0);
}

}  // namespace
}  // namespace qx::testing

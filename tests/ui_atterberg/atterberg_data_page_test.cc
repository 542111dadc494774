// The Atterberg data page: typing a trial recomputes its column and the
// limits, the computed rows are grey, cells that do not read as numbers are
// marked, an opened file is shown, and New from the window empties the page.
#include "ui/atterberg/atterberg_data_page.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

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

using atterberg::TrialGrid;

using AtterbergWorkspace = KindWorkspace<atterberg::AtterbergPage, TestKind::kAtterberg>;

// One trial's weighings, typed down its column: tare, tare weight, wet, dry.
void EnterTrial(QTableView* view, int column, const QString& tare, const QString& tare_weight,
                const QString& wet, const QString& dry) {
  // Each ASSERT_TRUE here ends only this helper when a cell cannot be entered. The calling test
  // then carries on, and its later expectations fail on their own values.
  ASSERT_TRUE(EnterCell(view, atterberg::kTareRow, column, tare));
  ASSERT_TRUE(EnterCell(view, atterberg::kTareWeightRow, column, tare_weight));
  ASSERT_TRUE(EnterCell(view, atterberg::kWetRow, column, wet));
  ASSERT_TRUE(EnterCell(view, atterberg::kDryRow, column, dry));
}

// Fixture over the Atterberg data page and its workspace. view(which) picks the table of either
// trial grid, and data() reads the domain page behind the widgets, so tests can compare what is
// shown with what the document holds.
class AtterbergDataPageTest : public DataPageTest<ui::AtterbergDataPage, AtterbergWorkspace> {
 protected:
  AtterbergDataPageTest() : DataPageTest({1000, 700}) {}

  QTableView* view(TrialGrid which) { return page_.grid_editor(which)->view(); }
  const atterberg::AtterbergData& data() { return page_.atterberg_page().data(); }
};

TEST_F(AtterbergDataPageTest, TypingATrialGivesItsMoistureAndThePlasticLimit) {
  QTableView* plastic = view(TrialGrid::kPlastic);
  // Every grid row is a model row: no title row above the trials.
  EXPECT_EQ(plastic->model()->rowCount(), atterberg::kPlasticRows);
  EXPECT_EQ(plastic->model()->columnCount(), 4);
  EXPECT_EQ(plastic->model()->headerData(0, Qt::Vertical).toString(), " Tare #");
  EXPECT_EQ(plastic->model()->headerData(3, Qt::Horizontal).toString(), "Natural");
  // The row titles show beside the trials.
  EXPECT_TRUE(plastic->verticalHeader()->isVisibleTo(plastic));
  // The page starts unmodified, so the check after typing shows that entering a trial is what
  // marks the document.
  EXPECT_FALSE(document().modified());

  EnterTrial(plastic, 1, "P-7", "14.05", "24.87", "23.01");
  // Column 2 of the grid: 1.86 of water over 8.96 of dry soil.
  EXPECT_EQ(CellText(plastic, 4, 1), "1.86");
  EXPECT_EQ(CellText(plastic, 5, 1), "8.96");
  // 1.86 / 8.96 = 20.76 %, shown to one decimal in the moisture row. The limit field rounds the
  // lone plastic trial to a whole 21.
  EXPECT_EQ(CellText(plastic, 6, 1), "20.8");
  EXPECT_EQ(page_.plastic_limit_edit()->text(), "21");
  EXPECT_TRUE(document().modified());

  // The natural moisture column does not take part in the plastic limit.
  EnterTrial(plastic, 3, "N-2", "10", "20", "17");
  // N-2 has 20 - 17 = 3 of water over 17 - 10 = 7 of dry soil, so 42.9 %. The plastic limit stays
  // at 21, and the liquid limit stays blank because no liquid trial has been typed.
  EXPECT_EQ(CellText(plastic, 6, 3), "42.9");
  EXPECT_EQ(page_.plastic_limit_edit()->text(), "21");
  EXPECT_EQ(page_.liquid_limit_edit()->text(), "");
}

TEST_F(AtterbergDataPageTest, LiquidLimitTrialsGiveTheOnePointThenTheFlowCurveLimit) {
  QTableView* liquid = view(TrialGrid::kLiquid);
  EXPECT_EQ(liquid->model()->rowCount(), atterberg::kLiquidRows);
  // 40.0 % at 30 blows: 40.0 * (30 / 25)^0.121 = 40.9 by one point.
  EnterTrial(liquid, 0, "L-1", "10", "24", "20");
  ASSERT_TRUE(EnterCell(liquid, atterberg::kBlowsRow, 0, "30"));
  // Row 7 of the liquid grid holds moisture: 24 - 20 = 4 of water over 20 - 10 = 10 of dry soil.
  // With a single trial, the limit shown is the one-point value rounded, and the method reads
  // Method B.
  EXPECT_EQ(CellText(liquid, 7, 0), "40.0");
  EXPECT_EQ(page_.liquid_limit_edit()->text(), "41");
  EXPECT_EQ(page_.method_label()->text(), "Method B");

  // A second point, 38.1 % at 35 blows: the line gives 41.9 at 25 blows.
  EnterTrial(liquid, 1, "L-2", "10", "24.5", "20.5");
  ASSERT_TRUE(EnterCell(liquid, atterberg::kBlowsRow, 1, "35"));
  EXPECT_EQ(CellText(liquid, 7, 1), "38.1");
  // With two trials, the limit comes from the line through both points and is still shown as a
  // whole number. The method label turns to Method A.
  EXPECT_EQ(page_.liquid_limit_edit()->text(), "42");
  EXPECT_EQ(page_.method_label()->text(), "Method A");
}

TEST_F(AtterbergDataPageTest, MoistureFollowsEveryKeyWhileTheCellIsStillOpen) {
  QTableView* plastic = view(TrialGrid::kPlastic);
  EnterTrial(plastic, 0, "P-3", "10", "24", "");
  // TypeIntoCell leaves the editor open with 2 typed into the dry row. The water row already reads
  // 24 - 2 = 22.00, so recomputing does not wait for the edit to be committed.
  QLineEdit* editor = TypeIntoCell(plastic, atterberg::kDryRow, 0, "2");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(CellText(plastic, 4, 0), "22.00");
  QTest::keyClicks(editor, "0");  // 20: 4.00 of water over 10.00
  EXPECT_EQ(CellText(plastic, 6, 0), "40.0");
  EXPECT_EQ(page_.plastic_limit_edit()->text(), "40");
  // Recomputing the column while the editor is open leaves the typed text in the editor intact.
  EXPECT_EQ(editor->text(), "20");
}

TEST_F(AtterbergDataPageTest, ComputedRowsAreGreyAndTextInANumberRowIsMarked) {
  // Column 2 of each grid is checked row by row: a computed row must be read-only and carry a
  // background, and every other row must be editable and have none.
  for (TrialGrid which : {TrialGrid::kPlastic, TrialGrid::kLiquid}) {
    auto* model = page_.grid_editor(which)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      const QModelIndex cell = model->index(row, 2);
      const bool computed = atterberg::IsComputedRow(which, row);
      EXPECT_EQ(bool(cell.flags() & Qt::ItemIsEditable), !computed) << row;
      EXPECT_EQ(cell.data(Qt::BackgroundRole).isValid(), computed) << row;
    }
  }
  QTableView* liquid = view(TrialGrid::kLiquid);
  auto* model = page_.grid_editor(TrialGrid::kLiquid)->model();
  // A tare identifier is text; a weighing or a count of blows is a number.
  ASSERT_TRUE(EnterCell(liquid, atterberg::kTareRow, 0, "L-1"));
  // 1o.2 holds a letter o and 25x a trailing x, so neither reads as a number. The tare row accepts
  // any text, and 24.5 reads cleanly.
  ASSERT_TRUE(EnterCell(liquid, atterberg::kTareWeightRow, 0, "1o.2"));
  ASSERT_TRUE(EnterCell(liquid, atterberg::kBlowsRow, 0, "25x"));
  ASSERT_TRUE(EnterCell(liquid, atterberg::kWetRow, 0, "24.5"));
  EXPECT_FALSE(model->NotANumber(model->index(atterberg::kTareRow, 0)));
  EXPECT_TRUE(model->NotANumber(model->index(atterberg::kTareWeightRow, 0)));
  EXPECT_TRUE(model->NotANumber(model->index(atterberg::kBlowsRow, 0)));
  EXPECT_FALSE(model->NotANumber(model->index(atterberg::kWetRow, 0)));
  // A marked cell's background is the grid model's shared NotANumberColor.
  EXPECT_EQ(model->index(atterberg::kTareWeightRow, 0).data(Qt::BackgroundRole).value<QBrush>(),
            QBrush(ui::GridTableModel::NotANumberColor()));
}

TEST_F(AtterbergDataPageTest, DownOnTheLastRowAddsNoRow) {
  QTableView* plastic = view(TrialGrid::kPlastic);
  // Pressing Down on the last plastic row must leave the domain grid at kPlasticRows rows. The
  // editor also offers no insert-row button, so the plastic grid has a fixed height.
  plastic->setCurrentIndex(plastic->model()->index(atterberg::kPlasticRows - 1, 0));
  QTest::keyClick(plastic, Qt::Key_Down);
  EXPECT_EQ(data().plastic.RowCount(), atterberg::kPlasticRows);
  EXPECT_EQ(page_.grid_editor(TrialGrid::kPlastic)->insert_row_button(), nullptr);
}

TEST_F(AtterbergDataPageTest, TheCheckBoxesAreTheProgramsChoicesNotTheDocuments) {
  EXPECT_FALSE(page_.organic_content_box()->isChecked());
  EXPECT_TRUE(page_.uscs_box()->isChecked());
  EXPECT_FALSE(page_.aashto_box()->isChecked());
  // Proctor and USCS flip in the page's choices, yet the document stays unmodified, because these
  // boxes are not saved with the file.
  page_.proctor_box()->click();
  page_.uscs_box()->click();
  EXPECT_TRUE(page_.atterberg_page().choices().proctor);
  EXPECT_FALSE(page_.atterberg_page().choices().uscs_chart);
  EXPECT_FALSE(document().modified());
}

TEST_F(AtterbergDataPageTest, RefreshShowsTheOpenedExample) {
  const auto opened = document().Open(workspace_.copy().File("24-0117-7.atb"));
  ASSERT_EQ(opened.result, OpenOutcome::Result::kOpened) << opened.message;
  // Refresh is called after Open so that the widgets pick up the trials and limits just read.
  page_.Refresh();
  QTableView* plastic = view(TrialGrid::kPlastic);
  EXPECT_EQ(CellText(plastic, atterberg::kTareRow, 0), "P-3");
  EXPECT_EQ(CellText(plastic, atterberg::kTareRow, 3), "N-2");
  EXPECT_EQ(CellText(plastic, atterberg::kTareWeightRow, 0), "14.21");
  // The limits are computed after reading, and shown.
  ASSERT_FALSE(data().plastic_limit.empty());
  ASSERT_FALSE(data().liquid_limit.empty());
  EXPECT_EQ(page_.plastic_limit_edit()->text(), QString::fromStdString(data().plastic_limit));
  EXPECT_EQ(page_.liquid_limit_edit()->text(), QString::fromStdString(data().liquid_limit));
  EXPECT_EQ(page_.method_label()->text(), QString::fromStdString(data().method));
  // The blows shown in view column 0 come from Cell(1, kBlowsRow) of the domain liquid grid: the
  // same row, with the column one higher.
  EXPECT_EQ(CellText(view(TrialGrid::kLiquid), atterberg::kBlowsRow, 0),
            QString::fromStdString(data().liquid.Cell(1, atterberg::kBlowsRow)));
}

TEST(AtterbergKindPagesTest, TheWindowShowsAnOpenedFileAndNewEmptiesIt) {
  KindWindow<ui::AtterbergDataPage, AtterbergWorkspace> shown;
  auto* page = shown.page();
  ASSERT_NE(page, nullptr);

  // Open goes through the window. The plastic view fetched afterwards is the same widget object
  // that is checked again after New.
  ASSERT_TRUE(shown.Open("24-0117-7.atb"));
  QTableView* plastic = page->grid_editor(TrialGrid::kPlastic)->view();
  EXPECT_EQ(CellText(plastic, atterberg::kTareRow, 0), "P-3");
  EXPECT_FALSE(page->plastic_limit_edit()->text().isEmpty());
  // AASHTO is ticked before New so that the last check can show that New keeps the program's
  // choices while it empties the data.
  page->aashto_box()->click();

  // File > New > Atterberg: empty grids and boxes; the choices stay.
  shown.window().DataF61Click();
  shown.window().KindMenuClick(TestKind::kAtterberg);
  // The page keeps its widgets across New: the view pointer taken before New still shows the
  // emptied grid.
  EXPECT_EQ(CellText(plastic, atterberg::kTareRow, 0), "");
  EXPECT_EQ(CellText(plastic, atterberg::kTareWeightRow, 0), "");
  EXPECT_EQ(page->plastic_limit_edit()->text(), "");
  EXPECT_EQ(page->liquid_limit_edit()->text(), "");
  EXPECT_EQ(page->method_label()->text(), "");
  EXPECT_TRUE(page->aashto_box()->isChecked());
}

}  // namespace
}  // namespace qx::testing

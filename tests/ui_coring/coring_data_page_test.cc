// The Coring data page: typing does not recompute, "Calculate" fills the grey
// result columns, the reporting choice relabels the grid and the headings,
// and an opened file is shown.
#include "ui/coring/coring_data_page.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "session/session.h"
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

using namespace qx::coring;

using CoringWorkspace = KindWorkspace<CoringPage, TestKind::kCoring>;

CoringPage& DomainPage(Session& session) {
  // dynamic_cast on a reference throws std::bad_cast if the session's coring page is of another
  // type, so a wrong page fails the test loudly.
  return dynamic_cast<CoringPage&>(session.document().page(TestKind::kCoring));
}

class CoringDataPageTest : public DataPageTest<ui::CoringDataPage, CoringWorkspace> {
 protected:
  CoringDataPageTest() : DataPageTest({1200, 700}) {}

  QTableView* view() { return page_.grid_editor()->view(); }
  // Each typed[col] goes into column col of the given row, left to right, so the vector's order is
  // the column order.
  void EnterCore(int row, const std::vector<QString>& typed) {
    for (std::size_t col = 0; col < typed.size(); ++col)
      ASSERT_TRUE(EnterCell(view(), row, static_cast<int>(col), typed[col]));
  }
};

TEST_F(CoringDataPageTest, CalculateFillsTheResultsTypingDoesNot) {
  EXPECT_EQ(view()->model()->rowCount(), kCoreRows);
  EXPECT_EQ(view()->model()->columnCount(), kCoreCols);
  EXPECT_EQ(view()->model()->headerData(kReferenceCol, Qt::Horizontal).toString(), " Marshall");
  // Eleven values fill columns 0 to 10 of row 0. The measured density cell stays blank, because
  // typing alone does not run the calculation.
  EnterCore(0, {"C1", "Lane 1", "", "", "", "1850.0", "1060.0", "25", "1852.0", "1061.0", "2400"});
  EXPECT_TRUE(document().modified());
  EXPECT_EQ(CellText(view(), 0, kMeasuredCol), "");

  // Calculate fills row 0's result columns, while row 1, never typed, keeps a blank factor.
  page_.calculate_button()->click();
  // The example workspace's table: water at 25 degrees, 0.9970470.
  EXPECT_EQ(CellText(view(), 0, kFactorCol), "0.99705");
  EXPECT_EQ(CellText(view(), 0, kAirVoidsCol), "0.3");
  EXPECT_EQ(CellText(view(), 0, kMeasuredCol), "2342");
  EXPECT_EQ(CellText(view(), 0, kCorrectedCol), "2335");
  EXPECT_EQ(CellText(view(), 0, kPercentCol), "97.6");
  EXPECT_EQ(CellText(view(), 1, kFactorCol), "");
}

TEST_F(CoringDataPageTest, ResultColumnsAreGreyAndWeighingsMustBeNumbers) {
  auto* model = page_.grid_editor()->model();
  for (int col = 0; col < kCoreCols; ++col) {
    const QModelIndex cell = model->index(0, col);
    // Every column from kFirstComputedCol onward is a result column and must be read-only, and the
    // columns before it must be editable.
    const bool computed = col >= kFirstComputedCol;
    EXPECT_EQ(bool(cell.flags() & Qt::ItemIsEditable), !computed) << col;
  }
  ASSERT_TRUE(EnterCell(view(), 0, kIdCol, "C-1a"));
  // 18S0 contains a letter S, so the dry weighing is marked, while the identifier column accepts
  // any text.
  ASSERT_TRUE(EnterCell(view(), 0, kDryCol, "18S0"));
  EXPECT_FALSE(model->NotANumber(model->index(0, kIdCol)));
  EXPECT_TRUE(model->NotANumber(model->index(0, kDryCol)));
  // The grid keeps its 199 core rows.
  view()->setCurrentIndex(model->index(kCoreRows - 1, 0));
  QTest::keyClick(view(), Qt::Key_Down);
  EXPECT_EQ(DomainPage(workspace_.session()).cores().RowCount(), kCoreRows + 1);
}

TEST_F(CoringDataPageTest, ReportingRelabelsTheGridAndTheSpecifiedPercentageField) {
  EXPECT_TRUE(page_.marshall_button()->isChecked());
  EXPECT_EQ(document().labels().Text(kSpecifiedPercentSlot), "Spec. % Marshall");
  // Switching to MTD changes document state: it sets the reporting, relabels both grid headers and
  // the specified-percentage label, and marks the document modified.
  page_.mtd_button()->click();
  EXPECT_EQ(DomainPage(workspace_.session()).reporting(), Reporting::kMaximumTheoretical);
  EXPECT_EQ(view()->model()->headerData(kReferenceCol, Qt::Horizontal).toString(), " MTD");
  EXPECT_EQ(view()->model()->headerData(kPercentCol, Qt::Horizontal).toString(), " %MTD");
  EXPECT_EQ(document().labels().Text(kSpecifiedPercentSlot), "Spec. % MTD");
  EXPECT_TRUE(document().modified());
}

TEST(CoringKindPagesTest, TheWindowShowsAnOpenedFileAndNewEmptiesIt) {
  KindWindow<ui::CoringDataPage, CoringWorkspace> shown;
  auto* page = shown.page();
  ASSERT_NE(page, nullptr);

  // The example file holds MTD reporting, and Open puts that choice on the buttons.
  ASSERT_TRUE(shown.Open("24-0311-4.cor"));
  QTableView* view = page->grid_editor()->view();
  EXPECT_EQ(CellText(view, 0, kIdCol), "1");
  EXPECT_FALSE(CellText(view, 0, kPercentCol).isEmpty());
  EXPECT_TRUE(page->mtd_button()->isChecked());

  // File > New > Coring: an empty grid and Marshall reporting.
  shown.window().DataF61Click();
  // New resets the reporting to Marshall together with the grid heading and the label. The view
  // taken before New still shows the emptied grid.
  shown.window().KindMenuClick(TestKind::kCoring);
  EXPECT_EQ(CellText(view, 0, kIdCol), "");
  EXPECT_TRUE(page->marshall_button()->isChecked());
  EXPECT_EQ(view->model()->headerData(kReferenceCol, Qt::Horizontal).toString(), " Marshall");
  EXPECT_EQ(shown.workspace().document().labels().Text(kSpecifiedPercentSlot), "Spec. % Marshall");
}

}  // namespace
}  // namespace qx::testing

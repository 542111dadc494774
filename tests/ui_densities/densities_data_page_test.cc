// The Densities data page: typing a test computes its row, Down on the last
// row starts the next test, columns are shown and hidden from the context
// menu, the print layout window edits the report columns, and the font-size
// steps persist as local settings.
#include "ui/densities/densities_data_page.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "core/base/number_format.h"
#include "support/cell_typing.h"
#include "support/data_page_test.h"
#include "support/fake_dialogs.h"
#include "support/kind_workspace.h"
#include "ui/densities/density_layout_window.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"

namespace qx::testing {
namespace {

using densities::kPercentCol;

// Slots 4 and 5 hold the Proctor density and optimum moisture that a test is
// compared with.
class DensitiesWorkspace : public KindWorkspace<densities::DensitiesPage, TestKind::kDensities> {
 public:
  // The percentages checked in these tests are worked against these two values: a Proctor density
  // of 2000 and an optimum moisture of 12.
  DensitiesWorkspace() {
    document().headings().SetText(4, "2000");
    document().headings().SetText(5, "12");
  }
};

class DensitiesDataPageTest : public DataPageTest<ui::DensitiesDataPage, DensitiesWorkspace> {
 protected:
  DensitiesDataPageTest() : DataPageTest({1000, 700}) {}
  QTableView* view() { return page_.grid_editor()->view(); }
  const Grid& grid() { return page_.densities_page().data().grid; }
};

TEST_F(DensitiesDataPageTest, TypingATestComputesItsRow) {
  // The title row is the header: grid row 1 is model row 0.
  ASSERT_TRUE(EnterCell(view(), 0, densities::kIdCol, "1"));
  ASSERT_TRUE(EnterCell(view(), 0, 7, "2205"));
  ASSERT_TRUE(EnterCell(view(), 0, 8, "10.25"));
  // Dry density is wet / (1 + moisture / 100): 2205 / 1.1025 = 2000.0.
  EXPECT_EQ(CellText(view(), 0, 9), "2000.0");
  // Percent compares the dry density with the Proctor density in slot 4: 2000 / 2000 = 100.0.
  EXPECT_EQ(grid().Cell(kPercentCol, 1), "100.0 ");
  EXPECT_TRUE(workspace_.session().document().modified());
  // The dry density is computed while the wet density is shown.
  EXPECT_FALSE(view()->model()->index(0, 9).flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(view()->model()->index(0, kPercentCol).flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(view()->model()->index(0, 8).flags() & Qt::ItemIsEditable);
}

TEST_F(DensitiesDataPageTest, LeavingADateCellNormalisesIt) {
  // The example workspace shows the Date column.
  ASSERT_TRUE(EnterCell(view(), 0, densities::kDateCol, "2/15/11"));
  // The date is checked when the cursor leaves the cell, so the test moves it to Location; in the
  // United States order 2/15/11 is month/day/year.
  view()->setCurrentIndex(view()->model()->index(0, densities::kLocationCol));
  EXPECT_EQ(grid().Cell(densities::kDateCol, 1), "15-Feb-11");
  EXPECT_TRUE(dialogs_.errors.empty());

  ASSERT_TRUE(EnterCell(view(), 0, densities::kDateCol, "soon"));
  view()->setCurrentIndex(view()->model()->index(0, densities::kLocationCol));
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0], "Invalid Date");
  // Text that is not a date gives one "Invalid Date" error, and the cursor stays on the cell.
  EXPECT_EQ(view()->currentIndex().column(), densities::kDateCol) << "the cursor stays";
}

TEST_F(DensitiesDataPageTest, DownOnTheLastRowStartsTheNextTest) {
  ASSERT_TRUE(EnterCell(view(), 0, densities::kIdCol, "7"));
  view()->setCurrentIndex(view()->model()->index(0, 2));
  QTest::keyClick(view(), Qt::Key_Down);
  // Grid row 1 was the only row; Down adds row 2 with the next Id, 7 + 1 = 8, and puts the cursor
  // on model row 1, column 0.
  ASSERT_EQ(grid().LastRow(), 2);
  EXPECT_EQ(grid().Cell(densities::kIdCol, 2), "8");
  EXPECT_EQ(view()->currentIndex().row(), 1);
  EXPECT_EQ(view()->currentIndex().column(), 0);
  EXPECT_TRUE(view()->isColumnHidden(densities::kDepthCol)) << "hidden columns stay hidden";
}

TEST_F(DensitiesDataPageTest, HidingTheWetColumnFreesTheDryColumn) {
  // Action 7 of the columns menu belongs to grid column 7, the wet density.
  QAction* wet = page_.columns_menu()->actions().at(7);
  EXPECT_TRUE(wet->isChecked());
  wet->trigger();
  EXPECT_TRUE(view()->isColumnHidden(7));
  EXPECT_FALSE(page_.columns_menu()->actions().at(7)->isChecked());
  // With the wet column hidden, the dry density in column 9 is typed rather than computed.
  EXPECT_TRUE(view()->model()->index(0, 9).flags() & Qt::ItemIsEditable);
  ASSERT_TRUE(EnterCell(view(), 0, densities::kIdCol, "1"));
  ASSERT_TRUE(EnterCell(view(), 0, 8, "10"));
  ASSERT_TRUE(EnterCell(view(), 0, 9, "1990"));
  // Worked: 1990 / 2000 = 99.5 against the Proctor density.
  EXPECT_EQ(grid().Cell(kPercentCol, 1), "99.5 ");
  // Shown again at the default width.
  page_.columns_menu()->actions().at(7)->trigger();
  EXPECT_FALSE(view()->isColumnHidden(7));
  EXPECT_EQ(view()->columnWidth(7), densities::kShownWidth);
}

TEST_F(DensitiesDataPageTest, LayoutWindowEditsTheReportColumns) {
  page_.OpenReportOptions();
  ui::DensityLayoutWindow* window = page_.layout_window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Density Print Layout");
  QTableWidget* table = window->table();
  EXPECT_EQ(table->rowCount(), 16);
  table->item(3, 0)->setText("Depth (m)");
  table->item(3, 1)->setText("x");
  // A width of "x" is refused with one error, and the window stays open.
  window->accept();
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(window->isVisible()) << "a width that is not a number keeps the window open";
  table->item(3, 1)->setText("8");
  window->accept();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(page_.densities_page().layout()[3].report_title, "Depth (m)");
  // The typed width 8 is stored as the fraction 8 / 100 = 0.08.
  EXPECT_DOUBLE_EQ(page_.densities_page().layout()[3].report_fraction, 0.08);
}

TEST_F(DensitiesDataPageTest, FontStepsScaleTheColumnsAndPersist) {
  LocalSettings settings;
  settings.densities_font_size = 9;
  settings.density_row_height = 18;
  // Applying known settings first makes the Larger step start from a font size of 9 and a row
  // height of 18.
  page_.ApplyLocalSettings(settings);
  const int id_width = page_.densities_page().layout()[0].grid_width;
  page_.larger_button()->click();
  EXPECT_EQ(page_.densities_page().layout()[0].grid_width,
            static_cast<int>(RoundHalfEven(id_width * 1.1)));
  // Larger multiplies each shown width by 1.1, rounded half to even, but hidden column 3 keeps
  // kHiddenWidth and is not scaled.
  EXPECT_EQ(page_.densities_page().layout()[3].grid_width, densities::kHiddenWidth);
  LocalSettings stored;
  page_.StoreLocalSettings(stored);
  EXPECT_EQ(stored.densities_font_size, 10);
  // One step raises the font size from 9 to 10 and the row height from 18 to 19.
  EXPECT_EQ(stored.density_row_height, 19);
}

TEST_F(DensitiesDataPageTest, RenumberAsksFirst) {
  ASSERT_TRUE(EnterCell(view(), 0, densities::kIdCol, "5"));
  // The queued false answers the first question No, so Id 5 is kept.
  dialogs_.yes_no_answers.push_back(false);
  page_.renumber_button()->click();
  EXPECT_EQ(grid().Cell(densities::kIdCol, 1), "5");
  dialogs_.yes_no_answers.push_back(true);
  page_.renumber_button()->click();
  // The second answer is Yes and numbering starts again from 1; each click asked once, so there
  // are two questions.
  EXPECT_EQ(grid().Cell(densities::kIdCol, 1), "1");
  EXPECT_EQ(dialogs_.yes_no_questions.size(), 2u);
}

TEST_F(DensitiesDataPageTest, MethodAndReportOptionsGoToTheDocument) {
  page_.method_box()->setCurrentIndex(2);
  // Index 2 of the method box is kMaximumDensity.
  EXPECT_EQ(page_.densities_page().data().method, densities::CorrectionMethod::kMaximumDensity);
  page_.row_numbers_box()->setChecked(true);
  EXPECT_TRUE(page_.densities_page().data().row_numbers);
  // A new document shows its own options again.
  workspace_.session().document().Reset();
  page_.Refresh();
  // After Reset and Refresh the controls show the new document's options: method index 0, no row
  // numbers, double spacing on.
  EXPECT_EQ(page_.method_box()->currentIndex(), 0);
  EXPECT_FALSE(page_.row_numbers_box()->isChecked());
  EXPECT_TRUE(page_.double_space_box()->isChecked());
}

}  // namespace
}  // namespace qx::testing

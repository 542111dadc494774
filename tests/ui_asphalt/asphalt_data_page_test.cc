// The Asphalt data page: typing runs the recalculation chain, the method
// and option switches recompute at once, manual entry changes the grey rows,
// Down and Up move between the grids, and an opened file is shown.
#include "ui/asphalt/asphalt_data_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "support/cell_typing.h"
#include "support/data_page_test.h"
#include "support/fake_dialogs.h"
#include "support/kind_workspace.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"

namespace qx::testing {
namespace {

using asphalt::Method;
using Which = ui::AsphaltDataPage::Which;

using AsphaltWorkspace = KindWorkspace<asphalt::AsphaltPage, TestKind::kAsphalt>;

class AsphaltDataPageTest : public DataPageTest<ui::AsphaltDataPage, AsphaltWorkspace> {
 protected:
  AsphaltDataPageTest() : DataPageTest({1250, 800}) {}

  QTableView* view(Which which) { return page_.editor(which)->view(); }
  const asphalt::AsphaltData& data() { return page_.asphalt_page().data(); }
  QWidget* Focused() { return page_.focusWidget(); }
  QModelIndex Current(Which which) { return view(which)->currentIndex(); }
};

TEST_F(AsphaltDataPageTest, TypingTheIgnitionWeighingsGivesTheContent) {
  // Mix properties: a title row; row 7 (Initial Weight) is model row 6.
  ASSERT_TRUE(EnterCell(view(Which::kMix), 6, 0, "1200.0"));
  QTableView* moisture = view(Which::kMoisture);
  ASSERT_TRUE(EnterCell(moisture, 0, 0, "500"));
  ASSERT_TRUE(EnterCell(moisture, 1, 0, "500"));
  ASSERT_TRUE(EnterCell(moisture, 2, 0, "100"));
  EXPECT_EQ(CellText(moisture, 3, 0), "0.000000");
  ASSERT_TRUE(EnterCell(view(Which::kExtraction), 0, 0, "70.0"));
  ASSERT_TRUE(EnterCell(view(Which::kExtraction), 1, 0, "0.30"));
  QTableView* results = view(Which::kResults);
  EXPECT_EQ(CellText(results, 0, 0), "1130.0");
  EXPECT_EQ(CellText(results, 5, 0), "5.89");
  EXPECT_EQ(CellText(results, 6, 0), "5.57");
  EXPECT_TRUE(document().modified());
  // The calculated column cannot be entered.
  EXPECT_FALSE(results->model()->flags(results->model()->index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(AsphaltDataPageTest, MethodSwitchRelabelsAndRecomputes) {
  page_.method_button(Method::kReflux)->click();
  EXPECT_EQ(data().method, Method::kReflux);
  QTableView* extraction = view(Which::kExtraction);
  EXPECT_EQ(extraction->model()->rowCount(), 6);
  EXPECT_EQ(extraction->model()->headerData(2, Qt::Vertical).toString(), "After Tare");
  const char* values[] = {"500", "1700", "1630", "20", "20.5", "100"};
  for (int row = 0; row < 6; ++row)
    ASSERT_TRUE(EnterCell(extraction, row, 0, values[row]));
  EXPECT_EQ(CellText(view(Which::kResults), 6, 0), "5.75");

  page_.method_button(Method::kIgnition)->click();
  EXPECT_EQ(extraction->model()->rowCount(), 2);
  EXPECT_EQ(CellText(view(Which::kResults), 6, 0), "");
}

TEST_F(AsphaltDataPageTest, SpecimenTypingAveragesAndManualEntryChangesTheGreyRows) {
  QTableView* specimens = view(Which::kSpecimens);
  // Title row above; grid row 1 is model row 0, grid column 1 model column 0.
  ASSERT_TRUE(EnterCell(specimens, 0, 0, "1200.0"));
  ASSERT_TRUE(EnterCell(specimens, 1, 0, "690.0"));
  ASSERT_TRUE(EnterCell(specimens, 2, 0, "1205.0"));
  ASSERT_TRUE(EnterCell(specimens, 3, 0, "25"));
  EXPECT_FALSE(CellText(specimens, 10, 0).isEmpty());
  EXPECT_EQ(CellText(specimens, 10, 4), CellText(specimens, 10, 0));
  const auto editable = [&](int row, int col) {
    return bool(specimens->model()->flags(specimens->model()->index(row, col)) &
                Qt::ItemIsEditable);
  };
  EXPECT_TRUE(editable(0, 0));
  EXPECT_FALSE(editable(7, 0));
  page_.manual_box()->click();
  EXPECT_TRUE(data().manual);
  EXPECT_FALSE(editable(0, 0));
  EXPECT_TRUE(editable(7, 0));
  EXPECT_EQ(Current(Which::kSpecimens).row(), 7);
}

// Cell by cell, as the entry mode says: the limits of rows 1-7 read "n/a"
// and stay empty, the limits of rows 8-11 are typed in both modes, and manual
// entry hides the weighings while their values stay in the cells.
TEST_F(AsphaltDataPageTest, SpecimenCellsByEntryMode) {
  QTableView* specimens = view(Which::kSpecimens);
  ASSERT_TRUE(EnterCell(specimens, 0, 0, "1200.0"));  // Dry Mass of A
  ui::GridTableModel* model = page_.editor(Which::kSpecimens)->model();
  struct Case {
    bool manual;
    int col, row;  // grid column and row
    const char* shown;
    bool editable;
  };
  const Case cases[] = {
      {false, 6, 1, "n/a", false},    {false, 7, 7, "n/a", false},   {false, 6, 8, "", true},
      {false, 7, 11, "", true},       {false, 1, 1, "1200.0", true}, {false, 1, 7, "", false},
      {false, 5, 1, "1200.0", false}, {false, 2, 8, "", false},      {true, 1, 1, "", false},
      {true, 5, 1, "", false},        {true, 1, 7, "", false},       {true, 6, 1, "n/a", false},
      {true, 1, 8, "", true},         {true, 6, 8, "", true},        {true, 7, 11, "", true},
      {true, 5, 8, "", false},
  };
  for (const Case& c : cases) {
    if (page_.manual_box()->isChecked() != c.manual) page_.manual_box()->click();
    const QModelIndex index = model->index(model->ModelRow(c.row), c.col - 1);
    SCOPED_TRACE(::testing::Message()
                 << (c.manual ? "manual" : "normal") << " column " << c.col << " row " << c.row);
    EXPECT_EQ(index.data(Qt::DisplayRole).toString(), QString(c.shown));
    EXPECT_EQ(bool(model->flags(index) & Qt::ItemIsEditable), c.editable);
    // Every closed cell is grey; a typed one is not.
    EXPECT_EQ(index.data(Qt::BackgroundRole).isValid(), !c.editable);
  }
  // What is shown in place of a cell is never stored.
  EXPECT_EQ(data().specimens.Cell(1, 1), "1200.0");
  for (int row = 1; row <= 7; ++row) {
    EXPECT_EQ(data().specimens.Cell(6, row), "");
    EXPECT_EQ(data().specimens.Cell(7, row), "");
  }
  // A limit of the stability is typed in normal entry too.
  page_.manual_box()->click();
  ASSERT_FALSE(data().manual);
  ASSERT_TRUE(EnterCell(specimens, model->ModelRow(8), 5, "8.0"));
  EXPECT_EQ(data().specimens.Cell(6, 8), "8.0");
}

// In the room the main window gives the page at its usual size, every grid
// shows all its columns and fixed rows, and no label, title word or value
// of the sample test is cut.
TEST_F(AsphaltDataPageTest, NothingIsCutAtTheUsualWindowSize) {
  const auto opened = document().Open(workspace_.copy().File("24-0412-3.ash"));
  ASSERT_EQ(opened.result, OpenOutcome::Result::kOpened) << opened.message;
  page_.Refresh();
  page_.resize(1180, 740);
  QCoreApplication::processEvents();

  for (Which which : {Which::kGradation, Which::kSpecimens, Which::kMix, Which::kExtraction,
                      Which::kResults, Which::kMoisture, Which::kMaxDensity}) {
    SCOPED_TRACE(static_cast<int>(which));
    QTableView* grid = view(which);
    const QAbstractItemModel* model = grid->model();
    const QRect viewport = grid->viewport()->rect();
    const int last_col = model->columnCount() - 1;
    EXPECT_LE(grid->visualRect(model->index(0, last_col)).right(), viewport.right());
    // The gradation grows and may scroll; the other grids show every row.
    if (which != Which::kGradation) {
      EXPECT_LE(grid->visualRect(model->index(model->rowCount() - 1, 0)).bottom(),
                viewport.bottom());
    }
    // The editor is shown whole by the page.
    QWidget* editor = page_.editor(which);
    EXPECT_EQ(editor->visibleRegion().boundingRect().size(), editor->size());

    const QHeaderView* titles = grid->horizontalHeader();
    const QFontMetrics title_metrics(titles->font());
    for (int col = 0; col <= last_col; ++col) {
      const int room = titles->sectionSize(col) - 4;
      if (titles->isVisible()) {
        for (const QString& word :
             model->headerData(col, Qt::Horizontal).toString().split(u' ', Qt::SkipEmptyParts))
          EXPECT_LE(title_metrics.horizontalAdvance(word), room) << word.toStdString();
      }
      for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->index(row, col).data().toString();
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(text), room) << text.toStdString();
      }
    }
    const QHeaderView* labels = grid->verticalHeader();
    if (labels->isVisible()) {
      const QFontMetrics label_metrics(labels->font());
      for (int row = 0; row < model->rowCount(); ++row) {
        const QString label = model->headerData(row, Qt::Vertical).toString();
        EXPECT_LE(label_metrics.horizontalAdvance(label), labels->width() - 4)
            << label.toStdString();
      }
    }
  }
  // Reflux's six rows fit the extraction grid as well.
  page_.method_button(Method::kReflux)->click();
  QCoreApplication::processEvents();
  QTableView* extraction = view(Which::kExtraction);
  EXPECT_EQ(extraction->model()->rowCount(), 6);
  EXPECT_LE(extraction->visualRect(extraction->model()->index(5, 0)).bottom(),
            extraction->viewport()->rect().bottom());
  const QFontMetrics label_metrics(extraction->verticalHeader()->font());
  EXPECT_LE(label_metrics.horizontalAdvance("Crucible + Fines Ater Burn"),
            extraction->verticalHeader()->width() - 4);
}

TEST_F(AsphaltDataPageTest, DownAndUpMoveBetweenTheGrids) {
  QTableView* specimens = view(Which::kSpecimens);
  specimens->setFocus();
  specimens->setCurrentIndex(specimens->model()->index(10, 0));
  QTest::keyClick(specimens, Qt::Key_Down);
  EXPECT_EQ(Focused(), page_.dirty_dry_edit());
  QTest::keyClick(page_.dirty_dry_edit(), Qt::Key_Down);
  EXPECT_EQ(Focused(), page_.clean_dry_edit());
  QTest::keyClick(page_.clean_dry_edit(), Qt::Key_Down);
  EXPECT_EQ(Focused(), view(Which::kMoisture));
  EXPECT_EQ(Current(Which::kMoisture).row(), 0);

  QTableView* moisture = view(Which::kMoisture);
  moisture->setCurrentIndex(moisture->model()->index(2, 0));
  QTest::keyClick(moisture, Qt::Key_Down);
  EXPECT_EQ(Focused(), view(Which::kMaxDensity));
  QTableView* max_density = view(Which::kMaxDensity);
  max_density->setCurrentIndex(max_density->model()->index(2, 0));
  QTest::keyClick(max_density, Qt::Key_Down);
  EXPECT_EQ(Focused(), view(Which::kMix));
  EXPECT_EQ(Current(Which::kMix).row(), 0);
  EXPECT_EQ(Current(Which::kMix).column(), 2);

  QTableView* mix = view(Which::kMix);
  mix->setCurrentIndex(mix->model()->index(6, 0));
  QTest::keyClick(mix, Qt::Key_Down);
  EXPECT_EQ(Focused(), view(Which::kExtraction));
  QTableView* extraction = view(Which::kExtraction);
  extraction->setCurrentIndex(extraction->model()->index(1, 0));
  QTest::keyClick(extraction, Qt::Key_Down);
  EXPECT_EQ(Focused(), view(Which::kResults));
  EXPECT_EQ(Current(Which::kResults).row(), 0);

  QTest::keyClick(view(Which::kResults), Qt::Key_Up);
  EXPECT_EQ(Focused(), mix);
  EXPECT_EQ(Current(Which::kMix).row(), 6);

  specimens->setFocus();
  specimens->setCurrentIndex(specimens->model()->index(0, 1));
  QTest::keyClick(specimens, Qt::Key_Up);
  EXPECT_EQ(Focused(), view(Which::kGradation));
}

TEST_F(AsphaltDataPageTest, AnOpenedFileIsShown) {
  const auto opened = document().Open(workspace_.copy().File("24-0412-3.ash"));
  ASSERT_EQ(opened.result, OpenOutcome::Result::kOpened) << opened.message;
  page_.Refresh();
  EXPECT_EQ(CellText(view(Which::kResults), 6, 0), "5.56");
  EXPECT_EQ(CellText(view(Which::kSpecimens), 10, 4), "2338");
  EXPECT_EQ(page_.dirty_dry_edit()->text(), "1130.0");
  EXPECT_TRUE(page_.method_button(Method::kIgnition)->isChecked());
  EXPECT_TRUE(page_.mtd_box()->isChecked());
  EXPECT_TRUE(page_.surface_area_label()->text().startsWith("Total Surface  Area: "));
}

// The blank columns left and right of a cell's drawn text, found in the
// grabbed viewport (dark pixels; the grid lines at the edges are left out).
std::pair<int, int> TextMargins(QTableView* grid, const QModelIndex& index) {
  const QImage image = grid->viewport()->grab().toImage();
  const QRect cell = grid->visualRect(index).adjusted(2, 2, -2, -2);
  int left = cell.right() + 1;
  int right = cell.left() - 1;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      if (qGray(image.pixel(x, y)) >= 96) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (right < left) return {-1, -1};
  return {left - cell.left(), cell.right() - right};
}

TEST_F(AsphaltDataPageTest, SpecimenCellsAreCentredAndTheOtherGridsStayRightAligned) {
  // Specimen A's dry mass is model cell (0, 0); "n/a" stands in column 6
  // (model column 5) of rows 1-7.
  QTableView* specimens = view(Which::kSpecimens);
  QLineEdit* editor = TypeIntoCell(specimens, 0, 0, "1200.0");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTableView* mix = view(Which::kMix);
  editor = TypeIntoCell(mix, 6, 0, "1200.0");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // No cursor or selection over the cells looked at.
  specimens->selectionModel()->clear();
  mix->selectionModel()->clear();
  QCoreApplication::processEvents();

  const struct {
    QModelIndex index;
    const char* text;
  } centred[] = {
      {specimens->model()->index(0, 0), "1200.0"},  // typed
      {specimens->model()->index(0, 4), "1200.0"},  // the average, grey
      {specimens->model()->index(0, 5), "n/a"},     // shown, never stored
  };
  for (const auto& cell : centred) {
    SCOPED_TRACE(cell.text);
    ASSERT_EQ(cell.index.data().toString(), cell.text);
    const auto [left, right] = TextMargins(specimens, cell.index);
    ASSERT_GE(left, 0) << "no text drawn";
    EXPECT_LE(std::abs(left - right), 3) << left << " left, " << right << " right";
  }
  const auto [left, right] = TextMargins(mix, mix->model()->index(6, 0));
  ASSERT_GE(left, 0) << "no text drawn";
  EXPECT_GT(left, right + 6) << left << " left, " << right << " right";
}

}  // namespace
}  // namespace qx::testing

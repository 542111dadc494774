// The Log data page: the layout switches renumber the columns, the pickers
// write the chosen pattern into the current row, typing marks the document
// modified, an opened log is shown with its own layout, and the list editor
// writes its rows back.
#include "ui/log/log_data_page.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "session/session.h"
#include "support/cell_typing.h"
#include "support/data_page_test.h"
#include "support/fake_dialogs.h"
#include "support/kind_workspace.h"
#include "tables/pattern_list_editor.h"
#include "ui/grid/grid_editor.h"
#include "ui/log/pattern_picker.h"
#include "ui/log/type_list_editor.h"

namespace qx::testing {
namespace {

using namespace borehole;

// Gets the borehole page of a session's document by kind; dynamic_cast on a reference throws
// std::bad_cast if that page has another type.
borehole::LogPage& DomainPage(Session& session) {
  return dynamic_cast<borehole::LogPage&>(session.document().page(TestKind::kLog));
}

using LogWorkspace = KindWorkspace<borehole::LogPage, TestKind::kLog>;

class LogDataPageTest : public DataPageTest<ui::LogDataPage, LogWorkspace> {
 protected:
  LogDataPageTest() : DataPageTest({1400, 800}) {}

  LogData& data() { return page_.log_page().data(); }
  // The kind constants number layout rows from one and the table numbers them from zero, hence row
  // - 1; column 0 holds the switch and column 2 the order.
  QTableWidgetItem* switch_item(int row) { return page_.layout_table()->item(row - 1, 0); }
  QString order_text(int row) { return page_.layout_table()->item(row - 1, 2)->text(); }
};

TEST_F(LogDataPageTest, SwitchesRenumberTheColumns) {
  // Starting from a default LogLayout makes the order numbers below independent of the workspace's
  // own layout.
  data().layout = LogLayout();
  page_.Refresh();
  switch_item(kMoistures)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(order_text(kMoistures), "");
  // With Moistures off, its order is empty, Depth (feet) shows 7 and Comments shows 6.
  EXPECT_EQ(order_text(kDepthFeet), "7");
  EXPECT_EQ(order_text(kComments), "6");
  switch_item(kVapors)->setCheckState(Qt::Checked);
  // Switching Vapors on gives it order 8 and also sets its row's on flag in the data.
  EXPECT_EQ(order_text(kVapors), "8");
  EXPECT_TRUE(data().layout.row(kVapors).on);
  // The order cannot be typed.
  EXPECT_FALSE(page_.layout_table()->item(kVapors - 1, 2)->flags() & Qt::ItemIsEditable);
}

TEST_F(LogDataPageTest, SoilPickerWritesPatternAndDescriptionIntoTheCurrentRow) {
  ASSERT_FALSE(page_.log_page().patterns().soils.entries.empty());
  QTableView* soils = page_.soils_editor()->view();
  ASSERT_TRUE(EnterCell(soils, 0, kLDepthTo, "1.5"));
  // Data rows are one above model rows: the EnterCell above set data row 1, and model row 2, made
  // current below, is data row 3.
  data().soils.InsertRow(2);
  data().soils.InsertRow(3);
  data().soils.SetCell(kLDepthTo, 2, "1.5");
  data().soils.SetCell(kLDepthTo, 3, "3.0");
  page_.soils_editor()->Refresh();
  soils->setCurrentIndex(soils->model()->index(2, kLDepthTo));
  // run_picker decides the dialog's outcome here: it selects SAND and accepts.
  page_.run_picker = [](ui::PatternPicker& picker) {
    const auto items = picker.list_widget()->findItems("SAND", Qt::MatchExactly);
    picker.list_widget()->setCurrentItem(items.front());
    picker.accept();
    return static_cast<int>(QDialog::Accepted);
  };
  page_.ChooseSoilPattern();
  // SAND is listed with soil2.bmp, so that picture name goes into data row 3.
  EXPECT_EQ(data().soils.Cell(kLPattern, 3), "soil2.bmp");
  // The range runs from the depth-to of the row above, 1.5, to this row's own 3.0, followed by the
  // chosen description.
  EXPECT_EQ(data().soils.Cell(kLDescription, 3), "1.5 to 3.0 - SAND");
  EXPECT_TRUE(document().modified());
}

TEST_F(LogDataPageTest, CancelledPickerChangesNothing) {
  page_.run_picker = [](ui::PatternPicker& picker) {
    picker.reject();
    return static_cast<int>(QDialog::Rejected);
  };
  page_.ChooseSampleSymbol();
  // Rejecting writes nothing, so the symbol cell of data row 1 stays empty.
  EXPECT_EQ(data().samples.Cell(kSSymbol, 1), "");
}

TEST_F(LogDataPageTest, OpenedLogShowsItsFieldsAndLayout) {
  const OpenOutcome opened = document().Open(workspace_.copy().File("24-0410-12.bor"));
  ASSERT_EQ(opened.result, OpenOutcome::Result::kOpened);
  page_.Refresh();
  EXPECT_EQ(page_.field("Water Level")->text(), "3.8");
  EXPECT_EQ(page_.field("Plate Number")->text(), "BH-3");
  EXPECT_EQ(switch_item(kWellConstruction)->checkState(), Qt::Checked);
  EXPECT_EQ(page_.soils_editor()->view()->model()->index(0, kLUsc).data().toString(), "OL");
  page_.box("2 pages")->setChecked(true);
  EXPECT_TRUE(data().two_pages);
}

TEST_F(LogDataPageTest, ListEditorWritesRowsBackOnlyWhenChanged) {
  // Rows come in as CRLF-ended "description,file" lines, and Bytes writes them back the same way
  // with only the edited cell changed.
  ui::TypeListEditor editor("CLAY,soil0.BMP\r\nSAND,soil2.bmp\r\n");
  editor.show();
  // Loading the rows alone does not count as a change.
  EXPECT_FALSE(editor.modified());
  QTableView* view = editor.editor()->view();
  ASSERT_TRUE(EnterCell(view, 1, 0, "GRAVEL"));
  EXPECT_TRUE(editor.modified());
  EXPECT_EQ(editor.Bytes(), "CLAY,soil0.BMP\r\nGRAVEL,soil2.bmp\r\n");
}

TEST_F(LogDataPageTest, PickerEditButtonEditsTheListFileAndRefills) {
  // The list file is rewritten and the workspace is loaded again, so the picker starts from these
  // three entries.
  workspace_.copy().Write("configs/soils.txt",
                          "CLAY,soil0.BMP\r\nSAND,soil2.bmp\r\nSILT,soil1.bmp\r\n");
  workspace_.session().LoadWorkspace(WorkspaceLoadRequest{});
  QStringList refilled;
  int kept_row = -1;
  // run_editor decides the editor's outcome: it renames the third line, SILT, to ALLUVIUM and
  // accepts.
  page_.run_editor = [](ui::TypeListEditor& editor) {
    EXPECT_EQ(editor.windowTitle(), "Edit Types");
    EXPECT_TRUE(EnterCell(editor.editor()->view(), 2, 0, "ALLUVIUM"));
    editor.accept();
    return static_cast<int>(QDialog::Accepted);
  };
  page_.run_picker = [&](ui::PatternPicker& picker) {
    picker.list_widget()->setCurrentRow(1);
    // Edit is pressed with row 1 current, and the list is then read back to see how it was
    // refilled.
    picker.edit_button()->click();
    for (int row = 0; row < picker.list_widget()->count(); ++row)
      refilled << picker.list_widget()->item(row)->text();
    kept_row = picker.list_widget()->currentRow();
    // Row 0 of the sorted list is now ALLUVIUM, the renamed SILT, so accepting writes soil1.bmp.
    picker.list_widget()->setCurrentRow(0);
    picker.accept();
    return static_cast<int>(QDialog::Accepted);
  };
  page_.ChooseSoilPattern();
  // The file holds the edit; the picker shows the rebuilt list, sorted, at
  // the position it had.
  EXPECT_EQ(workspace_.copy().Read("configs/soils.txt"),
            "CLAY,soil0.BMP\r\nSAND,soil2.bmp\r\nALLUVIUM,soil1.bmp\r\n");
  EXPECT_EQ(refilled, (QStringList{"ALLUVIUM", "CLAY", "SAND"}));
  EXPECT_EQ(kept_row, 1);
  // The chosen pattern lands in data row 1, and the page's pattern list now gives ALLUVIUM for
  // soil1.bmp.
  EXPECT_EQ(data().soils.Cell(kLPattern, 1), "soil1.bmp");
  EXPECT_EQ(FindPattern(page_.log_page().patterns().soils, "soil1.bmp")->description, "ALLUVIUM");
}

TEST_F(LogDataPageTest, ListEditorCancelledOrMissingFileLeavesTheList) {
  page_.run_editor = [](ui::TypeListEditor& editor) {
    EXPECT_TRUE(EnterCell(editor.editor()->view(), 0, 0, "CHANGED"));
    editor.reject();
    return static_cast<int>(QDialog::Rejected);
  };
  const auto before = workspace_.copy().Read("configs/samples.txt");
  // Rejecting the editor returns false and leaves samples.txt as it was, byte for byte.
  EXPECT_FALSE(page_.EditPatternList(PatternKind::kSamples));
  EXPECT_EQ(workspace_.copy().Read("configs/samples.txt"), before);
  std::filesystem::remove(workspace_.copy().path() / "configs" / "fills.txt");
  // With fills.txt deleted, editing fails with one "File not found" message that names the file.
  EXPECT_FALSE(page_.EditPatternList(PatternKind::kFills));
  EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{"File not found: fills.txt"}));
}

TEST_F(LogDataPageTest, PicturesThatCannotBeOpenedAreLoadMessages) {
  workspace_.copy().Write("configs/soils.txt", "LOAM,loam.bmp\r\nSAND,soil2.bmp\r\n");
  Session session(workspace_.copy().folder());
  // The expected message joins the images folder path and the picture's file name.
  const std::string expected = "Cannot open file " + session.paths().ImagesFolder() + "loam.bmp";
  auto count = [&expected](const Session& s) {
    return std::count_if(s.load_problems().begin(), s.load_problems().end(),
                         [&expected](const Error& e) { return e.message == expected; });
  };
  // Building the session loads the workspace, which reports loam.bmp once.
  EXPECT_EQ(count(session), 1);
  // Each load says it again, once.
  session.LoadWorkspace(WorkspaceLoadRequest{});
  // A count of 1, not 2, shows that the earlier load's report is replaced rather than added to.
  EXPECT_EQ(count(session), 1);
  const auto& soils = DomainPage(session).patterns().soils;
  ASSERT_EQ(soils.entries.size(), 1u);
  // The entry whose picture failed is left out, so only SAND remains.
  EXPECT_EQ(soils.entries[0].description, "SAND");
}

TEST_F(LogDataPageTest, RowButtonsActOnTheGridThatLastHadTheFocus) {
  data().layout = LogLayout();
  page_.Refresh();
  // The row buttons are shared by the grids and are found by object name.
  auto* insert = page_.findChild<QPushButton*>("insertRowButton");
  auto* remove = page_.findChild<QPushButton*>("deleteRowButton");
  ASSERT_TRUE(insert && remove);
  // The grids have no buttons of their own.
  EXPECT_EQ(page_.samples_editor()->insert_row_button(), nullptr);
  insert->click();  // no grid used yet: nothing happens
  // The samples grid has 2 rows, and no grid has had the focus yet, so the click changed nothing.
  EXPECT_EQ(data().samples.RowCount(), 2);
  page_.activateWindow();
  // Activating the window and processing events lets the focus change reach the page, which then
  // treats samples as the last focused grid.
  page_.samples_editor()->view()->setFocus();
  QApplication::processEvents();
  insert->click();
  EXPECT_EQ(data().samples.RowCount(), 3);
  // Only samples gained a row, and moisture keeps its 2.
  EXPECT_EQ(data().moisture.RowCount(), 2);
  // On the layout grid they switch the current row off and on.
  QTableWidget* layout = page_.layout_table();
  layout->setFocus();
  QApplication::processEvents();
  layout->setCurrentCell(kMoistures - 1, 1);
  remove->click();
  EXPECT_FALSE(data().layout.row(kMoistures).on);
  // On the layout grid, remove switches Moistures off instead of deleting the row, so Descriptions
  // moves to order 2.
  EXPECT_EQ(order_text(kDescriptions), "2");
  EXPECT_EQ(layout->currentRow(), kDescriptions - 1);  // the next ticked row
  layout->setCurrentCell(kVapors - 1, 1);
  // Insert on Vapors switches it on with order 8, and the samples grid keeps its 3 rows.
  insert->click();
  EXPECT_EQ(order_text(kVapors), "8");
  EXPECT_EQ(data().samples.RowCount(), 3);
}

TEST_F(LogDataPageTest, MainPanelKeepsTheStoredWidth) {
  LocalSettings settings;
  settings.log_panel_width = 420;
  // Before the page is first shown (the settings come when the window is).
  ui::LogDataPage hidden(workspace_.page(), workspace_.session(), dialogs_);
  // Settings applied before the first show are kept, and StoreLocalSettings reports them back.
  hidden.ApplyLocalSettings(settings);
  LocalSettings stored;
  hidden.StoreLocalSettings(stored);
  EXPECT_EQ(stored.log_panel_width, 420);
  hidden.resize(1400, 800);
  hidden.show();
  // Shown 1400 wide, the main panel takes the stored 420.
  EXPECT_EQ(hidden.main_panel()->width(), 420);
  // A wider window widens the rest of the page.
  hidden.resize(1600, 800);
  EXPECT_EQ(hidden.main_panel()->width(), 420);

  page_.ApplyLocalSettings(settings);
  EXPECT_EQ(page_.main_panel()->width(), 420);
  settings.log_panel_width = 0;
  // Storing overwrites the 0 with the panel's actual width, 420.
  page_.StoreLocalSettings(settings);
  EXPECT_EQ(settings.log_panel_width, 420);
}

// The texts of an opened log are read whole in the samples and comments
// grids: no value is cut to "0...." at the window size the page is used at.
TEST_F(LogDataPageTest, TheExampleLogsSamplesAndCommentsAreNotCut) {
  const OpenOutcome opened = document().Open(workspace_.copy().File("24-0410-12.bor"));
  ASSERT_EQ(opened.result, OpenOutcome::Result::kOpened) << opened.message;
  page_.Refresh();
  page_.resize(1270, 760);
  QApplication::processEvents();

  for (ui::GridEditor* editor : {page_.samples_editor(), page_.comments_editor()}) {
    QTableView* view = editor->view();
    const QAbstractItemModel* model = view->model();
    ASSERT_GE(model->rowCount(), 3);
    // The item's text margins on both sides.
    const int margins =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int col = 0; col < model->columnCount(); ++col) {
      // The symbol column shows pictures; the hidden column nothing.
      if (view->isColumnHidden(col) || (editor == page_.samples_editor() && col == kSSymbol))
        continue;
      for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->index(row, col).data().toString();
        // Each text's width plus the margins must fit inside its column, so that no text is cut.
        EXPECT_LE(view->fontMetrics().horizontalAdvance(text) + margins, view->columnWidth(col))
            << text.toStdString();
      }
    }
    // The last column ends inside the grid, so nothing is scrolled away.
    const int last = model->columnCount() - 1 - (editor == page_.samples_editor() ? 1 : 0);
    // In the samples grid the column checked is the one before the last.
    EXPECT_LE(view->columnViewportPosition(last) + view->columnWidth(last),
              view->viewport()->width());
  }
}

// The widths of every column of the seven grids go to the local settings,
// one per column, and come back from them.
TEST_F(LogDataPageTest, EveryColumnWidthIsStoredAndRestored) {
  LocalSettings stored;
  page_.StoreLocalSettings(stored);
  // Column counts per grid, in the order they are stored; index 1 is samples and index 2 is soils,
  // as the checks below use.
  const std::size_t columns[] = {6, 5, 4, 4, 2, 5, 2};
  for (std::size_t grid = 0; grid < std::size(columns); ++grid)
    EXPECT_EQ(stored.log_grid_column_widths[grid].size(), columns[grid]) << grid;
  EXPECT_EQ(stored.log_grid_column_widths[1][kSDepth],
            page_.samples_editor()->view()->columnWidth(kSDepth));

  LocalSettings read = stored;
  // Changing one width in each of two lists and applying them shows that each grid takes its own
  // list by index.
  read.log_grid_column_widths[1][kSBlows] = 77;
  read.log_grid_column_widths[2][kLDescription] = 333;
  page_.ApplyLocalSettings(read);
  EXPECT_EQ(page_.samples_editor()->view()->columnWidth(kSBlows), 77);
  EXPECT_EQ(page_.soils_editor()->view()->columnWidth(kLDescription), 333);
  // The hidden column stays hidden.
  EXPECT_TRUE(page_.samples_editor()->view()->isColumnHidden(kSOther));
}

}  // namespace
}  // namespace qx::testing

// The lookup table editor window: it shows the workspace's table, OK writes
// it back unchanged when nothing was edited, a row that cannot be stored
// keeps the window open and writes nothing, and Import reads import.txt of
// the current folder.
#include "ui/tables/lookup_table_window.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/locale.h"
#include "support/cell_typing.h"
#include "support/fake_dialogs.h"
#include "support/temp_folder.h"
#include "support/workspace_copy.h"
#include "tables/lookup_tables.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_view.h"

namespace qx::testing {
namespace {

// Members are built in declaration order, so dialogs_ exists before window_ takes a reference to
// it, and the locale object is made before any window or table text.
class LookupTableWindowTest : public ::testing::Test {
 protected:
  std::filesystem::path Configs() const { return copy_.File("configs"); }
  std::string TableBytes(const char* name) const {
    // A file that cannot be read comes back as an empty string, which is why the first test
    // asserts that its table is not empty before comparing bytes.
    return copy_.Read(std::string("configs/") + name).value_or("");
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  WorkspaceCopy copy_;
  FakeDialogs dialogs_;
  ui::LookupTableWindow window_{dialogs_};
};

TEST_F(LookupTableWindowTest, OkWithoutEditsWritesTheSameTable) {
  const std::string before = TableBytes("default.rng");
  ASSERT_FALSE(before.empty());
  window_.Load(Configs(), tables::kRingCalibrationFile, tables::kRingCalibrationTitle);
  EXPECT_EQ(window_.title_label()->text(), "Ring Calibration RC()");
  QTableView* view = window_.grid_editor()->view();
  // Each stored row takes 16 bytes, as the last check of the next test also shows, so a 160-byte
  // table would give 10 grid rows.
  EXPECT_EQ(view->model()->rowCount(), static_cast<int>(before.size() / 16));
  EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), "Return");
  window_.ok_button()->click();
  EXPECT_EQ(window_.result(), QDialog::Accepted);
  EXPECT_EQ(TableBytes("default.rng"), before);
}

TEST_F(LookupTableWindowTest, ABadRowKeepsTheWindowOpenAndWritesNothing) {
  const std::string before = TableBytes("default.tmp");
  window_.Load(Configs(), tables::kTemperatureCorrectionFile, tables::kTemperatureCorrectionTitle);
  window_.show();
  QTableView* view = window_.grid_editor()->view();
  ASSERT_TRUE(EnterCell(view, 2, 1, "warm"));
  window_.ok_button()->click();
  // The bad Return is on model row 2, and the message counts rows from one, so it names row 3; the
  // cursor is left on that row and the file is not written.
  EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{"error on row 3"}));
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(view->currentIndex().row(), 2);
  EXPECT_EQ(TableBytes("default.tmp"), before);

  // Typed with two decimals, an Input is stored as typed.
  ASSERT_TRUE(EnterCell(view, 2, 0, "0.29"));
  ASSERT_TRUE(EnterCell(view, 2, 1, "1.5"));
  window_.ok_button()->click();
  const tables::LookupTable saved = tables::ReadLookupTable(TableBytes("default.tmp"));
  ASSERT_GT(saved.size(), 2u);
  EXPECT_EQ(saved[2], (tables::LookupRow{0.29, 1.5}));
  // Writing only the first saved row gives the first 16 bytes of the old file, so the row that was
  // not edited was saved as it was.
  EXPECT_EQ(tables::WriteLookupTable({saved[0]}), before.substr(0, 16));
}

TEST_F(LookupTableWindowTest, ImportReadsImportTxtOfTheCurrentFolder) {
  TempFolder folder;
  const auto previous = std::filesystem::current_path();
  // Import reads from the process's current folder, so the test moves into an empty temporary
  // folder, where the first click finds no import.txt and shows one message.
  std::filesystem::current_path(folder.path());
  window_.Load(Configs(), "missing.rng", tables::kRingCalibrationTitle);
  window_.import_button()->click();
  EXPECT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0], std::string(tables::kImportMissingMessage));

  // Two CRLF-ended lines, each an Input and a Return separated by a space.
  std::ofstream(folder / "import.txt", std::ios::binary) << "100 2.81\r\n200 5.6\r\n";
  window_.import_button()->click();
  // The old folder is restored before the ASSERT below, because a failed ASSERT returns at once
  // and would leave later tests in the temporary folder.
  std::filesystem::current_path(previous);
  QTableView* view = window_.grid_editor()->view();
  ASSERT_EQ(view->model()->rowCount(), 2);
  EXPECT_EQ(CellText(view, 1, 1), "5.6");
  // missing.rng did not exist at Load, and OK creates it holding the two imported rows.
  window_.ok_button()->click();
  EXPECT_EQ(tables::ReadLookupTable(TableBytes("missing.rng")),
            (tables::LookupTable{{100, 2.81}, {200, 5.6}}));

  window_.clear_all_button()->click();
  // Clearing all rows leaves one row rather than none.
  EXPECT_EQ(view->model()->rowCount(), 1);
}

}  // namespace
}  // namespace qx::testing

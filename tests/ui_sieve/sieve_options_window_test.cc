// The sieve report options window: showing a stored section or the proposal,
// apply writing every key of the section, the FM list's rows, the ranges
// mirror, Ok, Cancel and a settings file that cannot be read.
#include "ui/sieve/sieve_options_window.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kinds/sieve/options_grids.h"
#include "kinds/sieve/sieve_options.h"
#include "sieve_workspace.h"
#include "support/cell_typing.h"
#include "support/fake_dialogs.h"
#include "ui/grid/grid_table_model.h"

namespace qx::testing {
namespace {

// Sizes are kept as strings so tests compare the exact text the window keeps; "0.160" keeps its
// trailing zero, and the insert test expects it unchanged in the grid.
const std::vector<std::string> kSevenFmSieves = {"10.0", "5.0",   "2.5",  "1.25",
                                                 "0.63", "0.315", "0.160"};

// Each test gets a fresh workspace, fake dialogs that record error messages, and a window bound to
// the workspace session; applies_ counts calls of the callback given at Open.
class SieveOptionsWindowTest : public ::testing::Test {
 protected:
  // The callback only counts, so a test tells whether an apply went through by reading applies_.
  // Tests pass section names in lower case while settings are written in mixed case, so they also
  // depend on sections being found regardless of case.
  void Open(const std::string& section) {
    window_.Open(section, "Sieve Reporting Options", [this] { ++applies_; });
  }

  // Changes keys of the workspace's "Quarnix.ini" before the window opens.
  void EditSettings(const std::function<void(IniFile&)>& edit) {
    // Must run before Open, since the window reads the section from the saved file when it opens.
    IniFile settings = workspace_.Settings();
    edit(settings);
    ASSERT_TRUE(settings.Save(workspace_.SettingsPath()).ok());
  }

  // Stores `sizes` as the section's FM list, FM1 onward, and no other FM
  // key, so that a test does not depend on the example workspace's list.
  static void StoreFmList(IniFile& settings, const std::string& section,
                          const std::vector<std::string>& sizes) {
    // Walks every possible FM slot. For three sizes it writes FM1 to FM3 and erases FM4 up to
    // kMaxFmSieves, so no stored key past the list survives.
    for (int k = 1; k <= sieve::kMaxFmSieves; ++k) {
      const std::string key = "FM" + std::to_string(k);
      if (k <= static_cast<int>(sizes.size())) {
        settings.WriteString(section, key, sizes[k - 1]);
      } else {
        settings.EraseKey(section, key);
      }
    }
  }

  // Rows are labelled by position in the vertical header, so these names show how rows are
  // numbered after inserts and deletes.
  std::vector<std::string> FmNames() {
    std::vector<std::string> names;
    for (int row = 0; row < window_.fm_model()->rowCount(); ++row) {
      names.push_back(window_.fm_model()
                          ->headerData(row, Qt::Vertical, Qt::DisplayRole)
                          .toString()
                          .toStdString());
    }
    return names;
  }

  // Members are built in declaration order, so workspace_ and dialogs_ exist before window_ takes
  // its session and dialogs.
  SieveWorkspace workspace_;
  FakeDialogs dialogs_;
  ui::SieveOptionsWindow window_{workspace_.session(), dialogs_};
  int applies_ = 0;
};

TEST_F(SieveOptionsWindowTest, ShowsTheStoredSection) {
  EditSettings([](IniFile& settings) {
    settings.WriteBool("SieveOptions.txt", "checkbox1", false);
    settings.WriteBool("SieveOptions.txt", "checkbox2", true);
    settings.WriteString("SieveOptions.txt", "range1", "4.75");
    settings.WriteString("SieveOptions.txt", "edit1", "Opening (mm)");
    settings.WriteInteger("SieveOptions.txt", "spinedit1", 1);
    settings.WriteInteger("SieveOptions.txt", "spinedit2", 4);
    StoreFmList(settings, "SieveOptions.txt", {"10.0", "5.0", "2.5"});
  });
  // Opened as "sieveoptions.txt" though the keys went under "SieveOptions.txt"; the stored values
  // still show.
  Open("sieveoptions.txt");
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(window_.windowTitle(), "Sieve Reporting Options");
  // Boxes are numbered from 1 to match the keys checkbox1 onward.
  EXPECT_FALSE(window_.check_box(1)->isChecked());
  EXPECT_TRUE(window_.check_box(2)->isChecked());
  EXPECT_TRUE(window_.check_box(4)->isChecked());
  // range1 is the minimum of grid row 1 and is mirrored as the maximum of grid row 2; range2, not
  // written here, keeps 0.074.
  EXPECT_EQ(window_.ranges_grid().Cell(sieve::kRangeMinCol, 1), "4.75");
  EXPECT_EQ(window_.ranges_grid().Cell(sieve::kRangeMaxCol, 2), "4.75");
  EXPECT_EQ(window_.ranges_grid().Cell(sieve::kRangeMinCol, 2), "0.074");
  EXPECT_EQ(window_.x_label_edit()->text(), "Opening (mm)");
  EXPECT_EQ(window_.y_label_edit()->text(), "% Passing");
  EXPECT_EQ(window_.precision_spin(1)->value(), 1);
  EXPECT_EQ(window_.precision_spin(2)->value(), 4);
  EXPECT_EQ(sieve::FmSizes(window_.fm_grid()), (std::vector<std::string>{"10.0", "5.0", "2.5"}));
  EXPECT_EQ(FmNames(), (std::vector<std::string>{"FM1", "FM2", "FM3"}));
}

TEST_F(SieveOptionsWindowTest, ASectionWithoutOptionsShowsTheProposal) {
  Open("hydrooptions.txt");  // holds only the hydrometer page's switches
  // Only switches 1 and 4 are on in the proposal.
  const bool proposed[9] = {true, false, false, true, false, false, false, false, false};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(window_.check_box(i + 1)->isChecked(), proposed[i]) << i;
  EXPECT_EQ(sieve::RangeBoundaries(window_.ranges_grid()),
            (std::array<std::string, 3>{"5.0", "0.074", "0.005"}));
  EXPECT_EQ(window_.x_label_edit()->text(), "Sieve Size (mm)");
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(window_.precision_spin(i)->value(), 2) << i;
  EXPECT_EQ(sieve::FmSizes(window_.fm_grid()), sieve::OptionsWindowProposal().fm_sieves);
  // The proposal's list has seven sizes, so its last row is FM7.
  EXPECT_EQ(FmNames().back(), "FM7");
}

// FM1 holds a size, FM2 is present but empty and FM3 is missing. Loading stops at the first
// missing key, so the result is {"10.0", ""}: the empty FM2 still counts as a row, and FM4 is
// never reached.
TEST_F(SieveOptionsWindowTest, TheFmListRunsWhileItsKeysArePresent) {
  EditSettings([](IniFile& settings) {
    settings.WriteString("Gaps.txt", "FM1", "10.0");
    settings.WriteString("Gaps.txt", "FM2", "");
    settings.WriteString("Gaps.txt", "FM4", "1.25");
  });
  Open("gaps.txt");
  EXPECT_EQ(sieve::FmSizes(window_.fm_grid()), (std::vector<std::string>{"10.0", ""}));
}

TEST_F(SieveOptionsWindowTest, ApplyWritesEveryKeyOfTheSection) {
  // The spy is made before Open so that an emission during the later apply is counted.
  QSignalSpy refresh(&window_, &ui::SieveOptionsWindow::refreshViewsRequested);
  Open("AsphaltSieveOptions.txt");
  const bool switches[9] = {false, true, true, false, true, true, false, true, true};
  for (int i = 0; i < 9; ++i)
    window_.check_box(i + 1)->setChecked(switches[i]);
  // View row 0, column 0 is the first boundary (range1). Row 1 gets "abc", which is saved as typed
  // and read back as a default further down.
  ASSERT_TRUE(EnterCell(window_.ranges_view(), 0, 0, "4.75"));
  ASSERT_TRUE(EnterCell(window_.ranges_view(), 1, 0, "abc"));
  window_.x_label_edit()->setText("Opening (mm)");
  window_.y_label_edit()->setText("Passing (%)");
  for (int i = 1; i <= 3; ++i)
    window_.precision_spin(i)->setValue(i + 2);
  // Replaces the seventh size; it is saved as FM7 exactly as typed, "0.16".
  ASSERT_TRUE(EnterCell(window_.fm_view(), 6, 0, "0.16"));
  window_.apply_button()->click();

  // Read back from disk, so the checks see what apply saved and not the window's state.
  const IniFile settings = workspace_.Settings();
  const std::string section = "AsphaltSieveOptions.txt";
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(settings.ReadString(section, "checkbox" + std::to_string(i + 1), "?"),
              switches[i] ? "1" : "0")
        << i;
  }
  // Boundaries are kept as typed; one that is not a number loads as its
  // default.
  EXPECT_EQ(settings.ReadString(section, "range1", ""), "4.75");
  EXPECT_EQ(settings.ReadString(section, "range2", ""), "abc");
  // range3 was never edited and keeps the proposal's 0.005.
  EXPECT_EQ(settings.ReadString(section, "range3", ""), "0.005");
  EXPECT_EQ(settings.ReadString(section, "edit1", ""), "Opening (mm)");
  EXPECT_EQ(settings.ReadString(section, "edit2", ""), "Passing (%)");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(settings.ReadInteger(section, "spinedit" + std::to_string(i), 0), i + 2);
  }
  const std::vector<std::string> fm = {"10.0", "5.0", "2.5", "1.25", "0.63", "0.315", "0.16"};
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(settings.ReadString(section, "FM" + std::to_string(k), ""), fm[k - 1]) << k;
  }
  // Parsing the saved section gives gravel_sand 4.75 from range1, while range2 "abc" is not a
  // number and gives 0.074.
  const sieve::SieveReportOptions loaded = sieve::GetSieveOptions(settings, section);
  EXPECT_EQ(loaded.gravel_sand, 4.75);
  EXPECT_EQ(loaded.sand_silt, 0.074);
  EXPECT_TRUE(loaded.reverse);

  EXPECT_EQ(applies_, 1);
  // After an apply, Cancel is disabled. Apply also asks the views to refresh once and leaves the
  // window open, unlike Ok.
  EXPECT_FALSE(window_.cancel_button()->isEnabled());
  EXPECT_EQ(refresh.count(), 1);
  EXPECT_TRUE(window_.isVisible());
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(SieveOptionsWindowTest, DeletingTheSeventhRowLeavesSixFmKeys) {
  EditSettings(
      [](IniFile& settings) { StoreFmList(settings, "SieveOptions.txt", kSevenFmSieves); });
  Open("sieveoptions.txt");
  // Selects the seventh row (index 6) so that delete removes the last size.
  window_.fm_view()->setCurrentIndex(window_.fm_model()->index(6, 0));
  window_.delete_row_button()->click();
  EXPECT_EQ(window_.fm_model()->rowCount(), 6);
  window_.apply_button()->click();
  const IniFile settings = workspace_.Settings();
  for (int k = 1; k <= 6; ++k) {
    // FM1 to FM6 are written and the stale FM7 is erased rather than left behind. FM6 is then the
    // sixth size, "0.315".
    EXPECT_TRUE(settings.KeyExists("SieveOptions.txt", "FM" + std::to_string(k))) << k;
  }
  EXPECT_FALSE(settings.KeyExists("SieveOptions.txt", "FM7"));
  EXPECT_EQ(settings.ReadString("SieveOptions.txt", "FM6", ""), "0.315");
}

TEST_F(SieveOptionsWindowTest, InsertRowMovesTheSizesDownAndNamesTheNewLastRow) {
  EditSettings(
      [](IniFile& settings) { StoreFmList(settings, "SieveOptions.txt", kSevenFmSieves); });
  Open("sieveoptions.txt");
  // Row 1 is selected, so the new empty row goes in at index 1 and "5.0" onward move down one
  // place.
  window_.fm_view()->setCurrentIndex(window_.fm_model()->index(1, 0));
  window_.insert_row_button()->click();
  EXPECT_EQ(sieve::FmSizes(window_.fm_grid()),
            (std::vector<std::string>{"10.0", "", "5.0", "2.5", "1.25", "0.63", "0.315", "0.160"}));
  EXPECT_EQ(FmNames().back(), "FM8");
  // The selection stays on the inserted row.
  EXPECT_EQ(window_.fm_view()->currentIndex().row(), 1);
  // At twenty rows the list is full.
  for (int i = 0; i < 20; ++i)
    window_.insert_row_button()->click();
  EXPECT_EQ(window_.fm_model()->rowCount(), sieve::kMaxFmSieves);
}

TEST_F(SieveOptionsWindowTest, RangesMirrorOnEveryKeyAndOnlyBoundariesAreEntered) {
  Open("sieveoptions.txt");
  QTableView* view = window_.ranges_view();
  // View row 1, column 0 is a grid row one higher (grid row 2), so its mirror lands in grid row
  // 3's maximum, which is view row 2, column 1.
  ASSERT_NE(TypeIntoCell(view, 1, 0, "0.07"), nullptr);  // Sand's minimum
  EXPECT_EQ(window_.ranges_grid().Cell(sieve::kRangeMaxCol, 3), "0.07");
  // The mirror is updated while the editor is still open, before the edit is committed.
  EXPECT_EQ(CellText(view, 2, 1), "0.07");  // Silt's maximum
  // Types into the same open editor: "0.07" plus "5" gives "0.075" in Silt's maximum, so the
  // mirror follows each key.
  QTest::keyClicks(qobject_cast<QLineEdit*>(view->indexWidget(view->model()->index(1, 0))), "5");
  EXPECT_EQ(CellText(view, 2, 1), "0.075");

  // Across the 4 by 2 table, only column 0 of rows 0 to 2 (the three boundaries) is editable.
  // Every other cell is read-only and has a background colour.
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 2; ++column) {
      const QModelIndex index = view->model()->index(row, column);
      const bool boundary = column == 0 && row < 3;
      EXPECT_EQ(static_cast<bool>(index.flags() & Qt::ItemIsEditable), boundary) << row << column;
      EXPECT_EQ(index.data(Qt::BackgroundRole).isValid(), !boundary) << row << column;
    }
  }
  EXPECT_EQ(view->model()->headerData(3, Qt::Vertical).toString(), "Clay");
  EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), "Maximum");
}

TEST_F(SieveOptionsWindowTest, CancelClosesWithoutSaving) {
  // Raw bytes are kept so the check after Cancel compares the file byte for byte.
  const std::string before = workspace_.SettingsBytes();
  Open("sieveoptions.txt");
  window_.check_box(3)->setChecked(true);
  window_.precision_spin(1)->setValue(5);
  window_.fm_view()->setCurrentIndex(window_.fm_model()->index(0, 0));
  // A row deletion is discarded by Cancel along with the switch and spin changes.
  window_.delete_row_button()->click();
  window_.cancel_button()->click();
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(workspace_.SettingsBytes(), before);
  EXPECT_EQ(applies_, 0);
}

TEST_F(SieveOptionsWindowTest, ClickingASwitchAppliesOnceTheWindowIsShowing) {
  Open("sieveoptions.txt");
  // Hidden but still holding the section from Open.
  window_.hide();
  window_.check_box(9)->click();  // not showing: nothing stored
  EXPECT_EQ(applies_, 0);
  // ReadBool with default true returns false only when the key is stored as "0", so checkbox9 held
  // 0 and the hidden click stored nothing.
  EXPECT_FALSE(workspace_.Settings().ReadBool("SieveOptions.txt", "checkbox9", true));

  Open("sieveoptions.txt");
  window_.check_box(9)->click();
  EXPECT_EQ(applies_, 1);
  // With default false, true means a non-zero value was stored: the click applied at once while
  // showing, and so Cancel is disabled.
  EXPECT_TRUE(workspace_.Settings().ReadBool("SieveOptions.txt", "checkbox9", false));
  EXPECT_FALSE(window_.cancel_button()->isEnabled());
  // Opening the window again offers Cancel again.
  Open("sieveoptions.txt");
  EXPECT_TRUE(window_.cancel_button()->isEnabled());
}

TEST_F(SieveOptionsWindowTest, OkAppliesAndClosesWithoutAskingForARefresh) {
  // Ok applies as Apply does, but the spy stays at 0 where Apply gives 1.
  QSignalSpy refresh(&window_, &ui::SieveOptionsWindow::refreshViewsRequested);
  Open("sieveoptions.txt");
  window_.y_label_edit()->setText("Finer (%)");
  window_.ok_button()->click();
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(applies_, 1);
  EXPECT_EQ(refresh.count(), 0);
  EXPECT_EQ(workspace_.Settings().ReadString("SieveOptions.txt", "edit2", ""), "Finer (%)");
}

TEST_F(SieveOptionsWindowTest, ASettingsFileThatCannotBeReadIsReportedAndKeepsTheWindow) {
  // A folder in place of the settings file makes loading fail, as the INI tests show for a folder
  // at the file's path.
  std::filesystem::remove(workspace_.SettingsPath());
  std::filesystem::create_directory(workspace_.SettingsPath());
  Open("sieveoptions.txt");
  window_.ok_button()->click();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_NE(dialogs_.errors[0].find("Quarnix.ini"), std::string::npos) << dialogs_.errors[0];
  // Nothing was applied, so the callback count stays 0, the window stays open and Cancel stays
  // enabled.
  EXPECT_EQ(applies_, 0);
  EXPECT_TRUE(window_.isVisible());
  EXPECT_TRUE(window_.cancel_button()->isEnabled());
}

}  // namespace
}  // namespace qx::testing

// The Concrete data page: typing a diameter and a load gives the area and the
// strength, the cursor jumps over the computed columns, the fields edit the
// document, the options window applies through the page, the specified
// properties are saved with their file extension once, and an opened file is shown.
#include "ui/concrete/concrete_data_page.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/safe_save.h"
#include "core/workspace/ini_file.h"
#include "kinds/concrete/concrete_options.h"
#include "support/cell_typing.h"
#include "support/data_page_test.h"
#include "support/fake_dialogs.h"
#include "support/kind_workspace.h"
#include "ui/concrete/concrete_options_window.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_view.h"

namespace qx::testing {
namespace {

using concrete::Field;

// Model rows are the grid's cylinder rows less one: row 0 is the header.
constexpr int ModelRow(int cylinder) {
  // Cylinder 2 maps to model row 1. Cylinder numbers count the grid's header row, which the model
  // does not show.
  return cylinder - 1;
}

using ConcreteWorkspace = KindWorkspace<concrete::ConcretePage, TestKind::kConcrete>;

class ConcreteDataPageTest : public DataPageTest<ui::ConcreteDataPage, ConcreteWorkspace> {
 protected:
  ConcreteDataPageTest() : DataPageTest({1200, 700}) {}

  // cylinders() reads the domain grid straight from the workspace page, not from the table model.
  const Grid& cylinders() { return workspace_.page().data().cylinders; }
  QTableView* view() { return page_.grid_editor()->view(); }
};

TEST_F(ConcreteDataPageTest, DiameterAndLoadGiveAreaAndStrengthWithTheWorkspaceOptions) {
  // The example workspace's options: multiplier 1000, strength to 0.1.
  ASSERT_TRUE(EnterCell(view(), ModelRow(2), concrete::kSpecimenCol, "C1"));
  // Diameter 100 gives pi * 50^2 = 7853.98, shown with no decimals as 7854. Strength stays blank
  // until a load is typed.
  ASSERT_TRUE(EnterCell(view(), ModelRow(2), concrete::kDiameterCol, "100"));
  EXPECT_EQ(CellText(view(), ModelRow(2), concrete::kAreaCol), "7854");
  EXPECT_EQ(CellText(view(), ModelRow(2), concrete::kStrengthCol), "");
  ASSERT_TRUE(EnterCell(view(), ModelRow(2), concrete::kMaxLoadCol, "471.2"));
  // 471.2 times the multiplier 1000 is 471200, and 471200 / 7853.98 = 59.996, shown to one decimal
  // as 60.0.
  EXPECT_EQ(CellText(view(), ModelRow(2), concrete::kStrengthCol), "60.0");
  // A zero diameter gives zero area, and the strength cell goes blank instead of showing a
  // quotient.
  ASSERT_TRUE(EnterCell(view(), ModelRow(2), concrete::kDiameterCol, "0"));
  EXPECT_EQ(CellText(view(), ModelRow(2), concrete::kStrengthCol), "");
  EXPECT_TRUE(document().modified());

  // The computed cells cannot be entered.
  const QModelIndex area = view()->model()->index(ModelRow(2), concrete::kAreaCol);
  EXPECT_FALSE(view()->model()->flags(area) & Qt::ItemIsEditable);
}

TEST_F(ConcreteDataPageTest, CursorJumpsOverBothComputedColumns) {
  view()->setFocus();
  // Pressing Right from the load column skips the computed columns and stops on the fracture type.
  // Pressing Left from there skips them again and returns to the load.
  view()->setCurrentIndex(view()->model()->index(0, concrete::kMaxLoadCol));
  QTest::keyClick(view(), Qt::Key_Right);
  EXPECT_EQ(view()->currentIndex().column(), concrete::kFractureTypeCol);
  QTest::keyClick(view(), Qt::Key_Left);
  EXPECT_EQ(view()->currentIndex().column(), concrete::kMaxLoadCol);
}

TEST_F(ConcreteDataPageTest, FieldsEditTheDocumentAndShowAnOpenedFile) {
  QLineEdit* supplier = page_.field_edit(Field::kSupplier);
  // The domain field holds the whole word once the keys are sent, with no commit step, so the line
  // edit writes straight into the document.
  QTest::keyClicks(supplier, "Granite");
  EXPECT_EQ(workspace_.page().data()[Field::kSupplier], "Granite");
  QTest::keyClicks(page_.deviation_edit(), "late truck");
  EXPECT_EQ(workspace_.page().data()[Field::kDeviation], "late truck");

  const OpenOutcome opened = document().Open(workspace_.copy().File("24-0311-4.cnc"));
  ASSERT_EQ(opened.result, OpenOutcome::Result::kOpened) << opened.message;
  // The supplier pointer taken before Open is still the one read after Refresh.
  page_.Refresh();
  EXPECT_EQ(supplier->text(), "Granite Ready-Mix");
  EXPECT_EQ(page_.field_edit(Field::kMeasuredSlump)->text(), "85");
  EXPECT_EQ(CellText(view(), ModelRow(1), concrete::kStrengthCol), "22.7");
  EXPECT_EQ(CellText(view(), ModelRow(3), concrete::kStrengthCol), "33.0");
  // The deviation edit is multi-line, so the file's two lines come back joined by a newline.
  EXPECT_EQ(page_.deviation_edit()->toPlainText(),
            "Slump above ordered value;\nload accepted by the engineer.");
}

TEST_F(ConcreteDataPageTest, OptionsWindowAppliesThroughThePageAndSavesTheFile) {
  ASSERT_TRUE(EnterCell(view(), ModelRow(1), concrete::kDiameterCol, "150"));
  // Diameter 150 gives pi * 75^2 = 17671.46. It shows as 17671 under the workspace's area
  // precision, and as 17671.46 once the window sets two decimals.
  EXPECT_EQ(CellText(view(), ModelRow(1), concrete::kAreaCol), "17671");
  page_.options_button()->click();
  ui::ConcreteOptionsWindow* window = page_.options_window();
  ASSERT_TRUE(window->isVisible());
  EXPECT_FALSE(window->cancel_button()->isEnabled());

  // Row kAreaCol of the headings table edits that column's heading, which lands in row 0 of the
  // domain cylinders grid.
  window->headings_table()->item(concrete::kAreaCol, 0)->setText("Area mm2");
  window->area_precision()->setValue(2);  // applies at once
  EXPECT_EQ(CellText(view(), ModelRow(1), concrete::kAreaCol), "17671.46");
  EXPECT_EQ(workspace_.page().data().cylinders.Cell(concrete::kAreaCol, 0), "Area mm2");

  // Clicking the fracture-types box turns that option off. OK then hides the window and writes
  // configs/concrete.cfg, which is read back below with ReadConcreteOptions.
  window->fracture_types_box()->click();
  window->ok_button()->click();
  EXPECT_FALSE(window->isVisible());
  concrete::ConcreteOptions saved;
  concrete::ReadConcreteOptions(workspace_.copy().Read("configs/concrete.cfg").value_or(""), saved);
  EXPECT_EQ(saved.area_decimals, 2);
  EXPECT_FALSE(saved.fracture_types);
  EXPECT_EQ(saved.screen_headings[concrete::kAreaCol], "Area mm2");
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(ConcreteDataPageTest, OptionsThatCannotBeSavedSaySo) {
  // With the configs folder removed, the options file cannot be written. The change still reaches
  // the page's options, and exactly one error names the failure.
  std::filesystem::remove_all(workspace_.copy().File("configs"));
  page_.OpenReportOptions();
  page_.options_window()->strength_precision()->setValue(3);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_NE(dialogs_.errors[0].find("cannot save concrete configs"), std::string::npos);
  EXPECT_EQ(workspace_.page().options().strength_decimals, 3);
}

TEST_F(ConcreteDataPageTest, SaveSpecAppendsTheExtensionOnlyWhenMissing) {
  QTest::keyClicks(page_.field_edit(Field::kSpecStrength), "30 MPa");
  // The fake save dialog answers in queue order: first a name without the extension, then one that
  // already has it.
  dialogs_.save_answers.push_back(ui::FileChoice{workspace_.copy().File("mix30")});
  dialogs_.save_answers.push_back(ui::FileChoice{workspace_.copy().File("mix30.spec")});
  page_.SaveSpecClick();
  page_.SaveSpecClick();
  EXPECT_TRUE(std::filesystem::exists(workspace_.copy().File("mix30.spec")));
  // Both saves write mix30.spec, and no doubled extension appears.
  EXPECT_FALSE(std::filesystem::exists(workspace_.copy().File("mix30.spec.spec")));

  page_.field_edit(Field::kSpecStrength)->clear();
  dialogs_.open_answers.push_back(ui::FileChoice{workspace_.copy().File("mix30.spec")});
  // Loading after the field is cleared brings the saved strength back, so the spec file
  // round-trips the field.
  page_.LoadSpecClick();
  EXPECT_EQ(page_.field_edit(Field::kSpecStrength)->text(), "30 MPa");
}

TEST_F(ConcreteDataPageTest, ASpecFileThatCannotBeReadChangesNothing) {
  ASSERT_FALSE(document().modified());
  dialogs_.open_answers.push_back(ui::FileChoice{workspace_.copy().File("missing.spec")});
  page_.LoadSpecClick();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_FALSE(document().modified());
}

TEST_F(ConcreteDataPageTest, AnAgeThatDoesNotReadIsReportedWhenTestDatesAreOn) {
  concrete::ConcreteOptions options = workspace_.page().options();
  options.calculate_test_dates = true;
  // Test dates need this option, and ApplyOptions is asserted to succeed before any age is typed.
  ASSERT_TRUE(workspace_.page().ApplyOptions(options).ok());
  document().headings().SetText(concrete::kCastDateSlot, "3/1/2024 14:00");
  ASSERT_TRUE(EnterCell(view(), ModelRow(1), concrete::kAgeCol, "7"));
  // An age of 7 adds seven days to the cast date and drops its time of day.
  EXPECT_EQ(CellText(view(), ModelRow(1), concrete::kTestDateCol), "3/8/2024");
  ASSERT_TRUE(EnterCell(view(), ModelRow(1), concrete::kAgeCol, "seven"));
  ASSERT_FALSE(dialogs_.messages.empty());
  // Text that does not read as a day count brings a message that quotes the typed text.
  EXPECT_EQ(dialogs_.messages.back(), "Error! Cannot interpret number of days - seven");
}

TEST_F(ConcreteDataPageTest, DebugModeTellsWhatTheOptionsFileGets) {
  IniFile settings = workspace_.Settings();
  settings.WriteBool("concrete", "debug", true);
  ASSERT_TRUE(settings.Save(workspace_.SettingsPath()).ok());
  // The window is built directly on the domain page, and its constructor reports the debug setting
  // it read from the settings file.
  ui::ConcreteOptionsWindow window(workspace_.page(), dialogs_);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0], "found debugmode enabled in Quarnix.ini");
  window.area_precision()->setValue(1);
  // In debug mode, one precision change adds one message before the save and one after it.
  ASSERT_EQ(dialogs_.messages.size(), 3u);
  EXPECT_EQ(dialogs_.messages[1], "saving concrete configs");
  EXPECT_EQ(dialogs_.messages[2], "saved concrete configs");
}

}  // namespace
}  // namespace qx::testing

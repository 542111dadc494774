// Saving the settings when the program ends.
#include "core/workspace/program_end.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/locale.h"
#include "core/workspace/ini_file.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

class ProgramEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture's paths point into a fresh temporary folder, so the main settings file and the
    // configs files land beside the local settings file, and each test starts with no files at
    // all.
    paths_.workspace_folder = folder_.folder();
    paths_.local_settings_file = folder_.Path("QuarnixLocal.ini");
    // WindowGeometry is width, height, left, top, as the settings tests read it back; 900x700 at
    // 5,6 is what a non-maximised save writes to [MainWindow].
    state_.local_settings.main_window = {900, 700, 5, 6};
    // Entry 0 of the Log grid widths is the grid written as [StringGrid8]; one width gives the
    // single key column-0=64.
    state_.local_settings.log_grid_column_widths[0] = {64};
    // The six values map in order to updown3 to updown6 and then CheckBox20 and Checkbox21, which
    // is why the expected main file below holds 2, 1, 1, 3, 0, 0.
    state_.proctor_precision = ProctorPrecision{2, 1, 1, 3, false, false};
  }
  // Declared before the other members, so the US locale with its '.' separator is in force for the
  // whole test, including the members' destructors.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::TempFolder folder_;
  WorkspacePaths paths_;
  ProgramEndState state_;
};

TEST_F(ProgramEndTest, FilesAreWrittenInOrder) {
  folder_.Write("Quarnix.ini", "[concrete]\r\nLeft=1\r\n");
  std::vector<std::string> seen;
  // Builds a hook that records, under its own name, the local and main files exactly as they are
  // on disk when the hook runs; a file not yet written reads as empty.
  const auto snapshot = [&](const char* name) {
    // The inner lambda outlives the outer call, so name is captured by value, while seen and
    // folder_ are captured by reference from the test body.
    return [&, name] {
      seen.push_back(std::string(name) + ": local " +
                     folder_.Read("QuarnixLocal.ini").value_or("") + "| main " +
                     folder_.Read("Quarnix.ini").value_or(""));
      return Status::Ok();
    };
  };
  const ProgramEndHooks hooks{snapshot("log.cfg"), snapshot("density.lbl")};
  // An empty list of problems means every file and both hooks succeeded.
  EXPECT_TRUE(SaveSettingsAtProgramEnd(paths_, state_, hooks).empty());

  // The Log grid widths are on disk before the other writers run; the
  // Proctor section and the window settings come after them.
  const std::string before =
      ": local [StringGrid8]\r\ncolumn-0=64\r\n| main [concrete]\r\nLeft=1\r\n";
  // Both hooks see the same bytes, so nothing is written between them: the grid widths are already
  // saved and the main file still holds only its [concrete] section.
  EXPECT_EQ(seen, (std::vector<std::string>{"log.cfg" + before, "density.lbl" + before}));
  // The existing [concrete] section is kept and [ProctorPrecision] is appended after it; booleans
  // are written as 0 or 1, and the two checkbox keys differ in case.
  EXPECT_EQ(folder_.Read("Quarnix.ini"),
            "[concrete]\r\nLeft=1\r\n[ProctorPrecision]\r\nupdown3=2\r\nupdown4=1\r\nupdown5=1\r\n"
            "updown6=3\r\nCheckBox20=0\r\nCheckbox21=0\r\n");
  const std::string local = folder_.Read("QuarnixLocal.ini").value_or("");
  EXPECT_TRUE(local.starts_with("[StringGrid8]\r\ncolumn-0=64\r\n[MainWindow]\r\nwidth=900\r\n"));
  // The state sets no density values, so FontSize=8 and RowHeight=16 come from the
  // default-constructed local settings.
  EXPECT_NE(local.find("[Densities]\r\nFontSize=8\r\nRowHeight=16\r\n"), std::string::npos);
}

TEST_F(ProgramEndTest, MaximisedWindowKeepsTheStoredGeometry) {
  folder_.Write("QuarnixLocal.ini",
                "[MainWindow]\r\nwidth=640\r\nheight=480\r\nleft=1\r\ntop=2\r\n");
  state_.window_maximised = true;
  // With maximised set, the state's 900x700 at 5,6 must not replace the stored 640x480 at 1,2.
  EXPECT_TRUE(SaveSettingsAtProgramEnd(paths_, state_, ProgramEndHooks{}).empty());
  const IniFile local = IniFile::LoadOrEmpty(paths_.local_settings_file);
  // An empty LocalSettings is passed as the current value, so a missing key would show up as a
  // default instead of the expected geometry.
  EXPECT_EQ(ReadLocalSettings(local, LocalSettings{}).main_window,
            (WindowGeometry{640, 480, 1, 2}));
}

// One failed write must not stop the rest: both hooks still run, the main file is still written,
// and each failure is reported.
TEST_F(ProgramEndTest, EveryFileIsAttemptedAfterAFailure) {
  folder_.MakeFolder("QuarnixLocal.ini");  // cannot be read, so it is not rewritten
  int hooks_run = 0;
  // The first hook fails with its own message, which must reach the problem list unchanged.
  const ProgramEndHooks hooks{[&] {
                                ++hooks_run;
                                return Status(Error{"Cannot write \"configs/log.cfg\""});
                              },
                              [&] {
                                ++hooks_run;
                                return Status::Ok();
                              }};
  const std::vector<Error> problems = SaveSettingsAtProgramEnd(paths_, state_, hooks);
  // Problems come in the order of the steps: the local file's error first, then the first hook's
  // error; the second hook adds none.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].message.find("QuarnixLocal.ini"), std::string::npos);
  EXPECT_EQ(problems[1].message, "Cannot write \"configs/log.cfg\"");
  EXPECT_EQ(hooks_run, 2);
  // The main file did not exist before, so its first section is the Proctor one.
  EXPECT_TRUE(folder_.Read("Quarnix.ini").value_or("").starts_with("[ProctorPrecision]"));
}

// Two workstations sharing a workspace, each naming its own local settings
// file: window settings stay apart, the Proctor options are shared.
TEST_F(ProgramEndTest, WorkstationsShareOnlyTheMainSettings) {
  // Both copies keep the same workspace folder, so they share one main settings file but name
  // different local settings files.
  WorkspacePaths first = paths_;
  first.local_settings_file = folder_.Path("first.ini");
  WorkspacePaths second = paths_;
  second.local_settings_file = folder_.Path("second.ini");

  ProgramEndState first_state = state_;
  first_state.local_settings.main_window = {800, 600, 0, 0};
  ProgramEndState second_state = state_;
  second_state.local_settings.main_window = {1280, 1000, 50, 50};
  // moisture_decimals is stored as updown3, so only the second save changes that key.
  second_state.proctor_precision.moisture_decimals = 4;

  // The second save runs after the first, so the shared main file ends with the second
  // workstation's value.
  ASSERT_TRUE(SaveSettingsAtProgramEnd(first, first_state, ProgramEndHooks{}).empty());
  ASSERT_TRUE(SaveSettingsAtProgramEnd(second, second_state, ProgramEndHooks{}).empty());

  EXPECT_EQ(ReadLocalSettings(IniFile::LoadOrEmpty(first.local_settings_file), LocalSettings{})
                .main_window,
            (WindowGeometry{800, 600, 0, 0}));
  EXPECT_EQ(ReadLocalSettings(IniFile::LoadOrEmpty(second.local_settings_file), LocalSettings{})
                .main_window,
            (WindowGeometry{1280, 1000, 50, 50}));
  // Read through the first workstation's paths, the shared file still gives 4, the value written
  // by the second.
  EXPECT_EQ(ReadProctorPrecision(IniFile::LoadOrEmpty(first.MainSettingsFile()), ProctorPrecision{})
                .moisture_decimals,
            4);
}

}  // namespace
}  // namespace qx

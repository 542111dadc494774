// The workspace load: its fixed order, which steps run, and what it reads
// from a workspace folder.
#include "core/workspace/workspace_load.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace qx {
namespace {

using Step = WorkspaceLoadStep;

// Hooks that write down every step and every reader call.
struct Recorder {
  // Step names and hook calls share this one list, so their relative order can be checked.
  std::vector<std::string> events;

  // The hooks capture this, so the Recorder must stay alive and in place while they are used.
  WorkspaceLoadHooks Hooks() {
    WorkspaceLoadHooks hooks;
    // Called before each step with that step, logged under its display name.
    hooks.before_step = [this](Step step) {
      events.push_back(std::string(WorkspaceLoadStepName(step)));
    };
    // Makes a reader hook that logs "hook " plus its name and succeeds.
    const auto reader = [this](const char* name) {
      return [this, name](const WorkspaceConfiguration&) {
        events.push_back(std::string("hook ") + name);
        return Status::Ok();
      };
    };
    hooks.load_lookup_tables = reader("lookup tables");
    hooks.load_pattern_lists = reader("pattern lists");
    hooks.load_density_labels_and_config = reader("density labels and configuration");
    hooks.load_hydrometer_defaults = reader("hydrometer defaults");
    hooks.load_density_precision = reader("density precision");
    hooks.load_log_options = reader("log options");
    hooks.reload_report_fonts = reader("report fonts");
    hooks.reload_concrete_options = reader("concrete options");
    hooks.regenerate_report = reader("regenerate report");
    return hooks;
  }
};

class WorkspaceLoadTest : public ::testing::Test {
 protected:
  // The starting configuration for a program folder and a one-entry workspace list pointing at
  // ws/.
  WorkspaceConfiguration Start() const {
    return InitialConfiguration(root_.Path("program/"), WorkspaceList{{root_.Path("ws/")}});
  }
  testing::TempFolder root_;
};

// With all three flags set and no first load, every step runs, and each hook is called right after
// its own step; the steps without hooks read their files directly.
TEST_F(WorkspaceLoadTest, StepsRunInTheirFixedOrder) {
  Recorder recorder;
  WorkspaceLoadRequest request;
  request.kind_is_current = true;
  request.concrete_options_window_exists = true;
  request.report_showing = true;
  const WorkspaceLoadResult result = LoadWorkspace(Start(), request, recorder.Hooks());
  EXPECT_TRUE(result.problems.empty());
  EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                 "workspace folder",
                                 "local settings path",
                                 "letterhead",
                                 "signatures",
                                 "company text",
                                 "lookup tables",
                                 "hook lookup tables",
                                 "pattern lists",
                                 "hook pattern lists",
                                 "density labels and configuration",
                                 "hook density labels and configuration",
                                 "hydrometer defaults",
                                 "hook hydrometer defaults",
                                 "density precision",
                                 "hook density precision",
                                 "log options",
                                 "hook log options",
                                 "Proctor precision",
                                 "unit system",
                                 "grid options",
                                 "report fonts",
                                 "hook report fonts",
                                 "concrete options",
                                 "hook concrete options",
                                 "regenerate report",
                                 "hook regenerate report",
                             }));
}

// The request is selected workspace, first load, kind current, concrete window, report showing;
// the cases show a first load skips the concrete and regenerate steps, report fonts need a current
// kind, concrete options need their window, and with nothing set the load ends at grid options.
TEST_F(WorkspaceLoadTest, ConditionalStepsRunOnlyWhenTheirWindowsAreThere) {
  const struct {
    const char* name;
    WorkspaceLoadRequest request;
    std::vector<std::string> last_events;
  } cases[] = {
      {"first load: secondary windows do not exist yet",
       {std::nullopt, /*first_load=*/true, /*kind=*/true, /*concrete=*/true, /*report=*/true},
       {"grid options", "report fonts", "hook report fonts"}},
      {"no kind current",
       {std::nullopt, false, false, true, false},
       {"grid options", "concrete options", "hook concrete options"}},
      {"report hidden, no concrete window",
       {std::nullopt, false, true, false, false},
       {"grid options", "report fonts", "hook report fonts"}},
      {"nothing current",
       {std::nullopt, false, false, false, false},
       {"unit system", "grid options"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    (void)LoadWorkspace(Start(), c.request, recorder.Hooks());
    // Guards the iterator arithmetic below against stepping before begin.
    ASSERT_GE(recorder.events.size(), c.last_events.size());
    const std::vector<std::string> tail(recorder.events.end() - c.last_events.size(),
                                        recorder.events.end());
    EXPECT_EQ(tail, c.last_events);
  }
}

// Unset hooks, before_step included, are skipped instead of called.
TEST_F(WorkspaceLoadTest, EmptyHooksDoNothing) {
  WorkspaceLoadRequest request;
  request.kind_is_current = true;
  request.report_showing = true;
  const WorkspaceLoadResult result = LoadWorkspace(Start(), request, WorkspaceLoadHooks{});
  EXPECT_TRUE(result.problems.empty());
}

// Readers get the configuration as updated by the earlier steps: the new folder with its trailing
// separator added and the new workspace's company text.
TEST_F(WorkspaceLoadTest, ReadersSeeTheNewWorkspaceAndWhatWasReadBeforeThem) {
  root_.Write("ws2/configs/company.txt", "Second Lab\r\n");
  WorkspaceLoadHooks hooks;
  std::string folder_seen;
  std::string company_seen;
  hooks.load_lookup_tables = [&](const WorkspaceConfiguration& configuration) {
    folder_seen = configuration.paths.workspace_folder;
    company_seen = configuration.company_text;
    return Status::Ok();
  };
  WorkspaceLoadRequest request;
  request.selected_workspace = root_.Path("ws2");  // no trailing separator
  const WorkspaceLoadResult result = LoadWorkspace(Start(), request, hooks);
  EXPECT_EQ(folder_seen, root_.Path("ws2/"));
  EXPECT_EQ(company_seen, "Second Lab\r\n");
  EXPECT_EQ(result.configuration.paths.workspace_folder, root_.Path("ws2/"));
  // No QX Path.ini names a local file, so it follows the new workspace folder.
  EXPECT_EQ(result.configuration.paths.local_settings_file, root_.Path("ws2/QuarnixLocal.ini"));
}

// The pattern list reader's error is collected and the load goes on: the grid options still read
// calculate=0, and the last step run is report fonts.
TEST_F(WorkspaceLoadTest, AFailingReaderDoesNotStopTheLoad) {
  Recorder recorder;
  WorkspaceLoadHooks hooks = recorder.Hooks();
  hooks.load_pattern_lists = [](const WorkspaceConfiguration&) {
    return Status(Error{"soils.txt, line 3: expected a bitmap file name"});
  };
  root_.Write("ws/Quarnix.ini", "[SieveOptions.txt]\r\ncalculate=0\r\n");
  WorkspaceLoadRequest request;
  request.kind_is_current = true;
  const WorkspaceLoadResult result = LoadWorkspace(Start(), request, hooks);
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0].message, "soils.txt, line 3: expected a bitmap file name");
  EXPECT_FALSE(result.configuration.sieve_grid_modes.calculate);
  EXPECT_EQ(recorder.events.back(), "hook report fonts");
}

TEST_F(WorkspaceLoadTest, ReadsTheWorkspacesConfiguration) {
  root_.Write("ws/images/quarnix1.bmp", "BM");
  root_.Write("ws/images/signature/Smith.bmp", "BM");
  root_.Write("ws/images/signature/adams.bmp", "BM");
  root_.Write("ws/configs/company.txt", "Soil Lab\r\nMain Street\r\n");
  root_.Write("ws/configs/measure.opt", "0\r\n");
  root_.Write("ws/Quarnix.ini",
              "[ProctorPrecision]\r\nupdown3=2\r\nCheckBox20=0\r\n"
              "[hydrooptions.txt]\r\nhydrometer=0\r\n"
              "[SieveOptions.txt]\r\ncummulative=1\r\n");
  // The local settings path comes from the program folder's QX Path.ini, with backslashes turned
  // into '/'.
  root_.Write("program/QX Path.ini", "[system]\r\nLocal Ini Path=C:\\Users\\kim\\local.ini\r\n");

  const WorkspaceConfiguration loaded =
      LoadWorkspace(Start(), WorkspaceLoadRequest{}, WorkspaceLoadHooks{}).configuration;
  EXPECT_EQ(loaded.paths.workspace_folder, root_.Path("ws/"));
  EXPECT_EQ(loaded.paths.local_settings_file, "C:/Users/kim/local.ini");
  // The letterhead is images/quarnix1.bmp, marked found because the file exists.
  EXPECT_EQ(loaded.letterhead, (Letterhead{root_.Path("ws/images/quarnix1.bmp"), true}));
  EXPECT_TRUE(loaded.signature_menu_enabled);
  // Listed without regard to case, so adams comes before Smith.
  EXPECT_EQ(loaded.signatures, (std::vector<std::string>{"adams", "Smith"}));
  EXPECT_EQ(loaded.company_text, "Soil Lab\r\nMain Street\r\n");
  // updown3=2 and CheckBox20=0 come from the file; the other fields keep the defaults 0, 0, 0 and
  // true.
  EXPECT_EQ(loaded.proctor_precision, (ProctorPrecision{2, 0, 0, 0, false, true}));
  EXPECT_EQ(loaded.unit_system, UnitSystem::kImperial);
  // The hydrometer section stores only hydrometer=0, so its sieve modes keep their defaults, while
  // the sieve section's cummulative=1 sets cumulative.
  EXPECT_EQ(loaded.hydrometer_grid_options,
            (HydrometerGridOptions{.sieve_grid = {.cumulative = false, .calculate = true},
                                   .hydrometer = false}));
  EXPECT_EQ(loaded.sieve_grid_modes, (SieveGridModes{.cumulative = true, .calculate = true}));
  // Loading the stored system does not rewrite the file.
  EXPECT_EQ(root_.Read("ws/configs/measure.opt"), "0\r\n");
}

// With an empty workspace only the local settings path and the letterhead path, not found, differ
// from the starting configuration, and nothing is reported.
TEST_F(WorkspaceLoadTest, EmptyWorkspaceGivesDefaultsAndNoMessages) {
  root_.MakeFolder("ws");
  const WorkspaceLoadResult result =
      LoadWorkspace(Start(), WorkspaceLoadRequest{}, WorkspaceLoadHooks{});
  EXPECT_TRUE(result.problems.empty());
  WorkspaceConfiguration expected = Start();
  expected.paths.local_settings_file = root_.Path("ws/QuarnixLocal.ini");
  expected.letterhead = Letterhead{root_.Path("ws/images/quarnix1.bmp"), false};
  EXPECT_EQ(result.configuration, expected);
}

// Changing the workspace while the program runs: what the new workspace
// stores replaces the old workspace's values; what it does not store keeps
// them (a missing signature folder leaves the menu as it was).
TEST_F(WorkspaceLoadTest, ChangingWorkspaces) {
  root_.Write("ws/images/signature/Smith.bmp", "BM");
  root_.Write("ws/images/quarnix1.bmp", "BM");
  root_.Write("ws/configs/company.txt", "First Lab\r\n");
  root_.Write("ws/configs/measure.opt", "0\r\n");
  root_.Write("ws/Quarnix.ini", "[ProctorPrecision]\r\nupdown6=3\r\n");
  root_.Write("metric/configs/measure.opt", "1\r\n");
  root_.Write("garbled/configs/measure.opt", "imperial\r\n");
  root_.Write("garbled/Quarnix.ini", "[SieveOptions.txt]\r\ncalculate=0\r\n");

  // The first load reads ws's measure.opt, so the system is imperial before switching.
  WorkspaceConfiguration configuration =
      LoadWorkspace(Start(), WorkspaceLoadRequest{}, WorkspaceLoadHooks{}).configuration;
  ASSERT_EQ(configuration.unit_system, UnitSystem::kImperial);

  WorkspaceLoadRequest request;
  request.selected_workspace = root_.Path("metric/");
  // metric/ stores only measure.opt: the system changes, the signatures and menu stay as ws left
  // them, the letterhead is not found and the company text returns to its default.
  configuration = LoadWorkspace(configuration, request, WorkspaceLoadHooks{}).configuration;
  EXPECT_EQ(configuration.unit_system, UnitSystem::kMetric);  // both ways
  EXPECT_EQ(configuration.signatures, std::vector<std::string>{"Smith"});
  EXPECT_TRUE(configuration.signature_menu_enabled);
  EXPECT_FALSE(configuration.letterhead.found);
  EXPECT_EQ(configuration.company_text, kDefaultCompanyText);
  // metric/ has no Quarnix.ini, so the density decimals read from ws (updown6=3) stay.
  EXPECT_EQ(configuration.proctor_precision.density_decimals, 3);

  // A measure.opt that names no system leaves the choice and the rest of the
  // load goes on.
  configuration.unit_system = UnitSystem::kImperial;
  // This measure.opt names no system, so the imperial choice set above stays, and the sieve
  // calculate=0 is still read.
  request.selected_workspace = root_.Path("garbled/");
  Recorder recorder;
  request.kind_is_current = true;
  const WorkspaceLoadResult result = LoadWorkspace(configuration, request, recorder.Hooks());
  EXPECT_TRUE(result.problems.empty());
  EXPECT_EQ(result.configuration.unit_system, UnitSystem::kImperial);
  EXPECT_FALSE(result.configuration.sieve_grid_modes.calculate);
  // Only kind is current, so the load ends after the report fonts hook.
  EXPECT_EQ(recorder.events.back(), "hook report fonts");
}

// With one workspace it is used from the start; with several the program folder stands in until a
// load takes the selected entry.
TEST_F(WorkspaceLoadTest, StartingConfiguration) {
  const std::string program = root_.Path("program/");
  EXPECT_EQ(InitialConfiguration(program, WorkspaceList{{"/srv/a/"}}).paths.workspace_folder,
            "/srv/a/");
  // With several workspaces the selector's entry is taken by the load.
  const WorkspaceList several{{"/srv/a/", "/srv/b/"}, true, 1};
  WorkspaceConfiguration configuration = InitialConfiguration(program, several);
  EXPECT_EQ(configuration.paths.workspace_folder, program);
  EXPECT_EQ(configuration.company_text, kDefaultCompanyText);
  EXPECT_EQ(configuration.unit_system, UnitSystem::kMetric);
  EXPECT_FALSE(configuration.signature_menu_enabled);

  WorkspaceLoadRequest request;
  request.first_load = true;
  // The selector's entry at index 1, /srv/b/.
  request.selected_workspace = several.folders[several.selected];
  configuration = LoadWorkspace(configuration, request, WorkspaceLoadHooks{}).configuration;
  // Even on a first load the selected folder is taken, though /srv/b/ holds no files.
  EXPECT_EQ(configuration.paths.workspace_folder, "/srv/b/");
}

}  // namespace
}  // namespace qx

// The workspace load, step by step.
#include "core/workspace/workspace_load.h"

#include <utility>

#include "core/workspace/company_text.h"
#include "core/workspace/ini_file.h"
#include "core/workspace/letterhead.h"
#include "core/workspace/settings.h"
#include "core/workspace/signatures.h"
#include "core/workspace/unit_system.h"
#include "core/workspace/workspace_list.h"

namespace qx {
namespace {

// Holds what one LoadWorkspace call builds: the configuration that the steps change in place, and
// the errors that hook readers return. It keeps only a reference to the hooks, so it must not
// outlive the hooks object passed to LoadWorkspace.
class LoadRun {
 public:
  LoadRun(WorkspaceConfiguration current, const WorkspaceLoadHooks& hooks) : hooks_(hooks) {
    result_.configuration = std::move(current);
  }

  WorkspaceConfiguration& configuration() { return result_.configuration; }

  // This runs whether or not the step has a reader, so an observer sees every step that is
  // reached.
  void Announce(WorkspaceLoadStep step) {
    if (hooks_.before_step) hooks_.before_step(step);
  }

  // The step is announced before the empty-reader check, so observers still see steps that have no
  // hook. The reader sees the configuration as the earlier steps left it. A failing reader adds
  // its error to `problems`, and the load goes on with the next step.
  void RunHook(WorkspaceLoadStep step, const WorkspaceLoadHooks::Reader& reader) {
    Announce(step);
    if (!reader) return;
    if (Status status = reader(result_.configuration); !status) {
      result_.problems.push_back(status.error());
    }
  }

  // Moves the result out, which leaves the run empty. Call this once, after the last step.
  WorkspaceLoadResult Finish() { return std::move(result_); }

 private:
  const WorkspaceLoadHooks& hooks_;
  WorkspaceLoadResult result_;
};

}  // namespace

// Each enumerator has its own fixed text. The empty string after the switch is reached only by a
// value outside the enumeration.
std::string_view WorkspaceLoadStepName(WorkspaceLoadStep step) {
  switch (step) {
    case WorkspaceLoadStep::kWorkspaceFolder:
      return "workspace folder";
    case WorkspaceLoadStep::kLocalSettingsPath:
      return "local settings path";
    case WorkspaceLoadStep::kLetterhead:
      return "letterhead";
    case WorkspaceLoadStep::kSignatures:
      return "signatures";
    case WorkspaceLoadStep::kCompanyText:
      return "company text";
    case WorkspaceLoadStep::kLookupTables:
      return "lookup tables";
    case WorkspaceLoadStep::kPatternLists:
      return "pattern lists";
    case WorkspaceLoadStep::kDensityLabelsAndConfig:
      return "density labels and configuration";
    case WorkspaceLoadStep::kHydrometerDefaults:
      return "hydrometer defaults";
    case WorkspaceLoadStep::kDensityPrecision:
      return "density precision";
    case WorkspaceLoadStep::kLogOptions:
      return "log options";
    case WorkspaceLoadStep::kProctorPrecision:
      return "Proctor precision";
    case WorkspaceLoadStep::kUnitSystem:
      return "unit system";
    case WorkspaceLoadStep::kGridOptions:
      return "grid options";
    case WorkspaceLoadStep::kReportFonts:
      return "report fonts";
    case WorkspaceLoadStep::kConcreteOptions:
      return "concrete options";
    case WorkspaceLoadStep::kRegenerateReport:
      return "regenerate report";
  }
  return "";
}

WorkspaceLoadResult LoadWorkspace(WorkspaceConfiguration current,
                                  const WorkspaceLoadRequest& request,
                                  const WorkspaceLoadHooks& hooks) {
  // The configuration passed in is moved into the run. Every step below changes it through the
  // `configuration` and `paths` references, so values that no step replaces carry over from
  // `current`.
  LoadRun run(std::move(current), hooks);
  WorkspaceConfiguration& configuration = run.configuration();
  WorkspacePaths& paths = configuration.paths;

  run.Announce(WorkspaceLoadStep::kWorkspaceFolder);
  // This must come first, because every later step derives its files from
  // `paths.workspace_folder`. Without a selection, the folder from `current` stays.
  if (request.selected_workspace) paths.workspace_folder = AsFolder(*request.selected_workspace);

  run.Announce(WorkspaceLoadStep::kLocalSettingsPath);
  // "QX Path.ini" is read again on every load, so an edited "Local Ini Path" entry takes effect
  // without a restart.
  paths.local_settings_file = LoadLocalSettingsPath(paths.program_folder, paths.workspace_folder);

  run.Announce(WorkspaceLoadStep::kLetterhead);
  configuration.letterhead = FindLetterhead(paths);

  run.Announce(WorkspaceLoadStep::kSignatures);
  // The list and the menu flag change only when ListSignatures returns a list. Otherwise both keep
  // the values they had in `current`.
  if (std::optional<std::vector<std::string>> signatures = ListSignatures(paths)) {
    configuration.signatures = std::move(*signatures);
    configuration.signature_menu_enabled = true;
  }

  run.Announce(WorkspaceLoadStep::kCompanyText);
  configuration.company_text = LoadCompanyText(paths);

  // The hook readers run after the paths, letterhead, signatures and company text are set, so each
  // of them can find its files under the new workspace.
  run.RunHook(WorkspaceLoadStep::kLookupTables, hooks.load_lookup_tables);
  run.RunHook(WorkspaceLoadStep::kPatternLists, hooks.load_pattern_lists);
  run.RunHook(WorkspaceLoadStep::kDensityLabelsAndConfig, hooks.load_density_labels_and_config);
  run.RunHook(WorkspaceLoadStep::kHydrometerDefaults, hooks.load_hydrometer_defaults);
  run.RunHook(WorkspaceLoadStep::kDensityPrecision, hooks.load_density_precision);
  run.RunHook(WorkspaceLoadStep::kLogOptions, hooks.load_log_options);

  run.Announce(WorkspaceLoadStep::kProctorPrecision);
  // Read once for this step and the grid options; an unreadable file gives
  // the defaults.
  const IniFile main_settings = IniFile::LoadOrEmpty(paths.MainSettingsFile());
  // The current value is passed as the default, so a workspace that stores no Proctor precision
  // keeps the one it had before.
  configuration.proctor_precision =
      ReadProctorPrecision(main_settings, configuration.proctor_precision);

  // Applied both ways: a workspace that stores metric is metric even when
  // the workspace before it was imperial.
  run.Announce(WorkspaceLoadStep::kUnitSystem);
  // If no unit system is stored (nullopt), the current one stays.
  if (std::optional<UnitSystem> stored = LoadUnitSystem(paths)) configuration.unit_system = *stored;

  run.Announce(WorkspaceLoadStep::kGridOptions);
  configuration.hydrometer_grid_options =
      ReadHydrometerGridOptions(main_settings, configuration.hydrometer_grid_options);
  configuration.sieve_grid_modes =
      ReadSieveGridModes(main_settings, configuration.sieve_grid_modes);

  // A step whose condition is false is neither announced nor run. When first_load is true, the
  // concrete options and report steps are skipped whatever the other flags say.
  if (request.kind_is_current) {
    run.RunHook(WorkspaceLoadStep::kReportFonts, hooks.reload_report_fonts);
  }
  if (!request.first_load && request.concrete_options_window_exists) {
    run.RunHook(WorkspaceLoadStep::kConcreteOptions, hooks.reload_concrete_options);
  }
  if (!request.first_load && request.report_showing) {
    run.RunHook(WorkspaceLoadStep::kRegenerateReport, hooks.regenerate_report);
  }
  return run.Finish();
}

}  // namespace qx

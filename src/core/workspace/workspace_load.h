// The workspace load: the one place where every configuration file of the
// workspace is (re)read, in a fixed order. It runs once at start and again
// whenever another workspace is chosen; the open document is not touched.
//
// The readers of other parts of the program (lookup tables, pattern lists,
// density, hydrometer and log options, report fonts, concrete options, the
// report) are hooks called at their place in the order; an empty hook does
// nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"
#include "core/workspace/workspace_configuration.h"

namespace qx {

enum class WorkspaceLoadStep {
  kWorkspaceFolder,         // the selected workspace becomes the workspace folder
  kLocalSettingsPath,       // "Local Ini Path" of "QX Path.ini"
  kLetterhead,              // images/quarnix1.bmp
  kSignatures,              // images/signature/*.bmp
  kCompanyText,             // configs/company.txt
  kLookupTables,            // default.rng, default.tmp, default.stb
  kPatternLists,            // soils.txt, samples.txt, fills.txt
  kDensityLabelsAndConfig,  // density.lbl, density.cfg
  kHydrometerDefaults,      // defHdrNtrvls.txt, defHdrCrections.txt
  kDensityPrecision,        // density.cf2
  kLogOptions,              // logoptions.txt
  kProctorPrecision,        // "Quarnix.ini" section "ProctorPrecision"
  kUnitSystem,              // configs/measure.opt
  kGridOptions,             // "Quarnix.ini" sections "hydrooptions.txt", "SieveOptions.txt"
  kReportFonts,             // the current kind's font file
  kConcreteOptions,         // configs/concrete.cfg
  kRegenerateReport,
};

std::string_view WorkspaceLoadStepName(WorkspaceLoadStep step);

struct WorkspaceLoadHooks {
  // A reader of another part of the program. It sees the configuration read
  // so far (the new paths among it); a missing file is no failure.
  using Reader = std::function<Status(const WorkspaceConfiguration&)>;

  Reader load_lookup_tables;
  Reader load_pattern_lists;
  Reader load_density_labels_and_config;
  Reader load_hydrometer_defaults;
  Reader load_density_precision;
  Reader load_log_options;
  Reader reload_report_fonts;      // only while a test kind is current
  Reader reload_concrete_options;  // only once the concrete options window exists
  Reader regenerate_report;        // only while the report is showing

  // Told of every step just before it runs (steps whose condition fails do
  // not run).
  std::function<void(WorkspaceLoadStep)> before_step;
};

struct WorkspaceLoadRequest {
  // The company selector's entry when the selector is shown; without one (or
  // when the typed text matched no entry) the workspace folder stays.
  std::optional<std::string> selected_workspace;
  // At start the secondary windows do not exist yet: no concrete options to
  // reload and no report to draw.
  bool first_load = false;
  bool kind_is_current = false;
  bool concrete_options_window_exists = false;
  bool report_showing = false;  // the Report view or the floating preview
};

struct WorkspaceLoadResult {
  WorkspaceConfiguration configuration;
  // Failures of single readers. Each configuration file stands alone, so a
  // failing reader does not keep the later ones from running.
  std::vector<Error> problems;
};

// Runs the workspace load on `current` (the program's configuration, whose
// values stay where the workspace stores none). Missing files give their
// defaults and no message.
WorkspaceLoadResult LoadWorkspace(WorkspaceConfiguration current,
                                  const WorkspaceLoadRequest& request,
                                  const WorkspaceLoadHooks& hooks);

}  // namespace qx

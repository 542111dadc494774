// Saving the settings when the main window closes. The close is always
// granted, so every file is attempted even when an earlier one failed; the
// failures are returned for the program to show.
#pragma once

#include <functional>
#include <vector>

#include "core/base/result.h"
#include "core/workspace/settings.h"
#include "core/workspace/workspace_paths.h"

namespace qx {

struct ProgramEndState {
  LocalSettings local_settings;
  bool window_maximised = false;
  ProctorPrecision proctor_precision;
};

// Writers of other parts of the program; an empty hook writes nothing.
struct ProgramEndHooks {
  std::function<Status()> write_log_config;      // configs/log.cfg
  std::function<Status()> write_density_labels;  // configs/density.lbl
};

// In this order: the Log grids' column widths to the local settings file,
// log.cfg and density.lbl, section "ProctorPrecision" of "Quarnix.ini", and
// the rest of the local settings. A settings file that exists but cannot be
// read is not rewritten (that would drop every setting it holds).
std::vector<Error> SaveSettingsAtProgramEnd(const WorkspacePaths& paths,
                                            const ProgramEndState& state,
                                            const ProgramEndHooks& hooks);

}  // namespace qx

// What a workspace load gives the program: the folders it works in and the
// core's configuration read from them. The program keeps one and passes it
// to the next workspace load, whose readers take its values as defaults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/company_text.h"
#include "core/workspace/letterhead.h"
#include "core/workspace/settings.h"
#include "core/workspace/unit_system.h"
#include "core/workspace/workspace_list.h"
#include "core/workspace/workspace_paths.h"

namespace qx {

struct WorkspaceConfiguration {
  WorkspacePaths paths;
  Letterhead letterhead;
  // Tools > Digital Signature: disabled until a workspace with a signature
  // folder is loaded; a workspace without one leaves the items as they were.
  bool signature_menu_enabled = false;
  std::vector<std::string> signatures;
  std::string company_text{kDefaultCompanyText};
  ProctorPrecision proctor_precision;
  UnitSystem unit_system = UnitSystem::kMetric;
  HydrometerGridOptions hydrometer_grid_options;
  SieveGridModes sieve_grid_modes;

  friend bool operator==(const WorkspaceConfiguration&, const WorkspaceConfiguration&) = default;
};

// The configuration before the first workspace load: the program folder, and
// as workspace folder the list's one workspace, or the program folder while
// the selector chooses among several.
WorkspaceConfiguration InitialConfiguration(std::string_view program_folder,
                                            const WorkspaceList& list);

}  // namespace qx

// The configuration the program starts with.
#include "core/workspace/workspace_configuration.h"

namespace qx {

// Sets both folders to the program folder in folder form. It then moves the workspace folder to
// the list's first entry, but only when the selector is hidden and the list is not empty.
WorkspaceConfiguration InitialConfiguration(std::string_view program_folder,
                                            const WorkspaceList& list) {
  WorkspaceConfiguration configuration;
  configuration.paths.program_folder = AsFolder(program_folder);
  configuration.paths.workspace_folder = configuration.paths.program_folder;
  if (!list.selector_visible && !list.folders.empty()) {
    configuration.paths.workspace_folder = list.folders.front();
  }
  return configuration;
}

}  // namespace qx

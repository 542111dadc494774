#include "session/session.h"

#include <unistd.h>

#include <climits>

#include "core/base/safe_save.h"
#include "core/workspace/file_io.h"
#include "core/workspace/workspace_paths.h"
#include "kinds/all_kinds.h"
#include "kinds/sieve/sieve_page.h"

namespace qx {

Session::Session(std::string_view program_folder, WorkspaceLoadHooks hooks)
    : workspace_list_(LoadWorkspaceList(program_folder)),
      configuration_(InitialConfiguration(program_folder, workspace_list_)),
      hooks_(std::move(hooks)),
      document_(CreateKindPages()) {
  WorkspaceLoadRequest request;
  request.first_load = true;
  if (workspace_list_.selector_visible) {
    request.selected_workspace = workspace_list_.folders[workspace_list_.selected];
  }
  LoadWorkspace(request);
  WireDocument();
}

void Session::LoadWorkspace(const WorkspaceLoadRequest& request) {
  WorkspaceLoadRequest full = request;
  full.kind_is_current = document_.kind().has_value();
  WorkspaceLoadResult result = qx::LoadWorkspace(configuration_, full, hooks_);
  configuration_ = std::move(result.configuration);
  load_problems_ = std::move(result.problems);
}

void Session::WireDocument() {
  document_.set_config_reader([this](std::string_view name) { return ReadConfigFile(name); });
  auto& sieve = document_.page_as<sieve::SievePage>(TestKind::kSieve);
  sieve.set_environment({
      .load_options =
          [this] { return sieve::GetSieveOptions(MainSettings(), sieve::kSieveOptionsSection); },
      .grid_modes =
          [this] {
            const SieveGridOptions& options = configuration_.sieve_grid_options;
            return sieve::GridModes{.cumulative = options.cumulative,
                                    .calculate = options.calculate};
          },
  });
}

std::optional<std::string> Session::ReadConfigFile(std::string_view file_name) const {
  const auto path = FindWorkspaceFile(paths().ConfigsFolder(), file_name);
  if (!path) return std::nullopt;
  auto bytes = ReadFileBytes(PathFromUtf8(*path));
  if (!bytes) return std::nullopt;
  return std::move(bytes).value();
}

IniFile Session::MainSettings() const {
  return IniFile::LoadOrEmpty(paths().MainSettingsFile());
}

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "./";
  std::string path(buffer, static_cast<std::size_t>(length));
  return path.substr(0, path.find_last_of('/') + 1);
}

}  // namespace qx

// A copy of the source tree's example workspace in a fresh temporary folder,
// removed when the test ends, so that a test may let the program write into
// a workspace. The copy is its own program folder as well: it holds no
// "QX Path.ini", so a session works in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/workspace_paths.h"
#include "support/temp_folder.h"

namespace qx::testing {

// The example workspace of the source tree; tests that write copy it first.
inline std::filesystem::path ExampleWorkspacePath() {
  return QX_EXAMPLE_WORKSPACE_DIR;
}

class WorkspaceCopy {
 public:
  WorkspaceCopy() {
    std::filesystem::copy(ExampleWorkspacePath(), folder_.path(),
                          std::filesystem::copy_options::recursive);
    // Running the program on the example workspace leaves this machine's
    // window settings there; a test starts as a fresh installation does.
    std::filesystem::remove(folder_.path() / kLocalSettingsFileName);
  }

  const std::filesystem::path& path() const { return folder_.path(); }
  // The folder as the workspace code spells folders: '/' at the end.
  std::string folder() const { return folder_.folder(); }
  std::string File(std::string_view name) const { return folder_.Path(name); }

  std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
    return folder_.Write(name, bytes);
  }
  std::optional<std::string> Read(std::string_view name) const { return folder_.Read(name); }
  bool Exists(std::string_view name) const { return folder_.Exists(name); }

 private:
  TempFolder folder_;
};

}  // namespace qx::testing

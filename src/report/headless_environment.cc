#include "report/headless_environment.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace qx {

HeadlessEnvironment::HeadlessEnvironment(bool offscreen) {
  if (offscreen && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  // Qt refuses a runtime folder it does not own with the right permissions;
  // root without a login session has none.
  const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
  if (::geteuid() == 0 && (runtime_dir == nullptr || *runtime_dir == '\0')) {
    std::string name = (std::filesystem::temp_directory_path() / "qx-runtime-XXXXXX").string();
    if (::mkdtemp(name.data()) != nullptr) {
      runtime_folder_ = name;
      ::setenv("XDG_RUNTIME_DIR", runtime_folder_.c_str(), 1);
    }
  }
}

HeadlessEnvironment::~HeadlessEnvironment() {
  if (runtime_folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(runtime_folder_, ignored);
}

}  // namespace qx

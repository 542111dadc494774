// Test runner of the report renderers: they need a QGuiApplication (fonts,
// images), which runs here without a display.
#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt refuses a runtime folder it does not own with the right permissions;
  // root without a session has none, so it gets a private one.
  std::string runtime_folder;
  const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
  if (::geteuid() == 0 && (runtime_dir == nullptr || *runtime_dir == '\0')) {
    std::string name = (std::filesystem::temp_directory_path() / "qx-runtime-XXXXXX").string();
    if (::mkdtemp(name.data()) != nullptr) {
      runtime_folder = name;
      setenv("XDG_RUNTIME_DIR", runtime_folder.c_str(), 1);
    }
  }
  testing::InitGoogleTest(&argc, argv);
  int result = 0;
  {
    QGuiApplication application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  if (!runtime_folder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(runtime_folder, ignored);
  }
  return result;
}

// Test runner of the windows: they need a QApplication, which runs here on
// Qt's offscreen platform unless another one is asked for.
#include <QApplication>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The offscreen platform warns about window size hints it cannot pass on;
// that says nothing about the program.
QtMessageHandler previous_handler = nullptr;

void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints"))) return;
  if (previous_handler != nullptr) previous_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt refuses a runtime folder it does not own with the right permissions;
  // root without a session has none, so it gets a private one.
  std::string runtime_folder;
  if (::geteuid() == 0 && std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    std::string name = (std::filesystem::temp_directory_path() / "qx-runtime-XXXXXX").string();
    if (::mkdtemp(name.data()) != nullptr) {
      runtime_folder = name;
      setenv("XDG_RUNTIME_DIR", runtime_folder.c_str(), 1);
    }
  }
  previous_handler = qInstallMessageHandler(FilterMessages);
  testing::InitGoogleTest(&argc, argv);
  int result = 0;
  {
    QApplication application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  if (!runtime_folder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(runtime_folder, ignored);
  }
  return result;
}

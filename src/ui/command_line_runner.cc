// Obeying the command line, interactively and in the "PRINT" run.
#include "ui/command_line_runner.h"

#include <fstream>

#include "core/workspace/file_io.h"
#include "ui/main_window.h"

namespace qx::ui {
namespace {

bool CanOpenForReading(const std::string& path) {
  std::ifstream file(PathFromUtf8(path), std::ios::binary);
  return file.is_open();
}

}  // namespace

std::vector<std::string> CommandLineWords(int argc, char** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i)
    words.emplace_back(argv[i]);
  return words;
}

void ObeyCommandLine(MainWindow& window, const CommandLine& command) {
  if (command.kind) {
    window.KindMenuClick(*command.kind);
  } else if (!command.file_name.empty() && CanOpenForReading(command.file_name)) {
    window.QuickLoad(command.file_name);
  }
  if (command.preset_new) window.ApplyNewTxtPreset();
}

int RunPrintCommand(MainWindow& window, const CommandLine& command, std::ostream& errors) {
  if (command.kind) {
    window.KindMenuClick(*command.kind);
  } else {
    if (!CanOpenForReading(command.file_name)) {
      errors << "quarnix: Cannot open file " << command.file_name << '\n';
      return 1;
    }
    // A file that fails to read is reported through the window's messages,
    // which in this run go to the same place.
    if (!window.QuickLoad(command.file_name)) return 1;
  }
  if (command.preset_new) window.ApplyNewTxtPreset();
  window.ShowPrintingPage();
  const Status printed = window.PrintReport();
  if (!printed) {
    errors << "quarnix: " << printed.error().message << '\n';
    return 1;
  }
  return 0;
}

}  // namespace qx::ui

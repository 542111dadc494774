// The desktop program's command line, parsed with QCommandLineParser: --help
// and --version, and the program's own words (a kind word, a file name of
// one or more words, "NEW", "PRINT"), which keep their meaning.
#pragma once

#include <string>
#include <vector>

#include "core/document/command_line.h"

namespace qx::desktop {

// Exit status of quarnix (also in --help and the manual page).
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // PRINT: the file could not be opened or printed
inline constexpr int kExitUsage = 2;    // the command line was not understood

struct DesktopArguments {
  enum class Action { kRun, kPrintText, kUsageError };
  Action action = Action::kRun;
  std::string text;  // kPrintText: for standard output; kUsageError: for standard error
  CommandLine command;
};

// `arguments` are the words after the program's name, as UTF-8.
DesktopArguments ParseDesktopArguments(const std::vector<std::string>& arguments);

}  // namespace qx::desktop

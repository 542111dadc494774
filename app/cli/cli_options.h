// The command line of quarnix-cli: a command word ("show", "export", "search") with
// its own arguments and options, parsed with QCommandLineParser so that
// --help, unknown options and "--" behave as in other programs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/report/paper_size.h"

namespace qx::cli {

// Exit status of quarnix-cli (also in --help and the manual page).
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // a file could not be read, written or exported
inline constexpr int kExitUsage = 2;    // the command line was not understood

enum class OutputFormat { kPdf, kHtml, kNative };

struct ShowRequest {
  std::string file;
};

struct ExportRequest {
  std::vector<std::string> inputs;
  // The single form "export FILE OUT": the output's name says what to write.
  std::string output;
  // The batch form "export FILE... --to DIR": every output goes into DIR.
  std::optional<std::string> folder;
  OutputFormat format = OutputFormat::kPdf;
  bool landscape = false;
  // --paper; without it the system's paper (locale, then /etc/papersize).
  std::optional<PaperSize> paper;
};

struct SearchRequest {
  std::string folder;
  std::string job_prefix;
  std::string since;               // as typed; empty for no limit
  std::vector<int> kinds;          // check-list indexes; empty for every kind
  std::optional<int> sort_column;  // 0-7
  bool descending = false;
};

struct ParsedArguments {
  enum class Action {
    kShow,
    kExport,
    kSearch,
    kPrintText,   // --help or --version: `text` to standard output, success
    kUsageError,  // `text` to standard error, kExitUsage
  };
  Action action = Action::kUsageError;
  std::string text;
  ShowRequest show;
  ExportRequest export_request;
  SearchRequest search;
};

// `arguments` are the words after the program's name, as UTF-8.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

}  // namespace qx::cli

// The program's command line: a kind word, or a file name (words joined with
// blanks), optionally followed by "NEW" (headings preset from new.txt) or
// ending in "PRINT" (print the report and exit).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/document/test_kind.h"

namespace qx {

class Document;

struct CommandLine {
  std::optional<TestKind> kind;  // a kind word, compared with case
  std::string file_name;         // otherwise: the words joined with blanks
  bool preset_new = false;       // the second word is "NEW" (any case)
  bool print = false;            // two or more words, the last "PRINT" (any case)
};

CommandLine ParseCommandLine(const std::vector<std::string>& words);

// The file of the workspace folder that the "NEW" command line reads.
inline constexpr std::string_view kNewTxtFileName = "new.txt";

// What the "NEW" command line presets from new.txt: line 1 the Project
// Number, line 2 the Report Number, lines 3-5 the client, project and sample
// description memos (memo lines split at "|"), and the file name
// <folder><line 1>-<line 2>.<extension>, with characters that cannot stand
// in a file name replaced.
struct NewTxtPreset {
  std::vector<std::pair<int, std::string>> headings;  // slot, UTF-8 text
  std::string file_name;
};

// Decodes new.txt (Windows-1252 bytes). `folder` ends with a separator, or
// is empty for a name without folder; `extension` is the current kind's.
NewTxtPreset DecodeNewTxt(std::string_view bytes, std::string_view folder,
                          std::string_view extension);

// Sets the preset headings and file name; the name is marked as preset so
// that Save asks before it overwrites an existing file.
void ApplyNewTxt(Document& document, const NewTxtPreset& preset);

}  // namespace qx

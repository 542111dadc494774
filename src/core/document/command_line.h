// The program's command line: a kind word, or a file name (words joined with
// blanks), optionally followed by "NEW" (headings preset from new.txt) or
// ending in "PRINT" (print the report and exit).
#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// Presets the headings from the text of new.txt: line 1 the Project Number,
// line 2 the Report Number, lines 3-5 the client, project and sample
// description memos (memo lines split at "|"). The file name becomes
// <line 1>-<line 2>.<kind extension>, with characters that cannot stand in a
// file name replaced, and is marked as preset so that Save asks before it
// overwrites an existing file.
void ApplyNewTxt(Document& document, std::string_view utf8_text);

}  // namespace qx

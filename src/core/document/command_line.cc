#include "core/document/command_line.h"

#include <algorithm>

#include "core/base/text_util.h"
#include "core/document/document.h"

namespace qx {

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine command;
  const std::size_t n = words.size();
  if (n == 0) return command;
  const bool ends_in_print = n >= 2 && ToUpperAscii(words.back()) == "PRINT";
  command.kind = KindFromCommandWord(words.front());
  if (!command.kind) {
    const std::size_t joined = ends_in_print ? n - 1 : n;
    for (std::size_t i = 0; i < joined; ++i) {
      if (i > 0) command.file_name += ' ';
      command.file_name += words[i];
    }
  }
  command.preset_new = n >= 2 && ToUpperAscii(words[1]) == "NEW";
  command.print = ends_in_print;
  return command;
}

void ApplyNewTxt(Document& document, std::string_view utf8_text) {
  std::vector<std::string> lines = SplitLines(utf8_text);
  lines.resize(std::max<std::size_t>(lines.size(), 5));
  HeadingTexts& headings = document.headings();
  headings.SetText(kProjectNumberSlot, lines[0]);
  headings.SetText(kReportNumberSlot, lines[1]);
  const int memo_slots[] = {kClientSlot, kProjectDescriptionSlot, kSampleDescriptionSlot};
  for (int i = 0; i < 3; ++i) {
    std::string memo = lines[static_cast<std::size_t>(i + 2)];
    std::string text;
    for (char c : memo) {
      if (c == '|') {
        text += kLineBreak;
      } else {
        text += c;
      }
    }
    headings.SetText(memo_slots[i], text);
  }
  std::string extension =
      document.kind() ? std::string(InfoOf(*document.kind()).extension) : std::string();
  document.SetFileName(SafeFileNamePart(lines[0]) + "-" + SafeFileNamePart(lines[1]) + "." +
                       extension);
  document.set_file_name_is_preset(true);
}

}  // namespace qx

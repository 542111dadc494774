/*
 * Turns command-line words into a CommandLine, and decodes new.txt into preset heading texts and a
 * file name. ApplyNewTxt then puts that preset into a Document. DecodeNewTxt must run before
 * ApplyNewTxt, which only copies its result.
 */
#include "core/document/command_line.h"

#include <algorithm>

#include "core/base/text_encoding.h"
#include "core/base/text_util.h"
#include "core/document/document.h"

namespace qx {

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine command;
  const std::size_t n = words.size();
  if (n == 0) return command;
  // PRINT counts only after at least one other word, so a lone "print" is taken as a file name.
  const bool ends_in_print = n >= 2 && ToUpperAscii(words.back()) == "PRINT";
  command.kind = KindFromCommandWord(words.front());
  if (!command.kind) {
    // For example, {"my", "test.ash", "PRINT"} gives file name "my test.ash" with print set.
    const std::size_t joined = ends_in_print ? n - 1 : n;
    for (std::size_t i = 0; i < joined; ++i) {
      if (i > 0) command.file_name += ' ';
      command.file_name += words[i];
    }
  }
  // This check runs whether or not the first word was a kind word.
  command.preset_new = n >= 2 && ToUpperAscii(words[1]) == "NEW";
  command.print = ends_in_print;
  return command;
}

NewTxtPreset DecodeNewTxt(std::string_view bytes, std::string_view folder,
                          std::string_view extension) {
  std::vector<std::string> lines = SplitLines(Cp1252ToUtf8(bytes));
  lines.resize(std::max<std::size_t>(lines.size(), 5));
  NewTxtPreset preset;
  preset.headings.emplace_back(kProjectNumberSlot, lines[0]);
  preset.headings.emplace_back(kReportNumberSlot, lines[1]);
  const int memo_slots[] = {kClientSlot, kProjectDescriptionSlot, kSampleDescriptionSlot};
  for (int i = 0; i < 3; ++i) {
    std::string text;
    for (char c : lines[static_cast<std::size_t>(i + 2)]) {
      // For example, "Line A|Line B" becomes "Line A\r\nLine B".
      if (c == '|') {
        text += kLineBreak;
      } else {
        text += c;
      }
    }
    preset.headings.emplace_back(memo_slots[i], std::move(text));
  }
  // For example, lines "P1/2" and "7" give "<folder>P1_2-7.<extension>".
  preset.file_name = std::string(folder) + SafeFileNamePart(lines[0]) + "-" +
                     SafeFileNamePart(lines[1]) + "." + std::string(extension);
  return preset;
}

void ApplyNewTxt(Document& document, const NewTxtPreset& preset) {
  for (const auto& [slot, text] : preset.headings) {
    document.headings().SetText(slot, text);
  }
  document.SetFileName(preset.file_name);
  // This must come after SetFileName, which clears the preset mark.
  document.set_file_name_is_preset(true);
}

}  // namespace qx

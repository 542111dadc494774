// Storing the company text and taking its name.
#include "core/workspace/company_text.h"

#include <optional>

#include "core/base/text_encoding.h"
#include "core/base/text_util.h"
#include "core/workspace/file_io.h"

namespace qx {

std::string CompanyTextFromFile(std::string_view bytes) {
  // The file's bytes are Windows-1252. They are turned into UTF-8 with CR LF breaks.
  return NormalizeLineBreaks(Cp1252ToUtf8(bytes));
}

std::string LoadCompanyText(const WorkspacePaths& paths) {
  const auto bytes = ReadFileBytes(PathFromUtf8(paths.File(kCompanyFileName)));
  // Only a file that cannot be opened or read gives the default. An empty file's bytes pass
  // through, so the text stays empty.
  if (!bytes) return std::string(kDefaultCompanyText);
  return CompanyTextFromFile(*bytes);
}

Status SaveCompanyText(const WorkspacePaths& paths, std::string_view text) {
  return SaveFileSafely(PathFromUtf8(paths.File(kCompanyFileName)),
                        Utf8ToCp1252(NormalizeLineBreaks(text)));
}

std::string CompanyTextFromLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    // Every line ends with a break, the last one included, so the single line "Name" gives
    // "Name\r\n".
    text += kLineBreak;
  }
  return text;
}

std::string CompanyName(std::string_view text) {
  // find_first_of stops at CR or LF. When there is no break it gives npos, and as the length that
  // keeps the whole text.
  return std::string(text.substr(0, text.find_first_of("\r\n")));
}

}  // namespace qx

#include "core/files/text_file_writer.h"

#include "core/base/text_encoding.h"
#include "core/base/safe_save.h"

namespace qx {

void TextFileWriter::WriteLine(std::string_view utf8) {
  std::string line;
  line.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\r' || c == '\n') {
      line += ' ';
      if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  bytes_ += Utf8ToCp1252(line);
  bytes_ += "\r\n";
}

Status TextFileWriter::Save(const std::filesystem::path& path) const {
  return SaveFileSafely(path, bytes_);
}

}  // namespace qx

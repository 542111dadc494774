/*
 * Reads a whole file into memory and hands it out one line at a time from a position that only
 * moves forward.
 */
#include "core/files/text_file_reader.h"

#include "core/base/safe_save.h"
#include "core/base/text_encoding.h"

namespace qx {

Result<TextFileReader> TextFileReader::Open(const std::filesystem::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return bytes.error();
  return TextFileReader(std::move(bytes).value());
}

std::string TextFileReader::ReadLine() {
  if (AtEnd()) return {};
  const std::size_t start = position_;
  std::size_t end = bytes_.find_first_of("\r\n", start);
  if (end == std::string::npos) {
    end = bytes_.size();
    position_ = end;
  } else {
    position_ = end + 1;
    // A CR directly followed by LF is one break; "a\r\rb" gives "a", "" and "b".
    if (bytes_[end] == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
  }
  return Cp1252ToUtf8(std::string_view(bytes_).substr(start, end - start));
}

}  // namespace qx

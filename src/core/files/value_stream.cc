#include "core/files/value_stream.h"

#include <algorithm>

#include "core/base/safe_save.h"
#include "core/base/text_encoding.h"

namespace qx {

void WriteCountedText(std::string& out, std::string_view utf8) {
  // Windows-1252 as every other text of the program; a zero byte inside a
  // value would end it early and shift every later value.
  std::string bytes = Utf8ToCp1252(utf8);
  std::replace(bytes.begin(), bytes.end(), '\0', '?');
  out += static_cast<char>(std::min<std::size_t>(bytes.size(), 255));
  out += bytes;
  out += '\0';
}

std::string ReadCountedText(std::string_view data, std::size_t& position) {
  if (position >= data.size()) return "";
  ++position;  // the length byte
  const std::size_t start = std::min(position, data.size());
  std::size_t end = data.find('\0', start);
  if (end == std::string_view::npos) {
    end = data.size();
    position = end;
  } else {
    position = end + 1;
  }
  return Cp1252ToUtf8(data.substr(start, end - start));
}

Status ValueStreamWriter::Save(const std::filesystem::path& path) const {
  return SaveFileSafely(path, bytes_);
}

Result<ValueStreamReader> ValueStreamReader::Open(const std::filesystem::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return bytes.error();
  return ValueStreamReader(std::move(bytes).value());
}

}  // namespace qx

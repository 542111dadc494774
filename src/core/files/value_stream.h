// The value stream file of the Concrete kind: a plain sequence of counted text
// values with nothing between them and no header.
//
// Counted text value on disk: one length byte (the text's length in
// characters, 255 when longer), then one byte per character in
// Windows-1252, then a zero byte. Every character is written, also past 255.
// Readers ignore the length byte and take the bytes up to the zero byte.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/result.h"

namespace qx {

// Appends one counted text value of `utf8` to `out`. A character that
// Windows-1252 cannot hold is written as "?", and so is a zero character, which
// would end the value early and shift every later one.
void WriteCountedText(std::string& out, std::string_view utf8);

// The counted text value at `position` of `data` as UTF-8, moving `position`
// past it. A value whose zero byte is missing ends at the end of the data; at
// the end of the data the text is "".
std::string ReadCountedText(std::string_view data, std::size_t& position);

class ValueStreamWriter {
 public:
  void Write(std::string_view utf8) { WriteCountedText(bytes_, utf8); }
  const std::string& Bytes() const { return bytes_; }

  // Writes the file through SaveFileSafely.
  Status Save(const std::filesystem::path& path) const;

 private:
  std::string bytes_;
};

class ValueStreamReader {
 public:
  explicit ValueStreamReader(std::string bytes) : bytes_(std::move(bytes)) {}

  // The reader over a file's bytes; the Error names the file.
  static Result<ValueStreamReader> Open(const std::filesystem::path& path);

  // The next value; "" once the file is at its end.
  std::string Read() { return ReadCountedText(bytes_, position_); }
  bool AtEnd() const { return position_ >= bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace qx

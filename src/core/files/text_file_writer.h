// Collects the lines of a text data file (Hydrometer, Log, Coring, Atterberg,
// Asphalt) and saves them in one piece.
//
// On disk: 8-bit Windows-1252 text, no byte-order mark, every line (the last
// included) ended by CR LF. Fields are positional: one value line per field.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace qx {

class TextFileWriter {
 public:
  // Appends one value line given as UTF-8. A line break inside the text would
  // split the value over two lines and shift every later field, so each one
  // (CR LF, CR or LF) is written as a blank.
  void WriteLine(std::string_view utf8);

  // The file's bytes so far.
  const std::string& Bytes() const { return bytes_; }

  // Writes the file through SaveFileSafely.
  Status Save(const std::filesystem::path& path) const;

 private:
  std::string bytes_;
};

}  // namespace qx

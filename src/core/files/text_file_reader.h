// Reads a text data file front to back, one line at a time.
//
// On disk: 8-bit Windows-1252 text. A line ends at CR LF, at a lone LF or at a
// lone CR; the last line may lack its break. Reading past the end gives empty
// lines, so a file cut short reads its missing fields as empty.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "core/base/result.h"

namespace qx {

class TextFileReader {
 public:
  explicit TextFileReader(std::string bytes) : bytes_(std::move(bytes)) {}

  // The reader over a file's bytes; the Error names the file.
  static Result<TextFileReader> Open(const std::filesystem::path& path);

  // The next line as UTF-8, without its break; "" once the file is at its end.
  std::string ReadLine();

  // True when every byte has been read.
  bool AtEnd() const { return position_ >= bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace qx

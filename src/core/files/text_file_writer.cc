/*
 * Builds the whole file in memory as Windows-1252 lines, each ended by CR LF, and writes it in one
 * call to SaveFileSafely.
 */
#include "core/files/text_file_writer.h"

#include "core/base/safe_save.h"
#include "core/base/text_encoding.h"
#include "core/base/text_util.h"

namespace qx {

void TextFileWriter::WriteLine(std::string_view utf8) {
  bytes_ += Utf8ToCp1252(ReplaceLineBreaks(utf8, " "));
  bytes_ += "\r\n";
}

Status TextFileWriter::Save(const std::filesystem::path& path) const {
  return SaveFileSafely(path, bytes_);
}

}  // namespace qx

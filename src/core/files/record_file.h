// Writing and reading record data files (Sieve, Densities, Proctor): a plain
// sequence of 256-byte records (see record.h) with no file header.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "core/base/result.h"
#include "core/files/record.h"

namespace qx {

class RecordFileWriter {
 public:
  void Append(const Record& record);
  std::size_t RecordCount() const { return bytes_.size() / kRecordSize; }
  const std::string& Bytes() const { return bytes_; }

  // Writes the file through SaveFileSafely.
  Status Save(const std::filesystem::path& path) const;

 private:
  std::string bytes_;
};

enum class RecordRead {
  kRecord,       // a whole record
  kShortRecord,  // the file ended inside this record; the missing bytes read as 0
  kEnd,          // no byte left; the record is all zeros
};

class RecordFileReader {
 public:
  explicit RecordFileReader(std::string bytes) : bytes_(std::move(bytes)) {}

  // The reader over a file's bytes; the Error names the file.
  static Result<RecordFileReader> Open(const std::filesystem::path& path);

  // Reads the next record into `record` and says how much of it the file held.
  RecordRead Next(Record& record);

  bool AtEnd() const { return position_ >= bytes_.size(); }
  // The records the file holds whole, and whether a partial one follows them.
  std::size_t WholeRecordCount() const { return bytes_.size() / kRecordSize; }
  bool HasShortLastRecord() const { return bytes_.size() % kRecordSize != 0; }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace qx

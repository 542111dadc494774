/*
 * Builds a record file as one byte string of appended records and reads one back record by record,
 * from a position that Next advances by up to 256 bytes.
 */
#include "core/files/record_file.h"

#include <algorithm>

#include "core/base/safe_save.h"

namespace qx {

void RecordFileWriter::Append(const Record& record) {
  bytes_.append(reinterpret_cast<const char*>(record.data()), record.size());
}

Status RecordFileWriter::Save(const std::filesystem::path& path) const {
  return SaveFileSafely(path, bytes_);
}

Result<RecordFileReader> RecordFileReader::Open(const std::filesystem::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return bytes.error();
  return RecordFileReader(std::move(bytes).value());
}

RecordRead RecordFileReader::Next(Record& record) {
  // Cleared first, so a short last record reads its missing bytes as 0 and kEnd hands back all
  // zeros.
  record.fill(0);
  if (AtEnd()) return RecordRead::kEnd;
  const std::size_t count = std::min<std::size_t>(kRecordSize, bytes_.size() - position_);
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), count, record.begin());
  position_ += count;
  return count == kRecordSize ? RecordRead::kRecord : RecordRead::kShortRecord;
}

}  // namespace qx

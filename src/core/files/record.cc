/*
 * Reads and writes single fields of a 256-byte record in place: short texts with a length byte,
 * unsigned and signed bytes, and little-endian 32-bit numbers. Writers only assert that the field
 * lies inside the record. Readers also check the offset at run time and fall back to an empty text
 * or 0.
 */
#include "core/files/record.h"

#include <algorithm>
#include <cassert>

#include "core/base/text_encoding.h"

namespace qx {
namespace {

std::size_t At(int offset) {
  return static_cast<std::size_t>(offset);
}

// Checked only in debug builds; the casts keep the parameters from being reported unused when
// asserts are compiled out.
void AssertField(int offset, int width) {
  assert(offset >= 0 && width >= 0 && offset + width <= kRecordSize && "field outside the record");
  (void)offset;
  (void)width;
}

}  // namespace

bool WriteShortText(Record& record, int offset, int max_chars, std::string_view utf8) {
  assert(max_chars >= 0 && max_chars <= 255);
  AssertField(offset, max_chars + 1);
  std::string text = Utf8ToCp1252(utf8);
  const bool cut = text.size() > static_cast<std::size_t>(max_chars);
  if (cut) text.resize(static_cast<std::size_t>(max_chars));
  record[At(offset)] = static_cast<std::uint8_t>(text.size());
  // All max_chars bytes after the length byte are zeroed first, so a shorter text leaves nothing
  // of an earlier, longer one behind.
  std::fill_n(record.begin() + offset + 1, max_chars, std::uint8_t{0});
  std::copy(text.begin(), text.end(), record.begin() + offset + 1);
  return cut;
}

std::string ReadShortText(const Record& record, int offset, int max_chars) {
  assert(max_chars >= 0 && max_chars <= 255);
  AssertField(offset, max_chars + 1);
  // Kept inside the record even where asserts are off.
  if (offset < 0 || offset >= kRecordSize) return {};
  // The characters read are bounded by max_chars and by the bytes left after the length byte: at
  // offset 240 with max_chars 20 only 15 remain.
  const int room = std::min(std::max(max_chars, 0), kRecordSize - 1 - offset);
  const int length = std::min<int>(record[At(offset)], room);
  const auto* first = reinterpret_cast<const char*>(record.data() + offset + 1);
  return Cp1252ToUtf8(std::string_view(first, static_cast<std::size_t>(length)));
}

void WriteByteNumber(Record& record, int offset, std::uint8_t value) {
  AssertField(offset, 1);
  record[At(offset)] = value;
}

std::uint8_t ReadByteNumber(const Record& record, int offset) {
  AssertField(offset, 1);
  if (offset < 0 || offset >= kRecordSize) return 0;
  return record[At(offset)];
}

std::int8_t ReadSignedByteNumber(const Record& record, int offset) {
  // Same byte, taken as two's complement: 0xFF gives -1.
  const std::uint8_t value = ReadByteNumber(record, offset);
  return static_cast<std::int8_t>(value);
}

void WriteUint32(Record& record, int offset, std::uint32_t value) {
  AssertField(offset, 4);
  for (int i = 0; i < 4; ++i)
    record[At(offset + i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t ReadUint32(const Record& record, int offset) {
  AssertField(offset, 4);
  if (offset < 0 || offset + 4 > kRecordSize) return 0;
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(record[At(offset + i)]) << (8 * i);
  return value;
}

}  // namespace qx

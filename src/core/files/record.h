// The 256-byte record of the record data files (Sieve, Densities, Proctor) and
// the field types placed in it. A file is a plain sequence of records with no
// header; each kind fixes which fields a record holds and at which offsets.
// All numbers are little-endian. Bytes no field covers carry no meaning.
//
// Field types (offset = the field's first byte within the record):
//   short text field of N characters: N + 1 bytes. Byte 0 = length L (0..N),
//     then L Windows-1252 characters; the bytes after them are ignored (this
//     writer zeroes them). Common sizes are N = 20 (21 bytes, so four fields
//     sit at offsets 0, 21, 42, 63) and N = 255 (the whole record).
//   byte number: 1 byte, 0..255, or -128..127 where a kind reads it signed.
//   32-bit number: 4 bytes, least significant first (the packed date).
//   six-byte real: see real48.h.   packed date: see packed_date.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qx {

inline constexpr int kRecordSize = 256;
using Record = std::array<std::uint8_t, kRecordSize>;

// Writes `utf8` as a short text field of `max_chars` characters (at most 255)
// at `offset`, converted to Windows-1252 and cut to `max_chars`. Returns true
// when the text was cut.
bool WriteShortText(Record& record, int offset, int max_chars, std::string_view utf8);

// The text of a short text field as UTF-8. A length byte larger than
// `max_chars` (a damaged file) is taken as `max_chars`, so no read leaves the
// field.
std::string ReadShortText(const Record& record, int offset, int max_chars);

void WriteByteNumber(Record& record, int offset, std::uint8_t value);
std::uint8_t ReadByteNumber(const Record& record, int offset);
std::int8_t ReadSignedByteNumber(const Record& record, int offset);

void WriteUint32(Record& record, int offset, std::uint32_t value);
std::uint32_t ReadUint32(const Record& record, int offset);

}  // namespace qx

// A record data file's layout described once, as data: which field sits in
// which record at which offset, in which encoding, and which value of the
// document it holds. The kind's reader, writer and save notes all run from
// that one table, so an offset is never stated twice.
//
// A kind keeps one table for its fixed records and, when it stores grid rows
// one per record, one table for a row record (its fields carry the record
// number of the first row record).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/base/result.h"
#include "core/files/record.h"
#include "core/files/save_notes.h"

namespace qx {

enum class FieldEncoding {
  kShortText,         // length byte and up to width - 1 characters
  kByteNumber,        // one byte, 0..255
  kSignedByteNumber,  // one byte, read as -128..127
  kPackedDate,        // 4 bytes, see packed_date.h
  kReal48,            // 6 bytes, see real48.h
  kSignedWord,        // 2 bytes, least significant first, read as -32768..32767
};

// Ids below this name heading slots (1..21); a kind numbers its own values
// (masses, results, extra texts) from it. In a row layout the id is the grid
// column.
inline constexpr int kKindFieldIds = 100;

struct RecordField {
  int record;  // 1-based record of the file
  int offset;  // first byte within the record
  int width;   // bytes on disk (a short text of N characters is N + 1)
  FieldEncoding encoding;
  int id;                 // heading slot, kind field id or grid column
  std::string_view name;  // as the save notes name it to the user

  constexpr int Chars() const { return width - 1; }
};

constexpr RecordField ShortTextField(int record, int offset, int chars, int id,
                                     std::string_view name) {
  return {record, offset, chars + 1, FieldEncoding::kShortText, id, name};
}
constexpr RecordField ByteNumberField(int record, int offset, bool read_signed, int id,
                                      std::string_view name) {
  return {record, offset,
          1,      read_signed ? FieldEncoding::kSignedByteNumber : FieldEncoding::kByteNumber,
          id,     name};
}
constexpr RecordField PackedDateField(int record, int offset, int id, std::string_view name) {
  return {record, offset, 4, FieldEncoding::kPackedDate, id, name};
}
constexpr RecordField RealField(int record, int offset, int id, std::string_view name) {
  return {record, offset, 6, FieldEncoding::kReal48, id, name};
}

constexpr RecordField SignedWordField(int record, int offset, int id, std::string_view name) {
  return {record, offset, 2, FieldEncoding::kSignedWord, id, name};
}

// One layout table from several pieces, in the order given: a kind joins the
// fields that every record file shares (see heading_records.h) with its own.
template <std::size_t... N>
constexpr std::array<RecordField, (N + ...)> JoinFields(
    const std::array<RecordField, N>&... pieces) {
  std::array<RecordField, (N + ...)> joined{};
  auto next = joined.begin();
  ((next = std::copy(pieces.begin(), pieces.end(), next)), ...);
  return joined;
}

// A field's value as the program holds it: short texts and dates as text
// (dates as typed, or as UnpackDate gives them), six-byte reals as double,
// byte numbers and words as int (only the low 8 or 16 bits are written).
using FieldValue = std::variant<std::string, double, int>;

using FieldSource = std::function<FieldValue(const RecordField& field)>;
using FieldSink = std::function<void(const RecordField& field, FieldValue value)>;

// Writes every field of record `number` into `record`, taking the values from
// `source` (which must give the variant alternative of the field's
// encoding). Cut texts, rejected dates and reals too large are noted, each
// named `name_prefix` + the field's name.
void WriteRecordFields(std::span<const RecordField> layout, int number, Record& record,
                       const FieldSource& source, SaveNotes& notes,
                       std::string_view name_prefix = {});

// Hands every field of record `number` to `sink`, in table order.
void ReadRecordFields(std::span<const RecordField> layout, int number, const Record& record,
                      const FieldSink& sink);

// The highest record number of a layout (its number of fixed records).
int LastRecordOf(std::span<const RecordField> layout);

// Whether the layout stores heading `slot` as a packed date.
bool StoresDateInSlot(std::span<const RecordField> layout, int slot);

// A table that cannot be right: a field outside the 256 bytes, a width that
// does not suit the encoding, a record number below 1, or two fields of one
// record sharing a byte.
Status CheckRecordLayout(std::span<const RecordField> layout);

}  // namespace qx

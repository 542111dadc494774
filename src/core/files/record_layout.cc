/*
 * Runs a layout table in both directions. WriteRecordFields asks a source for each field of one
 * record and stores it through the record and save-note writers. ReadRecordFields decodes each
 * field of one record and hands it to a sink in table order. Both skip fields of other record
 * numbers, so a caller calls them once per record. CheckRecordLayout validates widths, bounds and
 * overlaps.
 */
#include "core/files/record_layout.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "core/files/packed_date.h"
#include "core/files/real48.h"

namespace qx {
namespace {

// The only width a fixed-size encoding allows; 0 marks short texts, whose width is checked against
// the record size instead.
int NaturalWidth(FieldEncoding encoding) {
  switch (encoding) {
    case FieldEncoding::kByteNumber:
    case FieldEncoding::kSignedByteNumber:
      return 1;
    case FieldEncoding::kSignedWord:
      return 2;
    case FieldEncoding::kPackedDate:
      return 4;
    case FieldEncoding::kReal48:
      return 6;
    case FieldEncoding::kShortText:
      break;
  }
  return 0;  // short texts: any width of 1..256
}

// Gets the alternative a field's encoding needs. A mismatch fails the assert in debug builds; with
// asserts off it yields a default-made value (empty string, 0.0 or 0), so the field is written as
// empty or zero.
template <typename T>
const T& ValueAs(const FieldValue& value) {
  assert(std::holds_alternative<T>(value) && "value does not suit the field's encoding");
  static const T kNone{};
  const T* held = std::get_if<T>(&value);
  return held ? *held : kNone;
}

}  // namespace

void WriteRecordFields(std::span<const RecordField> layout, int number, Record& record,
                       const FieldSource& source, SaveNotes& notes, std::string_view name_prefix) {
  for (const RecordField& field : layout) {
    if (field.record != number) continue;
    const FieldValue value = source(field);
    const std::string name = std::string(name_prefix) + std::string(field.name);
    switch (field.encoding) {
      case FieldEncoding::kShortText:
        notes.Text(record, field.offset, field.Chars(), ValueAs<std::string>(value), name);
        break;
      // Signed and unsigned bytes are written alike; only reading tells them apart. Only the low 8
      // bits are kept, so 300 is stored as 44 and -1 as 255.
      case FieldEncoding::kByteNumber:
      case FieldEncoding::kSignedByteNumber:
        WriteByteNumber(record, field.offset,
                        static_cast<std::uint8_t>(ValueAs<int>(value) & 0xFF));
        break;
      case FieldEncoding::kSignedWord: {
        // Only the low 16 bits are kept, low byte first: -2 becomes 0xFFFE, stored FE FF, and
        // reading it back as int16 gives -2 again.
        const auto word = static_cast<std::uint16_t>(ValueAs<int>(value) & 0xFFFF);
        WriteByteNumber(record, field.offset, static_cast<std::uint8_t>(word & 0xFF));
        WriteByteNumber(record, field.offset + 1, static_cast<std::uint8_t>(word >> 8));
        break;
      }
      case FieldEncoding::kPackedDate:
        notes.Date(record, field.offset, ValueAs<std::string>(value), name);
        break;
      case FieldEncoding::kReal48:
        notes.Real(record, field.offset, ValueAs<double>(value), name);
        break;
    }
  }
}

void ReadRecordFields(std::span<const RecordField> layout, int number, const Record& record,
                      const FieldSink& sink) {
  for (const RecordField& field : layout) {
    if (field.record != number) continue;
    switch (field.encoding) {
      case FieldEncoding::kShortText:
        sink(field, ReadShortText(record, field.offset, field.Chars()));
        break;
      case FieldEncoding::kByteNumber:
        sink(field, static_cast<int>(ReadByteNumber(record, field.offset)));
        break;
      case FieldEncoding::kSignedByteNumber:
        sink(field, static_cast<int>(ReadSignedByteNumber(record, field.offset)));
        break;
      case FieldEncoding::kSignedWord: {
        const auto word = static_cast<std::uint16_t>(
            ReadByteNumber(record, field.offset) | (ReadByteNumber(record, field.offset + 1) << 8));
        sink(field, static_cast<int>(static_cast<std::int16_t>(word)));
        break;
      }
      case FieldEncoding::kPackedDate:
        sink(field, UnpackDate(ReadPackedDate(record, field.offset)));
        break;
      case FieldEncoding::kReal48:
        sink(field, ReadReal48(record, field.offset));
        break;
    }
  }
}

bool StoresDateInSlot(std::span<const RecordField> layout, int slot) {
  for (const RecordField& field : layout) {
    // Matches on the id alone, in any record of the table.
    if (field.id == slot && field.encoding == FieldEncoding::kPackedDate) return true;
  }
  return false;
}

// An empty table gives 0.
int LastRecordOf(std::span<const RecordField> layout) {
  int last = 0;
  for (const RecordField& field : layout)
    last = std::max(last, field.record);
  return last;
}

Status CheckRecordLayout(std::span<const RecordField> layout) {
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const RecordField& field = layout[i];
    const std::string where = "Field \"" + std::string(field.name) + "\" (record " +
                              std::to_string(field.record) + ", offset " +
                              std::to_string(field.offset) + ")";
    if (field.record < 1) return Error{where + " has no record."};
    const int natural = NaturalWidth(field.encoding);
    // Fixed encodings need their exact width; short texts need 1..256 bytes, one length byte plus
    // up to 255 characters.
    if (natural != 0 ? field.width != natural : field.width < 1 || field.width > kRecordSize) {
      return Error{where + " has a width that does not suit its type."};
    }
    if (field.offset < 0 || field.offset + field.width > kRecordSize) {
      return Error{where + " does not fit in the record."};
    }
    for (std::size_t j = 0; j < i; ++j) {
      const RecordField& other = layout[j];
      if (other.record != field.record) continue;
      // Half-open byte ranges [offset, offset + width) overlap when each starts before the other
      // ends; fields at 0 and 21, both 21 bytes wide, only touch and pass. Each field is checked
      // against earlier ones only, so the error names the later of the two.
      if (field.offset < other.offset + other.width && other.offset < field.offset + field.width) {
        return Error{where + " shares bytes with \"" + std::string(other.name) + "\"."};
      }
    }
  }
  return Status::Ok();
}

}  // namespace qx

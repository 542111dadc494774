/*
 * Splits a typed Report Number into the one-byte field and, only when needed, a text field, and
 * joins them back on reading. ReportNumberSource answers the writer for those two field ids, and
 * ReportNumberReader collects both as the reader meets them.
 */
#include "core/files/report_number_field.h"

#include <cstdint>

#include "core/base/text_encoding.h"
#include "core/base/text_util.h"
#include "core/files/heading_records.h"

namespace qx {

int ReportNumberLowByte(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The value modulo 256, digit by digit, so no length of number overflows.
  int low = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    low = (low * 10 + (c - '0')) % 256;
  }
  // A negative number maps to its two's-complement byte: -1 gives 255, -56 gives 200, and -0 stays
  // 0.
  return negative ? (256 - low) % 256 : low;
}

StoredReportNumber StoreReportNumber(std::string_view typed, int max_chars) {
  StoredReportNumber stored;
  if (TrimBlanks(typed).empty()) {
    stored.empty = true;
    return stored;
  }
  std::string kept = Utf8ToCp1252(typed);
  if (kept.size() > static_cast<std::size_t>(max_chars)) {
    kept.resize(static_cast<std::size_t>(max_chars));
  }
  stored.byte = ReportNumberLowByte(kept);
  const auto as_signed = static_cast<std::int8_t>(static_cast<std::uint8_t>(stored.byte));
  // The text is kept only when the byte read signed would not spell the typed text: 12 gives "12"
  // and stores no text, 200 reads back as -56 and keeps "200"; blanks around the number also keep
  // the text.
  if (std::to_string(as_signed) != typed) stored.text = std::string(typed);
  return stored;
}

std::string ReadReportNumber(int signed_byte, std::string_view stored_text) {
  // Masking undoes the sign, so a byte read as -56 compares as 200 with the text's low byte.
  const int byte = signed_byte & 0xFF;
  if (!stored_text.empty() && ReportNumberLowByte(stored_text) == byte) {
    return std::string(stored_text);
  }
  return std::to_string(static_cast<std::int8_t>(static_cast<std::uint8_t>(byte)));
}

ReportNumberSource::ReportNumberSource(std::string_view typed, SaveNotes& notes)
    : stored_(StoreReportNumber(typed, kReportNumberTextChars)) {
  if (stored_.empty) notes.Add("Report Number is empty; it is stored as 0.");
}

std::optional<FieldValue> ReportNumberSource::ValueOf(const RecordField& field) const {
  switch (field.id) {
    case kReportNumberSlot:
      return stored_.byte;
    case kReportNumberTextField:
      return stored_.text;
    default:
      return std::nullopt;
  }
}

bool ReportNumberReader::Take(const RecordField& field, const FieldValue& value) {
  switch (field.id) {
    case kReportNumberSlot:
      byte_ = std::get<int>(value);
      break;
    case kReportNumberTextField:
      text_ = std::get<std::string>(value);
      break;
    default:
      return false;
  }
  headings_.SetText(kReportNumberSlot, ReadReportNumber(byte_, text_));
  return true;
}

}  // namespace qx

/*
 * Writes one value into a record, or turns text into a number, and adds a user-facing note
 * whenever what is stored differs from what was given; notes build up until notes() or Take reads
 * them.
 */
#include "core/files/save_notes.h"

#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "core/files/packed_date.h"
#include "core/files/real48.h"

namespace qx {

void SaveNotes::Text(Record& record, int offset, int max_chars, std::string_view text,
                     std::string_view field) {
  if (WriteShortText(record, offset, max_chars, text)) {
    notes_.push_back(std::string(field) + " is longer than " + std::to_string(max_chars) +
                     " characters; only the first " + std::to_string(max_chars) + " are stored.");
  }
}

void SaveNotes::Date(Record& record, int offset, std::string_view text, std::string_view field) {
  const PackedDate packed = PackDateChecked(text);
  // The packed value is written even when rejected, so the field always holds what PackDateChecked
  // gave.
  WritePackedDate(record, offset, packed.value);
  if (packed.rejected) {
    notes_.push_back(std::string(field) + " \"" + std::string(text) +
                     "\" is not a date that can be stored; no date is stored.");
  }
}

double SaveNotes::Number(std::string_view text, std::string_view field,
                         std::string_view comes_back) {
  const auto value = ParseNumber(text);
  if (value) return *value;
  // Blank text becomes 0 without a note; only text that fails to parse is reported.
  if (!TrimBlanks(text).empty()) {
    notes_.push_back(std::string(field) + " \"" + std::string(text) +
                     "\" is not a number; it is stored as 0 and comes back " +
                     std::string(comes_back) + ".");
  }
  return 0;
}

void SaveNotes::Real(Record& record, int offset, double value, std::string_view field) {
  if (!WriteReal48(record, offset, value)) {
    notes_.push_back(std::string(field) + " is too large to be stored; it is stored as 0.");
    (void)WriteReal48(record, offset, 0);
  }
}

}  // namespace qx

// The Report Number in the record data files. Its old home is one byte (the
// low 8 bits of the number, read back signed), which cannot hold a lab's
// "200" or "12A". The full text therefore goes into a short text field in
// bytes the old layout left without meaning, but only when the byte alone
// would not give the typed text back, so files of small numbers stay exactly
// as older versions wrote them and older versions still read the byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/files/record_layout.h"
#include "core/files/save_notes.h"
#include "core/headings/heading_slots.h"

namespace qx {

// The low 8 bits of the text's leading whole number (blanks, an optional
// sign, digits); 0 when the text does not start with one.
int ReportNumberLowByte(std::string_view text);

struct StoredReportNumber {
  int byte = 0;        // for the byte field
  std::string text;    // for the text field; empty when the byte is enough
  bool empty = false;  // nothing was typed: byte 0, worth a note
};

// What to store for a typed Report Number when the text field holds at most
// `max_chars` characters. The byte follows the text as stored, so that a cut
// text still agrees with it.
StoredReportNumber StoreReportNumber(std::string_view typed, int max_chars);

// The Report Number read back: the stored text when it is not empty and its
// leading number agrees with the byte (bytes left over from something else
// rarely do), otherwise the byte read signed.
std::string ReadReportNumber(int signed_byte, std::string_view stored_text);

// The Report Number's two fields of record 1 (see heading_records.h) as a
// writer fills them. Made once per save: an empty Report Number is noted.
class ReportNumberSource {
 public:
  ReportNumberSource(std::string_view typed, SaveNotes& notes);

  // The value to store when `field` is the byte or the text, else nothing.
  std::optional<FieldValue> ValueOf(const RecordField& field) const;

 private:
  StoredReportNumber stored_;
};

// The two fields as a reader meets them. Whichever of them comes second
// settles the Report Number, so the heading is set after each.
class ReportNumberReader {
 public:
  explicit ReportNumberReader(HeadingTexts& headings) : headings_(headings) {}

  // Takes the value and returns true when `field` is the byte or the text.
  bool Take(const RecordField& field, const FieldValue& value);

 private:
  HeadingTexts& headings_;
  int byte_ = 0;
  std::string text_;
};

}  // namespace qx

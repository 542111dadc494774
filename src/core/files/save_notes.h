// The values a record file writer stores differently from how they were
// typed (cut texts, dates and numbers that cannot be held), collected while
// the file is written so that the user is told about each of them after a
// successful save.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/files/record.h"

namespace qx {

class SaveNotes {
 public:
  // A short text field of `max_chars` characters; a longer text is cut.
  void Text(Record& record, int offset, int max_chars, std::string_view text,
            std::string_view field);
  // A packed date; a text that is not a date stores "no date".
  void Date(Record& record, int offset, std::string_view text, std::string_view field);
  // A number field's value: a text that is not a number is stored as 0 and
  // comes back as `comes_back` ("as 0.00", "empty").
  double Number(std::string_view text, std::string_view field, std::string_view comes_back);
  // A six-byte real; a value too large for it is stored as 0.
  void Real(Record& record, int offset, double value, std::string_view field);
  // Any other note, worded by the caller.
  void Add(std::string note) { notes_.push_back(std::move(note)); }

  const std::vector<std::string>& notes() const { return notes_; }
  std::vector<std::string> Take() { return std::move(notes_); }

 private:
  std::vector<std::string> notes_;
};

}  // namespace qx

// The packed date of the record data files.
//
// On disk, 4 bytes: the unsigned 32-bit number, least significant byte first,
//   ((year - 1980) << 25) | (month << 21) | (day << 16)
// with the lower 16 bits zero. 0 means that no date is stored. Only the years
// 1980..2107 can be held. 15 February 2011 is 00 00 4F 3E.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/date.h"
#include "core/base/locale.h"
#include "core/files/record.h"

namespace qx {

inline constexpr std::uint32_t kNoPackedDate = 0;

// The packed form of a date; std::nullopt for a year outside 1980..2107.
std::optional<std::uint32_t> PackDateValue(const Date& date);

struct PackedDate {
  std::uint32_t value = kNoPackedDate;
  // True when the text was not empty but not a date (or a year that cannot be
  // held), so that "no date" was stored in its place; a writer lists such
  // fields to tell the user.
  bool rejected = false;
};

// A date text as typed (read with ParseDate). An empty (or blank) text is
// stored as "no date"; so is a text that is not a date, flagged as rejected.
PackedDate PackDateChecked(std::string_view text, const Locale& locale = CurrentLocale());
inline std::uint32_t PackDate(std::string_view text, const Locale& locale = CurrentLocale()) {
  return PackDateChecked(text, locale).value;
}

// "" for 0, "N/A" for an impossible date (month 0 or above 12, day 0 or past
// the month's end), otherwise the date in the display format "dd-mmm-yy".
std::string UnpackDate(std::uint32_t packed, const Locale& locale = CurrentLocale());

// The same at `offset` of a record.
inline void WritePackedDate(Record& record, int offset, std::uint32_t packed) {
  WriteUint32(record, offset, packed);
}
inline std::uint32_t ReadPackedDate(const Record& record, int offset) {
  return ReadUint32(record, offset);
}

}  // namespace qx

/*
 * Converts dates to and from the packed 32-bit form of the record data files. Typed text is parsed
 * with ParseDate, and packed values are displayed with FormatDisplayDate.
 */
#include "core/files/packed_date.h"

#include "core/base/text_util.h"

namespace qx {
namespace {

constexpr int kFirstYear = 1980;
// The year offset fills the 7 bits from bit 25 up, so 127 years fit after 1980.
constexpr int kLastYear = kFirstYear + 127;

}  // namespace

std::optional<std::uint32_t> PackDateValue(const Date& date) {
  if (date.year < kFirstYear || date.year > kLastYear ||
      !IsValidDate(date.year, date.month, date.day)) {
    return std::nullopt;
  }
  // A valid month and day are both at least 1, so no real date packs to 0, the "no date" value.
  // For example, 1 January 1980 gives (1 << 21) | (1 << 16) = 0x00210000.
  return (static_cast<std::uint32_t>(date.year - kFirstYear) << 25) |
         (static_cast<std::uint32_t>(date.month) << 21) |
         (static_cast<std::uint32_t>(date.day) << 16);
}

PackedDate PackDateChecked(std::string_view text, const Locale& locale) {
  // Blank text gives value 0 with rejected false.
  if (TrimBlanks(text).empty()) return {};
  const std::optional<Date> date = ParseDate(text, locale);
  const std::optional<std::uint32_t> packed = date ? PackDateValue(*date) : std::nullopt;
  // Text that does not parse, or whose year is outside 1980..2107, also stores 0 but is flagged as
  // rejected.
  if (!packed) return PackedDate{kNoPackedDate, true};
  return PackedDate{*packed, false};
}

std::string UnpackDate(std::uint32_t packed, const Locale& locale) {
  if (packed == kNoPackedDate) return "";
  // The masks take 4 bits of month and 5 bits of day and ignore the low 16 bits, so a stored value
  // can decode to month 13-15 or day 0.
  const Date date{static_cast<int>(packed >> 25) + kFirstYear,
                  static_cast<int>((packed >> 21) & 15), static_cast<int>((packed >> 16) & 31)};
  // Those impossible fields show as "N/A" instead of failing.
  if (!IsValidDate(date.year, date.month, date.day)) return "N/A";
  return FormatDisplayDate(date, locale);
}

}  // namespace qx

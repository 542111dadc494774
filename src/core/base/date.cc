/*
 * Parses typed dates and formats them as day-month-year with the locale's month names. ParseDate
 * looks for an English month abbreviation first, then falls back to ParseWithoutMonthName, which
 * spreads out six bare digits and passes the text to ParseShortDate. Every parse ends in
 * IsValidDate. Today returns the date fixed by SetTodayForTesting, if one is set.
 */
#include "core/base/date.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/base/number_format.h"
#include "core/base/text_util.h"

namespace qx {
namespace {

// Shared by Today and SetTodayForTesting; while it holds a date, Today returns that date instead
// of reading the clock.
std::optional<Date>& FixedToday() {
  static std::optional<Date> fixed;
  return fixed;
}

constexpr std::array<std::string_view, 12> kMonthWords = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// A year as typed: 0-89 are 2000-2089, 90-99 are 1990-1999.
int ExpandYear(int year) {
  if (year >= 0 && year <= 89) return year + 2000;
  if (year >= 90 && year <= 99) return year + 1900;
  return year;
}

int ToIntOrZero(std::string_view digits) {
  if (digits.size() > 9) return -1;  // no valid year or day is this long
  const auto value = ParseInteger(digits);
  // The -1 above falls outside every range IsValidDate accepts, and ExpandYear passes it through
  // unchanged.
  return value ? static_cast<int>(*value) : 0;
}

// The first run of digits in text, or "".
std::string_view FirstDigitRun(std::string_view text) {
  const auto start = text.find_first_of("0123456789");
  if (start == std::string_view::npos) return {};
  auto end = text.find_first_not_of("0123456789", start);
  if (end == std::string_view::npos) end = text.size();
  return text.substr(start, end - start);
}

// A date in the locale's short date order: two or three numbers split by the
// date separator. Two numbers take the current year; a year below 100 is
// placed in the century window around the current year.
std::optional<Date> ParseShortDate(std::string_view text, const Locale& locale) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    // Splits at every separator; with none left, substr to npos takes the rest, so "15/02" gives
    // two parts and a bare "15" gives one, which is rejected.
    const auto sep = text.find(locale.date_separator, start);
    parts.push_back(
        TrimBlanks(text.substr(start, sep == std::string_view::npos ? sep : sep - start)));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  std::array<int, 3> numbers = {0, 0, 0};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!IsAllDigits(parts[i]) || parts[i].size() > 4) return std::nullopt;
    numbers[i] = ToIntOrZero(parts[i]);
  }
  const int this_year = Today().year;
  int year = this_year, month = 0, day = 0;
  bool has_year = parts.size() == 3;
  switch (locale.date_order) {
    case DateOrder::kDayMonthYear:
      day = numbers[0], month = numbers[1];
      if (has_year) year = numbers[2];
      break;
    case DateOrder::kMonthDayYear:
      month = numbers[0], day = numbers[1];
      if (has_year) year = numbers[2];
      break;
    case DateOrder::kYearMonthDay:
      // With only two numbers, this order also reads month then day, and the year stays the
      // current one.
      if (has_year) {
        year = numbers[0], month = numbers[1], day = numbers[2];
      } else {
        month = numbers[0], day = numbers[1];
      }
      break;
  }
  if (has_year && year < 100) {
    // In 2024, "11" becomes 2011, and "80" becomes 2080; that is above 2074, so it turns into
    // 1980, keeping a two-digit year within fifty years of today.
    const int century = this_year - this_year % 100;
    year += century;
    if (year > this_year + 50) year -= 100;
    if (year <= this_year - 50) year += 100;
  }
  if (!IsValidDate(year, month, day)) return std::nullopt;
  return Date{year, month, day};
}

std::optional<Date> ParseWithoutMonthName(std::string text, const Locale& locale) {
  // "150211" gets a separator at 4 and then at 2, giving "15/02/11"; inserting at 4 first keeps
  // index 2 unshifted. The parts are then read in the locale's order.
  if (text.size() == 6 && IsAllDigits(text)) {
    text.insert(4, 1, locale.date_separator);
    text.insert(2, 1, locale.date_separator);
  }
  return ParseShortDate(text, locale);
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 is a leap year and 1900 is not, so 29 Feb 1900 is rejected.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int days = kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
  return day <= days;
}

Date DateOf(std::chrono::system_clock::time_point moment) {
  // floor rather than a cast, so moments before the epoch still map to their own day.
  const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(moment)};
  return Date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
              static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

Date Today() {
  if (FixedToday()) return *FixedToday();
  return DateOf(std::chrono::system_clock::now());
}

void SetTodayForTesting(std::optional<Date> date) {
  FixedToday() = date;
}

std::optional<Date> ParseDate(std::string_view typed, const Locale& locale) {
  const std::string text = ToUpperAscii(TrimBlanks(typed));

  std::size_t position = std::string::npos;
  int month = 0;
  // The words are tried in calendar order, so when the text holds two of them, the earlier month
  // in the list wins, not the one that comes first in the text.
  for (std::size_t m = 0; m < kMonthWords.size(); ++m) {
    position = text.find(kMonthWords[m]);
    if (position != std::string::npos) {
      month = static_cast<int>(m) + 1;
      break;
    }
  }
  if (month == 0) return ParseWithoutMonthName(text, locale);

  std::string_view day_text;
  std::string_view after_day;
  if (position == 0) {
    // "MAR 15, 2011": the day is the first run of digits, the year the next.
    day_text = FirstDigitRun(text);
    // day_text views into text, so the pointer difference is its offset, and after_day starts
    // right after the day's digits.
    after_day =
        day_text.empty()
            ? std::string_view{}
            : std::string_view(text).substr(
                  static_cast<std::size_t>(day_text.data() - text.data()) + day_text.size());
  } else {
    // "15 MAR 2011": the day is what stands before the month, cut back to digits.
    std::string_view before = std::string_view(text).substr(0, position);
    // Cuts from the end until only digits remain: "15 " becomes "15", while "A15 " is cut to
    // nothing, leaving no day.
    while (!before.empty() && !IsAllDigits(before))
      before.remove_suffix(1);
    day_text = before;
    // Every month word has three letters, so the first word's length skips past whichever word was
    // found.
    after_day = std::string_view(text).substr(position + kMonthWords[0].size());
  }
  // The year is the first run of digits that follows, so a trailing time
  // ("15 DEC 2011 10:30") does not spoil it.
  const std::string year_text(FirstDigitRun(after_day));
  const int year = ExpandYear(ToIntOrZero(year_text));
  const int day = ToIntOrZero(day_text);
  if (IsValidDate(year, month, day)) return Date{year, month, day};
  // When the month-name reading fails, the digits after the month get a second try as a six-digit
  // or short date.
  return ParseWithoutMonthName(year_text, locale);
}

bool NormalizeDate(std::string& text, const Locale& locale) {
  if (text.empty()) return true;
  const auto date = ParseDate(text, locale);
  if (!date) return false;
  text = FormatDisplayDate(*date, locale);
  return true;
}

std::string FormatDisplayDate(const Date& date, const Locale& locale) {
  char day_and_year[8];
  std::snprintf(day_and_year, sizeof day_and_year, "%02d", date.day);
  std::string text = day_and_year;
  text += '-';
  text += locale.short_month_names[static_cast<std::size_t>(date.month - 1)];
  text += '-';
  // The double modulo keeps the two digits non-negative for any year, and 2005 prints as "05".
  std::snprintf(day_and_year, sizeof day_and_year, "%02d", ((date.year % 100) + 100) % 100);
  text += day_and_year;
  return text;
}

}  // namespace qx

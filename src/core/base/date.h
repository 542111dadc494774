// Dates as typed by the user: the shared parser, the normaliser and the
// "dd-mmm-yy" display format.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/locale.h"

namespace qx {

struct Date {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const Date&, const Date&) = default;
  friend auto operator<=>(const Date&, const Date&) = default;
};

bool IsValidDate(int year, int month, int day);

// The calendar date (UTC) of a moment of the system clock.
Date DateOf(std::chrono::system_clock::time_point moment);

// Today's date on the workstation clock, or the date a test has fixed.
Date Today();
void SetTodayForTesting(std::optional<Date> date);

// Reads a typed date: with a month name ("15 mar 2011", "MAR 15, 2011",
// "15-Mar-11", "15MAR11"), as six digits ddmmyy, or in the locale's short date
// order and separator ("15/02/11", or "15/02" in the current year).
std::optional<Date> ParseDate(std::string_view text, const Locale& locale = CurrentLocale());

// Rewrites a text that is a date in the display format and returns true;
// returns true for an empty text (left as it is) and false for anything else.
bool NormalizeDate(std::string& text, const Locale& locale = CurrentLocale());

// "dd-mmm-yy": two-digit day, the locale's abbreviated month name, two-digit
// year ("15-Feb-11").
std::string FormatDisplayDate(const Date& date, const Locale& locale = CurrentLocale());

}  // namespace qx

// The workstation's number and date conventions. The program takes them from
// the system once at start; tests set them explicitly, so no result depends on
// the machine the tests run on.
#pragma once

#include <array>
#include <string>

namespace qx {

enum class DateOrder { kDayMonthYear, kMonthDayYear, kYearMonthDay };

struct Locale {
  char decimal_separator = '.';
  DateOrder date_order = DateOrder::kMonthDayYear;
  char date_separator = '/';
  std::array<std::string, 12> short_month_names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> long_month_names = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

  static Locale EnglishUnitedStates();   // 12.5, month first: 2/15/11
  static Locale EnglishUnitedKingdom();  // 12.5, day first: 15/02/11
  static Locale FromSystem();            // the environment's LC_* settings
};

const Locale& CurrentLocale();
void SetCurrentLocale(const Locale& locale);

// Sets the current locale for the lifetime of the object (tests).
class ScopedLocale {
 public:
  explicit ScopedLocale(const Locale& locale);
  ~ScopedLocale();
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  Locale previous_;
};

}  // namespace qx

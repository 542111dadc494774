/*
 * Keeps one process-wide Locale, which starts as the US defaults, behind CurrentLocale and
 * SetCurrentLocale, and builds a locale from the system's C locale data. ScopedLocale copies the
 * current value and restores it on destruction, so nested scopes unwind in reverse order.
 */
#include "core/base/locale.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

namespace qx {
namespace {

Locale& MutableCurrentLocale() {
  static Locale current = Locale::EnglishUnitedStates();
  return current;
}

// Reads the order and separator of a strftime date format such as "%d/%m/%Y".
void ApplyDateFormat(std::string_view format, Locale& locale) {
  // The positions of the day, month and year directives decide the order. "%d/%m/%Y" gives 0, 3
  // and 6, hence day first. A format missing any of the three leaves the locale unchanged.
  const auto day = format.find("%d");
  const auto month = format.find("%m");
  auto year = format.find("%y");
  if (year == std::string_view::npos) year = format.find("%Y");
  if (day == std::string_view::npos || month == std::string_view::npos ||
      year == std::string_view::npos) {
    return;
  }
  if (year < month && month < day) {
    locale.date_order = DateOrder::kYearMonthDay;
  } else if (day < month) {
    locale.date_order = DateOrder::kDayMonthYear;
  } else {
    locale.date_order = DateOrder::kMonthDayYear;
  }
  // The separator is the character right after the first directive, such as the '/' in "%d/%m".
  for (std::size_t i = 0; i + 2 < format.size(); ++i) {
    if (format[i] == '%' && format[i + 2] != '%') {
      locale.date_separator = format[i + 2];
      break;
    }
  }
}

}  // namespace

Locale Locale::EnglishUnitedStates() {
  return Locale{};
}

Locale Locale::EnglishUnitedKingdom() {
  Locale locale;
  locale.date_order = DateOrder::kDayMonthYear;
  return locale;
}

Locale Locale::FromSystem() {
  Locale result;
  locale_t system = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
  if (system == static_cast<locale_t>(0)) return result;
  const char* radix = nl_langinfo_l(RADIXCHAR, system);
  // Only a one-character radix is taken; an empty or longer one keeps '.'.
  if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') result.decimal_separator = radix[0];
  if (const char* format = nl_langinfo_l(D_FMT, system)) ApplyDateFormat(format, result);
  for (int m = 0; m < 12; ++m) {
    const char* short_name = nl_langinfo_l(static_cast<nl_item>(ABMON_1 + m), system);
    const char* long_name = nl_langinfo_l(static_cast<nl_item>(MON_1 + m), system);
    if (short_name != nullptr && short_name[0] != '\0') result.short_month_names[m] = short_name;
    if (long_name != nullptr && long_name[0] != '\0') result.long_month_names[m] = long_name;
  }
  // The strings from nl_langinfo_l belong to the locale object, so they are copied into the result
  // before it is freed.
  freelocale(system);
  return result;
}

const Locale& CurrentLocale() {
  return MutableCurrentLocale();
}

void SetCurrentLocale(const Locale& locale) {
  MutableCurrentLocale() = locale;
}

ScopedLocale::ScopedLocale(const Locale& locale) : previous_(CurrentLocale()) {
  SetCurrentLocale(locale);
}

ScopedLocale::~ScopedLocale() {
  SetCurrentLocale(previous_);
}

}  // namespace qx

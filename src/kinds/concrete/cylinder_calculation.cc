#include "kinds/concrete/cylinder_calculation.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "core/base/date.h"
#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "kinds/concrete/concrete_grid.h"

namespace qx::concrete {
namespace {

// The date part of a cast field such as "3/1/2024 14:00": the whole text when
// it reads as a date, else its first word.
std::optional<Date> CastDate(std::string_view cast, const Locale& locale) {
  const std::string_view text = TrimBlanks(cast);
  if (text.empty()) return std::nullopt;
  if (auto date = ParseDate(text, locale)) return date;
  const std::size_t blank = text.find_first_of(" \t");
  if (blank == std::string_view::npos) return std::nullopt;
  return ParseDate(text.substr(0, blank), locale);
}

std::optional<Date> AddDays(const Date& date, long long days) {
  using namespace std::chrono;
  const year_month_day start{year{date.year}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
  if (!start.ok() || days < -1000000 || days > 1000000) return std::nullopt;
  const year_month_day end{sys_days{start} + std::chrono::days{days}};
  if (!end.ok()) return std::nullopt;
  return Date{static_cast<int>(end.year()), static_cast<int>(static_cast<unsigned>(end.month())),
              static_cast<int>(static_cast<unsigned>(end.day()))};
}

// The locale's short date: numbers in its order and separator, four-digit
// year ("3/8/2024").
std::string ShortDate(const Date& date, const Locale& locale) {
  const std::string sep(1, locale.date_separator);
  const std::string d = std::to_string(date.day);
  const std::string m = std::to_string(date.month);
  const std::string y = std::to_string(date.year);
  switch (locale.date_order) {
    case DateOrder::kDayMonthYear:
      return d + sep + m + sep + y;
    case DateOrder::kYearMonthDay:
      return y + sep + m + sep + d;
    case DateOrder::kMonthDayYear:
      break;
  }
  return m + sep + d + sep + y;
}

int SafeDecimals(int decimals) {
  return decimals < 0 ? 0 : (decimals > 10 ? 10 : decimals);
}

}  // namespace

void CalculateRow(Grid& grid, int row, const CalculationSettings& settings, const Locale& locale) {
  const double multiplier = ParseNumber(settings.strength_multiplier, locale).value_or(1.0);
  const auto diameter = ParseNumber(grid.Cell(kDiameterCol, row), locale);
  if (!diameter) {
    grid.SetCell(kAreaCol, row, "");
    grid.SetCell(kStrengthCol, row, "");
    return;
  }
  const double radius = *diameter / 2;
  const double area = std::numbers::pi * radius * radius;
  grid.SetCell(kAreaCol, row, FormatDecimals(area, SafeDecimals(settings.area_decimals), locale));
  const auto load = ParseNumber(grid.Cell(kMaxLoadCol, row), locale);
  // A diameter of 0 gives no area to divide by: no strength rather than a
  // meaningless one.
  if (!load || !(area > 0)) {
    grid.SetCell(kStrengthCol, row, "");
    return;
  }
  grid.SetCell(
      kStrengthCol, row,
      FormatDecimals(*load / area * multiplier, SafeDecimals(settings.strength_decimals), locale));
}

void CalculateAllRows(Grid& grid, const CalculationSettings& settings, const Locale& locale) {
  for (int row = kFirstCylinder; row <= kLastCylinder && row < grid.RowCount(); ++row) {
    CalculateRow(grid, row, settings, locale);
  }
}

std::optional<std::string> CalculateTestDate(Grid& grid, int row, std::string_view cast,
                                             int target_col, const Locale& locale) {
  grid.SetCell(target_col, row, "");
  const std::string& age_text = grid.Cell(kAgeCol, row);
  // The date part only: a cylinder cast in the afternoon is tested on the
  // day its age says, not a day later.
  const auto date = CastDate(cast, locale);
  const auto age = ParseInteger(age_text);
  const auto tested = (date && age) ? AddDays(*date, *age) : std::nullopt;
  if (!tested) {
    if (TrimBlanks(age_text).empty()) return std::nullopt;
    return std::string(kAgeErrorPrefix) + age_text;
  }
  grid.SetCell(target_col, row, ShortDate(*tested, locale));
  return std::nullopt;
}

}  // namespace qx::concrete

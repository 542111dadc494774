// The cylinder calculations: each row's cross-section area and compressive
// strength from its diameter and maximum load, and the test date from the
// casting date and the age.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/grid.h"
#include "core/base/locale.h"

namespace qx::concrete {

// What the calculations take from the concrete options.
struct CalculationSettings {
  std::string strength_multiplier = "1";  // as typed; a text that is no number works as 1
  int area_decimals = 0;
  int strength_decimals = 0;
};

// Area = pi (D / 2)^2 into column 8 and strength = P / A x multiplier into
// column 9 of `row`. A diameter that does not read empties both; a load that
// does not read, or an area not above zero, empties the strength.
void CalculateRow(Grid& grid, int row, const CalculationSettings& settings,
                  const Locale& locale = CurrentLocale());
// Rows 1 to 10.
void CalculateAllRows(Grid& grid, const CalculationSettings& settings,
                      const Locale& locale = CurrentLocale());

// The test date of `row`: the date part of `cast` (a date, optionally with
// a time after it) plus the age of column 3 in whole days, in the locale's
// short date form, written into `target_col` (emptied first). Gives the
// message to show when the date cannot be worked out although an age is
// typed; nothing when it was written or the age is empty.
std::optional<std::string> CalculateTestDate(Grid& grid, int row, std::string_view cast,
                                             int target_col,
                                             const Locale& locale = CurrentLocale());

inline constexpr std::string_view kAgeErrorPrefix = "Error! Cannot interpret number of days - ";

}  // namespace qx::concrete

// The one number parser and the decimal format masks, shared by every cell,
// box and file of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/locale.h"

namespace qx {

// Optional blanks, an optional sign, digits with the locale's decimal
// separator, an optional exponent, optional blanks. Anything else ("inf",
// "nan", hexadecimal, trailing text, a result too large for a double) is not
// a number.
std::optional<double> ParseNumber(std::string_view text, const Locale& locale = CurrentLocale());

// A whole number: optional blanks, an optional sign, decimal digits, optional
// blanks.
std::optional<long long> ParseInteger(std::string_view text);

// The mask of n decimals: "0" for n = 0, otherwise "0." and n zeros.
std::string DecimalMask(int decimals);

// The number through the mask of `decimals` decimals. Halves round away from
// zero, judged on the number's decimal value at 15 significant digits, so
// 0.075 gives "0.08" at two decimals although its binary value lies below.
// A result that rounds to zero has no minus sign. A non-finite value gives
// the empty text: calculations show "no result" as an empty cell.
std::string FormatDecimals(double value, int decimals, const Locale& locale = CurrentLocale());

// The shortest text that reads back as the same double ("0.55625", "1E-7").
std::string FormatGeneral(double value, const Locale& locale = CurrentLocale());

// Whole-number rounding where halves go to the even neighbour (2.5 -> 2).
double RoundHalfEven(double value);

// A text of FormatDecimals with trailing zeros and a trailing separator
// removed ("0.07400" -> "0.074", "10.000" -> "10").
std::string StripTrailingZeros(std::string text, const Locale& locale = CurrentLocale());

}  // namespace qx

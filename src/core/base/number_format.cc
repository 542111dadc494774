/*
 * Converts between locale-formatted text and doubles. Parsing rewrites the text in C form with '.'
 * and hands it to std::from_chars, which ignores the locale. FormatDecimals rounds on the decimal
 * digits at 15 significant places rather than on the binary value, and Increment carries the
 * rounding. FormatGeneral and StripTrailingZeros only rework text that std::to_chars or
 * FormatDecimals produce.
 */
#include "core/base/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/base/text_util.h"

namespace qx {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  // A string of all nines carries out of the top: "999" becomes "000" and then "1000".
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, const Locale& locale) {
  text = TrimBlanks(text);
  std::string plain;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    // A '+' is dropped because std::from_chars does not accept one.
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int mantissa_digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    plain += text[i++];
    ++mantissa_digits;
  }
  if (i < text.size() && text[i] == locale.decimal_separator) {
    plain += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      plain += text[i++];
      ++mantissa_digits;
    }
  }
  // A sign or separator with no digits, such as "-" or ".", is not a number.
  if (mantissa_digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int exponent_digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
      plain += text[i++];
      ++exponent_digits;
    }
    if (exponent_digits == 0) return std::nullopt;
  }
  // Any text left over, such as "12abc" or a second separator, rejects the whole input.
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // An out-of-range value fails inside from_chars, and the isfinite test also rejects any
  // non-finite result.
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<long long> ParseInteger(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars rejects a leading '+', so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || (text.front() == '-' && text.size() == 1)) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string DecimalMask(int decimals) {
  return decimals <= 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

std::string FormatDecimals(double value, int decimals, const Locale& locale) {
  if (!std::isfinite(value)) return "";
  if (decimals < 0) decimals = 0;

  // The magnitude at 15 significant digits: d.dddddddddddddde±x.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific, 14);
  if (error != std::errc()) return "";
  const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
  const auto e_pos = scientific.find('e');
  std::string significant;
  for (char c : scientific.substr(0, e_pos)) {
    if (IsDigit(c)) significant += c;
  }
  const int exponent = std::atoi(std::string(scientific.substr(e_pos + 1)).c_str());

  // magnitude * 10^decimals = 0.<significant> * 10^kept, rounded half up.
  const long kept = static_cast<long>(exponent) + 1 + decimals;
  const long available = static_cast<long>(significant.size());
  std::string scaled;
  // When kept is below 0, the value is under half a unit of the last place and becomes 0. At kept
  // 0, only the first significant digit decides: 0.006 at two decimals gives "1", then "0.01".
  if (kept < 0) {
    scaled.assign(1, '0');
  } else if (kept == 0) {
    scaled.assign(1, significant[0] >= '5' ? '1' : '0');
  } else if (kept >= available) {
    scaled = significant;
    scaled.append(static_cast<std::size_t>(kept - available), '0');
  } else {
    scaled = significant.substr(0, static_cast<std::size_t>(kept));
    // A carry can lengthen scaled. 9.995 at two decimals gives "999", then "1000", so the text is
    // "10.00".
    if (significant[static_cast<std::size_t>(kept)] >= '5') Increment(scaled);
  }

  const auto width = static_cast<std::size_t>(decimals) + 1;
  if (scaled.size() < width) scaled.insert(0, width - scaled.size(), '0');
  const bool is_zero = scaled.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !is_zero) ? "-" : "";
  const std::size_t integer_digits = scaled.size() - static_cast<std::size_t>(decimals);
  text.append(scaled, 0, integer_digits);
  if (decimals > 0) {
    text += locale.decimal_separator;
    text.append(scaled, integer_digits, std::string::npos);
  }
  return text;
}

std::string FormatGeneral(double value, const Locale& locale) {
  if (!std::isfinite(value)) return "";
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "";
  std::string raw(buffer, end);
  std::string text;
  const auto e_pos = raw.find('e');
  for (char c : raw.substr(0, e_pos))
    text += (c == '.') ? locale.decimal_separator : c;
  if (e_pos != std::string::npos) {
    // "1e-07" -> "1E-7", "1e+20" -> "1E20"
    std::string exponent = raw.substr(e_pos + 1);
    std::string sign;
    if (exponent[0] == '-' || exponent[0] == '+') {
      if (exponent[0] == '-') sign = "-";
      exponent.erase(0, 1);
    }
    // Leading zeros of the exponent go, but one digit always stays: "07" becomes "7", and "00"
    // becomes "0".
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    text += "E" + sign + exponent;
  }
  return text;
}

double RoundHalfEven(double value) {
  // std::nearbyint follows the current floating-point rounding mode, which by default rounds to
  // nearest with ties to even.
  return std::nearbyint(value);
}

std::string StripTrailingZeros(std::string text, const Locale& locale) {
  // Text without a separator is returned as it is, so "100" keeps its zeros.
  if (text.find(locale.decimal_separator) == std::string::npos) return text;
  while (!text.empty() && text.back() == '0')
    text.pop_back();
  if (!text.empty() && text.back() == locale.decimal_separator) text.pop_back();
  return text;
}

}  // namespace qx

#include "core/files/real48_text.h"

#include <charconv>

#include "core/base/number_format.h"
#include "core/files/real48.h"

namespace qx {

std::string ShortestReal48Text(double stored, const Locale& locale) {
  const auto target = EncodeReal48(stored);
  if (!target) return FormatGeneral(stored, locale);
  // A six-byte real holds 39 bits of fraction, about 12 significant digits;
  // the loop ends by 17 digits at the latest, where every double reads back.
  for (int digits = 1; digits <= 17; ++digits) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, stored, std::chars_format::general, digits);
    if (error != std::errc()) break;
    double candidate = 0;
    std::from_chars(buffer, end, candidate);
    const auto encoded = EncodeReal48(candidate);
    if (encoded && encoded.value() == target.value()) return FormatGeneral(candidate, locale);
  }
  return FormatGeneral(stored, locale);
}

std::string MaskedReal48Text(double stored, int decimals, const Locale& locale) {
  const std::string masked = FormatDecimals(stored, decimals, locale);
  const auto masked_value = ParseNumber(masked, locale);
  if (masked_value) {
    const auto a = EncodeReal48(*masked_value);
    const auto b = EncodeReal48(stored);
    if (a.ok() && b.ok() && a.value() == b.value()) return masked;
  }
  return ShortestReal48Text(stored, locale);
}

}  // namespace qx

/*
 * Converts doubles to and from the six-byte real of the record files. Byte 0 holds the exponent
 * biased by 129, with 0 meaning the value zero. Bytes 1-5 hold, least significant byte first, a
 * 39-bit fraction under an implied leading 1, and the top bit of byte 5 is the sign. WriteReal48
 * and ReadReal48 place these six bytes at an offset of a 256-byte record.
 */
#include "core/files/real48.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

namespace qx {
namespace {

// A fraction of 39 bits, plus the sign bit, fills exactly the 40 bits of bytes 1-5.
constexpr int kFractionBits = 39;
constexpr int kBias = 129;
constexpr std::uint64_t kFractionLimit = std::uint64_t{1} << kFractionBits;

std::string NumberText(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

Result<Real48> EncodeReal48(double value) {
  if (!std::isfinite(value)) {
    return Error{"The number " + NumberText(value) + " cannot be stored as a six-byte real"};
  }
  Real48 bytes{};
  const double magnitude = std::fabs(value);
  // 2^-128 is the smallest magnitude whose biased exponent is at least 1. Anything smaller,
  // including negative values and -0, becomes all-zero bytes, which decode as +0.
  if (magnitude < std::ldexp(1.0, 1 - kBias)) return bytes;  // below 2^-128, and 0 itself

  // magnitude = mantissa * 2^exponent with mantissa in [1, 2).
  int exponent = 0;
  // frexp gives a mantissa in [0.5, 1), so doubling it and subtracting 1 from the exponent gives
  // [1, 2). For example, 10.0 gives 0.625 and 4, then 1.25 and 3, so fraction = 0.25 * 2^39 = 2^37
  // and the biased exponent is 132.
  const double mantissa = 2.0 * std::frexp(magnitude, &exponent);
  exponent -= 1;
  // Exact: the scaled fraction has at most 52 significant bits.
  auto fraction =
      static_cast<std::uint64_t>(std::nearbyint(std::ldexp(mantissa - 1.0, kFractionBits)));
  // Rounding a mantissa just below 2 can reach 2^39. That case is folded into a fraction of 0 with
  // the next exponent, so the value becomes the next power of two.
  if (fraction == kFractionLimit) {
    fraction = 0;
    ++exponent;
  }
  const int biased = exponent + kBias;
  // A biased exponent above 255 means an exponent of 127 or more, so the magnitude is at least
  // 2^127.
  if (biased > 255) {
    return Error{"The number " + NumberText(value) +
                 " is too large for a six-byte real (2^127 or more)"};
  }
  assert(biased >= 1);
  bytes[0] = static_cast<std::uint8_t>(biased);
  // The fraction is below 2^39, so the top bit of byte 5 is still clear here and free for the
  // sign.
  for (int i = 0; i < 5; ++i)
    bytes[static_cast<std::size_t>(1 + i)] = static_cast<std::uint8_t>(fraction >> (8 * i));
  if (std::signbit(value)) bytes[5] |= 0x80;
  return bytes;
}

double DecodeReal48(const Real48& bytes) {
  // Only byte 0 decides zero; the fraction and sign bytes are ignored then.
  if (bytes[0] == 0) return 0.0;
  std::uint64_t fraction = 0;
  for (int i = 0; i < 5; ++i)
    fraction |= static_cast<std::uint64_t>(bytes[static_cast<std::size_t>(1 + i)]) << (8 * i);
  // Clears bit 39, the sign bit, so that it does not add to the fraction.
  fraction &= kFractionLimit - 1;
  const double magnitude =
      std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -kFractionBits), bytes[0] - kBias);
  return (bytes[5] & 0x80) != 0 ? -magnitude : magnitude;
}

Status WriteReal48(Record& record, int offset, double value) {
  assert(offset >= 0 && offset + 6 <= kRecordSize && "field outside the record");
  const auto bytes = EncodeReal48(value);
  if (!bytes) return bytes.error();
  // The bytes are copied only after a successful encode, so a failing value leaves the record
  // unchanged.
  std::copy(bytes->begin(), bytes->end(), record.begin() + offset);
  return Status::Ok();
}

double ReadReal48(const Record& record, int offset) {
  assert(offset >= 0 && offset + 6 <= kRecordSize && "field outside the record");
  // This repeats the assert's check so that builds without assertions return 0 instead of reading
  // outside the record.
  if (offset < 0 || offset + 6 > kRecordSize) return 0.0;
  Real48 bytes{};
  std::copy_n(record.begin() + offset, bytes.size(), bytes.begin());
  return DecodeReal48(bytes);
}

}  // namespace qx

// The six-byte real of the record data files.
//
// On disk, 6 bytes: byte 0 = biased exponent e; bytes 1..5 = 39-bit fraction
// f, byte 1 least significant, with the sign s in the top bit of byte 5.
// Value = 0 when e = 0, otherwise (-1)^s * 2^(e - 129) * (1 + f / 2^39).
// So 1 is 81 00 00 00 00 00 and -2 is 82 00 00 00 00 80.
#pragma once

#include <array>
#include <cstdint>

#include "core/base/result.h"
#include "core/files/record.h"

namespace qx {

using Real48 = std::array<std::uint8_t, 6>;

// The nearest six-byte real (the fraction rounded to nearest, ties to even).
// Magnitudes below 2^-128 are written as 0. A value that is not finite or
// whose magnitude is 2^127 or more (after rounding) cannot be stored: Error.
Result<Real48> EncodeReal48(double value);

// Every six-byte real is exactly a double.
double DecodeReal48(const Real48& bytes);

// The same at `offset` of a record.
Status WriteReal48(Record& record, int offset, double value);
double ReadReal48(const Record& record, int offset);

}  // namespace qx

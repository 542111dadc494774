// Showing a stored six-byte real as text without losing it: the shortest
// decimal text that is written back as the very same six bytes, so a file
// opened and saved again keeps its values ("0.075", not "0.08" through a
// display mask, nor the 12th-digit noise of its binary value).
#pragma once

#include <string>

#include "core/base/locale.h"

namespace qx {

// `stored` must be a value read from a six-byte real.
std::string ShortestReal48Text(double stored, const Locale& locale = CurrentLocale());

// A stored value shown through `decimals` when that text stores the very
// same bytes again, otherwise as ShortestReal48Text: a specific gravity of
// 2.6 shows as "2.60", one of 2.675 keeps its third decimal.
std::string MaskedReal48Text(double stored, int decimals, const Locale& locale = CurrentLocale());

}  // namespace qx

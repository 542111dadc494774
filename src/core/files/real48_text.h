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

}  // namespace qx

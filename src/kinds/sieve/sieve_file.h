// The ".siv" file: a record data file of 256-byte records, written and read
// strictly in order.
//
//   #   offset  type                        content
//   1   0       short text, 20 characters   slot 1 Project Number
//   1   21      byte number, read signed    slot 9 Report Number, low 8 bits
//   1   42      packed date                 slot 10 Report Date
//   1   63      short text, 20              slot 9 Report Number's text, when
//                                           the byte cannot give it back
//   2   0       short text, 255             slot 17 client (memo, CR LF breaks)
//   3   4/8/12  packed dates                slots 11, 12, 13
//   4   0       short text, 20              slot 1 Project Number again
//   4   21/42/63 short texts, 20            slots 2, 3, 5
//   5   0       short text, 255             slot 4
//   6   0       short text, 255             slot 20 remarks
//   7   0       short text, 255             slot 19 sample description
//   8   0       short text, 255             slot 21 copies to
//   9   0       short text, 255             slot 18 project description
//   10  2/8/14  six-byte reals              Dirty Dry, Clean Dry, FM
//   11… 0/6/12/18/24 six-byte reals         one grid row each: size, mass,
//                                           % passing, low, high limit
//
// This is a reader's summary; the table the code runs from, with the rules
// for empty cells and zero limits, is in sieve_layout.h.
#pragma once

#include <string_view>

#include "core/base/result.h"
#include "core/document/kind_page.h"
#include "core/headings/heading_slots.h"
#include "kinds/sieve/sieve_data.h"

namespace qx::sieve {

// The most grid rows a sieve file may hold. A sieve stack has a few dozen
// sieves, and even a split analysis with many portions stays far below a
// thousand rows; a longer file is not a sieve test (a damaged file, or some
// other file named ".siv") and would only make every edit slow.
inline constexpr int kMaxSieveRows = 1000;

// The file's bytes, and warnings for every value that will not come back as
// typed. A grid of more than kMaxSieveRows rows to store is an Error, and
// nothing is written.
Result<WrittenFile> WriteSieveFile(const HeadingTexts& headings, const SieveData& data);

// Fills the headings and the data from a file's bytes. Stored values come
// back as the shortest text that writes back to the same bytes. A file that
// ends inside records 1-10 is an Error; what was read before stays filled.
// A file of more than kMaxSieveRows row records is refused as damaged before
// anything is filled.
Status ReadSieveFile(std::string_view bytes, HeadingTexts& headings, SieveData& data);

}  // namespace qx::sieve

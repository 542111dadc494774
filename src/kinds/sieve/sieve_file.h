// The ".siv" file: a record data file of 256-byte records, written and read
// strictly in order.
//
//   #   offset  type                        content
//   1   0       short text, 20 characters   slot 1 Project Number
//   1   21      byte number, read signed    slot 9 Report Number (-128..127)
//   1   42      packed date                 slot 10 Report Date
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
// In a row record 0 means an empty cell; a limit of exactly zero is stored
// as 0.000001 so that it reads back as a zero limit. Slots 6, 7, 14 are not
// stored.
#pragma once

#include <string_view>

#include "core/base/result.h"
#include "core/document/kind_page.h"
#include "core/headings/heading_slots.h"
#include "kinds/sieve/sieve_data.h"

namespace qx::sieve {

// The file's bytes, and warnings for every value that will not come back as
// typed. A Report Number that is not a whole number from -128 to 127 cannot
// be stored: Error, and nothing is written.
Result<WrittenFile> WriteSieveFile(const HeadingTexts& headings, const SieveData& data);

// Fills the headings and the data from a file's bytes. Stored values come
// back as the shortest text that writes back to the same bytes. A file that
// ends inside records 1-10 is an Error; what was read before stays filled.
Status ReadSieveFile(std::string_view bytes, HeadingTexts& headings, SieveData& data);

}  // namespace qx::sieve

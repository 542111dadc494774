// The headings section that opens the text data files of Hydrometer, Log,
// Coring and Atterberg (and the Asphalt file after its flag line).
//
// On disk: 13 value lines, then 5 memo blocks:
//   line  1  slot 1 (Project Number)    line  8  slot 11
//   line  2  slot 2                     line  9  slot 12
//   line  3  slot 3                     line 10  slot 13
//   line  4  slot 9 (Report Number)     line 11  slot 14, or an empty line
//   line  5  slot 10 (Report Date)      line 12  slot 6, or an empty line
//   line  6  slot 4                     line 13  slot 7
//   line  7  slot 5
// then the memo blocks of slots 17 (client), 18 (project description),
// 21 (copies to), 20 (remarks) and 19 (sample description).
#pragma once

#include "core/files/text_file_reader.h"
#include "core/files/text_file_writer.h"
#include "core/headings/heading_slots.h"

namespace qx {

// What lines 11 and 12 hold: slots 14 and 6 (Coring, Atterberg, Asphalt) or
// two empty lines (Hydrometer, Log).
enum class HeadingsLayout { kSlots14And6, kEmptyLines11And12 };

void WriteHeadings(TextFileWriter& writer, const HeadingTexts& headings, HeadingsLayout layout);

// Reads lines 1-10 into their slots, skips lines 11-13 (the kinds that use
// those fields store them again later in their files) and reads the five
// memos. A file cut short leaves the missing fields empty.
void ReadHeadings(TextFileReader& reader, HeadingTexts& headings);

}  // namespace qx

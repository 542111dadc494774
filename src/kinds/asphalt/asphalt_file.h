// The ".ash" text data file:
//   the flag line ("manual" or empty), the headings section,
//   the gradation grid (every row from 1, 7 value lines each, end line "||"),
//   the specimen grid (rows 0-11 by columns 1-7: 84 lines),
//   the mix properties grid (rows 0-7 by columns 1-3: 24 lines),
//   "reflux" or "spin" (no line for Ignition), "noMTD" when the MTD air
//   voids option is off,
//   the extraction grid (2, 6 or 5 lines by method),
//   the results grid (24 lines), the moisture and maximum density grids
//   (4 lines each), "Dirty Dry", "Clean Dry",
//   "SUMMARY INFO" and seven summary lines for other readers of the file.
// Computed cells are written as shown.
#pragma once

#include <string_view>

#include "core/document/kind_page.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "kinds/asphalt/asphalt_data.h"

namespace qx::asphalt {

inline constexpr std::string_view kManualFlag = "manual";
inline constexpr std::string_view kRefluxMarker = "reflux";
inline constexpr std::string_view kSpinMarker = "spin";
inline constexpr std::string_view kNoMtdMarker = "noMTD";
inline constexpr std::string_view kSummaryLine = "SUMMARY INFO";

// The whole file's bytes (Windows-1252, CR LF).
WrittenFile WriteAsphaltFile(const HeadingTexts& headings, const AsphaltData& data);

// Reads the grids from a reader positioned after the headings section into a
// new document's `data`; `flag_line` is the file's first line. The label
// blocks are read by their fixed line counts, so a cell that reads "||" or
// like an option line shifts nothing, and the method and MTD markers are
// taken only where the layout puts them, before the extraction grid. The
// summary is not read. Nothing is recomputed here.
void ReadAsphaltFile(std::string_view flag_line, TextFileReader& reader, AsphaltData& data);

}  // namespace qx::asphalt

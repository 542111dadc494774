// The ".cor" text data file: the headings section, the core grid's rows
// that hold anything (16 value lines each, computed columns included, no end
// line), and a last line with the reporting choice, "ReportingOption=Marshall"
// or "ReportingOption=MTD".
#pragma once

#include "core/document/kind_page.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "kinds/coring/coring_grid.h"

namespace qx::coring {

inline constexpr std::string_view kMarshallOption = "ReportingOption=Marshall";
inline constexpr std::string_view kMtdOption = "ReportingOption=MTD";

// The whole file's bytes (Windows-1252, CR LF).
WrittenFile WriteCoringFile(const HeadingTexts& headings, const Grid& cores, Reporting reporting);

// Reads the core rows from a reader positioned after the headings section
// into rows 1 and below of `cores`, and returns the reporting choice. The
// block has no end line, so only the file's last line, after whole rows, is
// taken as the option line; an ID that reads like it, or "||", is a cell like
// any other. A file without the option line (written before it existed), or
// with another option, reports Marshall. Rows past the grid's last are
// dropped; a row cut short keeps its cells read so far.
Reporting ReadCoringGrid(TextFileReader& reader, Grid& cores);

}  // namespace qx::coring

// The ".atb" text data file: the headings section, then the plastic limit
// grid and the liquid limit grid as label grid blocks of fixed size (rows 0-6
// and 0-7, each row as its columns 1-4: 28 and 32 value lines), computed rows
// included as shown. No end line and no version field. The limits are not
// stored; they are recomputed after reading.
#pragma once

#include "core/document/kind_page.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "kinds/atterberg/atterberg_data.h"

namespace qx::atterberg {

// The whole file's bytes (Windows-1252, CR LF).
WrittenFile WriteAtterbergFile(const HeadingTexts& headings, const AtterbergData& data);

// Reads the two grid blocks from a reader positioned after the headings
// section, into columns 1-4 of both grids. The blocks are read by their line
// count, so a cell that reads like an end line ("||") or a reporting option
// line stays a cell and shifts nothing. A file cut short leaves the rest
// empty.
void ReadAtterbergGrids(TextFileReader& reader, AtterbergData& data);

}  // namespace qx::atterberg

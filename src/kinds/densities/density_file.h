// The ".fld" file (a record data file: ten heading records, then five
// records per test row; the table is in density_layout.h) and the older
// ".den" text file, which is read but never written.
#pragma once

#include <string_view>

#include "core/base/result.h"
#include "core/document/kind_page.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "kinds/densities/density_data.h"

namespace qx::densities {

// The file's bytes and a warning for every value that will not come back as
// typed. Rows without content are left out. A row stores its wet density
// while that column is shown and holds a number, otherwise its dry density,
// and says which.
Result<WrittenFile> WriteDensityFile(const HeadingTexts& headings, const DensityData& data,
                                     const DensitySetup& setup);

// Fills the headings, the grid and the correction method from a ".fld"
// file; the rows come back as stored, before any recalculation (a wet
// density comes back with its dry density beside it). A file shorter than
// its heading records is an Error; what was read stays filled.
Status ReadDensityFile(std::string_view bytes, HeadingTexts& headings, DensityData& data,
                       const DensitySetup& setup);

// The rest of a ".den" file after its headings section: the grid block,
// then Contractor, Field Method, Lab Method and the correction method's
// position.
void ReadOlderDensityFile(TextFileReader& reader, HeadingTexts& headings, DensityData& data);

}  // namespace qx::densities

// The ".prc" file: a record data file of 22 records of 256 bytes, written
// and read strictly in order. The table the code runs from is in
// proctor_layout.h.
#pragma once

#include <string_view>

#include "core/base/result.h"
#include "core/document/kind_page.h"
#include "core/headings/heading_slots.h"
#include "core/workspace/settings.h"
#include "kinds/proctor/proctor_data.h"

namespace qx::proctor {

// The file's bytes, and warnings for every value that will not come back as
// typed (a point cell or a "% Retained" that is not a number, a text cut to
// its field). The two unit switches are stored with the test.
Result<WrittenFile> WriteProctorFile(const HeadingTexts& headings, const ProctorData& data,
                                     const ProctorPrecision& units);

// Fills the headings and the data from a file's bytes; the points come back
// as stored, before any recalculation. Record 22 (when the file has it) sets
// the two unit switches of `units`. Stored values come back as the shortest
// text that writes back to the same bytes, so a "% Retained" of 12.6 stays
// 12.6. A file that ends inside records 1-20 is an Error; what was read
// before stays filled.
Status ReadProctorFile(std::string_view bytes, HeadingTexts& headings, ProctorData& data,
                       ProctorPrecision& units);

}  // namespace qx::proctor

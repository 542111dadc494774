// The ".hyd" text data file (Windows-1252, CR LF), in this order: the
// headings section (slots 14 and 6 as empty lines); the readings grid, rows
// with content, closed by "||"; the sieve grid, rows 1-24 (72 lines); the
// air-dried mass; "Gs|#10 passing"; heading slots 6 and 14; m and b; the
// limits grid ("Size", "Spec Lo", "Spec Hi"), rows 1-24 (72 lines); the temperature correction
// table, rows with content, closed by "||"; the hygroscopic weighings (3
// lines); the specified sieves (6 lines); the meniscus and dispersing agent
// corrections; five flag lines "Specified Sieves=", "CompositeCorrection=",
// "TemperatureCorrection=", "HygroscopicCorrection=", "151H=", each TRUE or
// FALSE. Older files end after m and b, or after the limits.
#pragma once

#include "core/base/date.h"
#include "core/document/kind_page.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "kinds/hydrometer/hydrometer_data.h"

namespace qx::hydrometer {

// The whole file's bytes.
WrittenFile WriteHydrometerFile(const HeadingTexts& headings, const HydrometerData& data);

// Reads the rest of the file from a reader positioned after the headings
// section. `data` holds what a new document starts with, which stays where
// the file is cut short; the switches take their values for files without
// flags first. Heading slots 6 and 14 come from their own lines. The readings
// table is read as rows of nine lines up to its end line (`file_modified`
// decides the rule for files written before that line existed); the
// temperature correction table is emptied before its rows are read.
void ReadHydrometerBody(TextFileReader& reader, const Date& file_modified, HeadingTexts& headings,
                        HydrometerData& data);

}  // namespace qx::hydrometer

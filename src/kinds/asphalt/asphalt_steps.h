// The single recalculation steps of the Asphalt page. Each reads its inputs
// from the cells, computes in double precision and writes its result back
// through its mask; an input that does not parse, or arithmetic that fails
// (a division by zero, a result that is not finite), leaves the result cell
// empty. Later steps read the formatted texts, not the full values.
#pragma once

#include <optional>

#include "core/base/result.h"
#include "kinds/asphalt/asphalt_data.h"
#include "tables/lookup_tables.h"

namespace qx::asphalt {

// Moisture grid row 3: (Wet - Dry) x 100 / (Dry - Tare).
void MoistureContent(AsphaltData& data);
// Results row 1 by the extraction method.
void FinalWeight(AsphaltData& data);
// Results rows 6 and 7 by the extraction method; both empty when any input fails.
void AsphaltContent(AsphaltData& data);

// Percent passing of the gradation grid (calculate mode, individual masses).
void PercentPassing(AsphaltData& data, int percent_decimals);
// Surface area factors and surface areas, and the total surface area.
void SurfaceArea(AsphaltData& data);
// Maximum density grid row 3: A x 1000 / (A + B - C).
void MaximumDensity(AsphaltData& data);

void Vma(AsphaltData& data);
void AirVoids(AsphaltData& data);
void Vfa(AsphaltData& data);
void FilmThickness(AsphaltData& data);

// The correction of a lookup table for x: the ratio lookup, or nothing when
// the table is empty or x lies above every Input (the cell then stays empty
// and is left out of the average, rather than showing a 0 that is averaged).
std::optional<double> Correction(const tables::LookupTable& table, double x);

// Normal entry: the computed rows of specimen column `col` that depend on the
// edited row `row` (ring calibration, stability, density, flows). Manual
// entry, or a column that is not a specimen, changes nothing.
void SpecimenColumn(AsphaltData& data, int col, int row, const tables::LookupTables& tables);

// Column 5 of rows 1-11: the average of the specimen cells that are not empty.
// A filled cell that is not a number stops here with the error box's text; the
// averages of its row and those below keep their text.
Status SpecimenAverages(AsphaltData& data);

}  // namespace qx::asphalt

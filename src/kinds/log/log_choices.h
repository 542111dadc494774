// What choosing an entry in the pattern picker writes into the Log grids.
#pragma once

#include "core/base/grid.h"
#include "tables/pattern_list.h"

namespace qx::borehole {

// The soil type row's pattern, and its description as a depth prefix and
// the entry's description: "0 to 1.5 - CLAY" for row 1, "1.5 to 3.0 - SAND"
// for a later row (previous row's depth to this row's).
void ChooseSoilPattern(Grid& soils, int row, const PatternEntry& entry);
// The sample row's symbol.
void ChooseSampleSymbol(Grid& samples, int row, const PatternEntry& entry);

}  // namespace qx::borehole

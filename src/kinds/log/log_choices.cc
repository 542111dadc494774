/*
 * Writes a pattern picked for a Log grid row into that row. Row 0 (the titles) and rows past the
 * end are ignored.
 */
#include "kinds/log/log_choices.h"

#include "kinds/log/log_data.h"

namespace qx::borehole {

void ChooseSoilPattern(Grid& soils, int row, const PatternEntry& entry) {
  if (row < 1 || row >= soils.RowCount()) return;
  // Row 1 starts at "0". A later row starts at the previous row's Depth To text, taken as typed
  // and not parsed.
  const std::string from = row == 1 ? "0" : soils.Cell(kLDepthTo, row - 1);
  soils.SetCell(kLPattern, row, entry.file_name);
  soils.SetCell(kLDescription, row,
                from + " to " + soils.Cell(kLDepthTo, row) + " - " + entry.description);
}

void ChooseSampleSymbol(Grid& samples, int row, const PatternEntry& entry) {
  if (row < 1 || row >= samples.RowCount()) return;
  samples.SetCell(kSSymbol, row, entry.file_name);
}

}  // namespace qx::borehole

// The field-density report's body: a table of the grid's rows in the
// columns of the report layout, continued over as many pages as it needs,
// each page under its page head and the column headings again.
#pragma once

#include "core/report/report_run.h"
#include "kinds/densities/density_columns.h"
#include "kinds/densities/density_data.h"

namespace qx::densities {

inline constexpr const char* kContinuedText = "Continued ... ";

// Draws the rows of the print range of `data` (already recalculated). The
// table never reaches into the room the page foot needs: a row that would
// is put on the next page, and a table that ends below the foot top moves
// the foot down to it.
void PrintDensityReportBody(ReportRun& run, const DensityData& data, const LayoutTable& layout,
                            const ColumnRoles& roles);

}  // namespace qx::densities

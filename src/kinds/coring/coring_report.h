// The coring report body: the cores in one boxed table, continued over as
// many pages as it needs, with the cores below the specified percentage of
// the reference density marked " *".
#pragma once

#include "core/base/grid.h"
#include "core/report/report_run.h"
#include "core/workspace/unit_system.h"
#include "kinds/coring/coring_grid.h"

namespace qx::coring {

// `cores` must be calculated already.
void PrintCoringReportBody(ReportRun& run, const Grid& cores, Reporting reporting,
                           UnitSystem units);

}  // namespace qx::coring

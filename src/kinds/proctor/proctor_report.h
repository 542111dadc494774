// The Proctor report's body: the test details, the results (optionally
// corrected for oversize), the table of points beside the chart, and the
// compaction chart with its measured points, fitted curve and zero-air-voids
// line.
#pragma once

#include "core/report/report_run.h"
#include "core/workspace/settings.h"
#include "kinds/proctor/proctor_curve.h"
#include "kinds/proctor/proctor_data.h"

namespace qx::proctor {

// The chart's range: the six fields in manual mode, otherwise the range the
// curve gives (the defaults when there is no point to plot).
PlotRange ChartRange(const ProctorData& data, const ProctorCurve& curve);

// Draws the body. A curve that cannot be fitted or a manual range that
// cannot be drawn stops it with the run's body error; cells that do not
// read are named in one message.
void PrintProctorReportBody(ReportRun& run, const ProctorData& data,
                            const ProctorPrecision& precision);

}  // namespace qx::proctor

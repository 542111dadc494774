// The Atterberg report's body: the two trial tables, the flow chart of the
// liquid limit trials on a logarithmic blows axis, the plasticity chart(s)
// with the sample's point, and the results block.
#pragma once

#include "core/report/report_run.h"
#include "kinds/atterberg/atterberg_data.h"

namespace qx::atterberg {

// Draws the body. Nothing in the data stops it: a chart without data draws
// its frame and axes only. The foot top is moved below the charts and the
// results block.
void PrintAtterbergReportBody(ReportRun& run, const AtterbergData& data,
                              const AtterbergChoices& choices);

}  // namespace qx::atterberg

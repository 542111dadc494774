// The log sheet: one vertical column per enabled layout row, side by side
// against depth, with the sample legend, the plate number and the remarks
// under it; on one page or stretched over two.
#pragma once

#include "core/report/report_run.h"
#include "kinds/log/log_data.h"
#include "tables/pattern_list.h"

namespace qx::borehole {

struct LogPatterns {
  PatternList soils;
  PatternList samples;
  PatternList fills;
  // The fill tile of bentonite seals, which no list names.
  std::string bentonite;
};

void PrintLogReportBody(ReportRun& run, const LogData& data, const LogPatterns& patterns);

}  // namespace qx::borehole

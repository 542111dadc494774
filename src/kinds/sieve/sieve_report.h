// The sieve report's body: certification mark, gradation chart with its
// ranges and table, the data curve and its limit curves, and the FM line.
#pragma once

#include <string>
#include <vector>

#include "core/report/report_run.h"
#include "kinds/sieve/sieve_data.h"
#include "kinds/sieve/sieve_options.h"

namespace qx::sieve {

inline constexpr std::string_view kSieveCertificationPicture = "certification sieve.bmp";
inline constexpr std::string_view kSieveCertificationCaption =
    "AGGREGATE LABORATORY CERTIFICATION (TYPE C)";

// The Sieve report leaves four lines of User Text under the chart.
inline constexpr int kSieveLinesBelowChart = 4;

// Draws the body. The FM line shows the fineness modulus of the grid as it
// is now ("N/A" when it cannot be computed), not the FM box. Rows the chart
// could not draw are shown in one message through ReportRun::ShowMessage and
// returned, one "Data Error on row N: ..." each.
std::vector<std::string> PrintSieveReportBody(ReportRun& run, const SieveData& data,
                                              const SieveReportOptions& options);

}  // namespace qx::sieve

// The sieve report's body: certification mark, gradation chart with its
// ranges and table, the data curve and its limit curves, and the FM line.
#pragma once

#include "core/report/report_run.h"
#include "kinds/sieve/sieve_data.h"
#include "kinds/sieve/sieve_options.h"

namespace qx::sieve {

inline constexpr std::string_view kSieveCertificationPicture = "certification sieve.bmp";
inline constexpr std::string_view kSieveCertificationCaption =
    "AGGREGATE LABORATORY CERTIFICATION (TYPE C)";

void PrintSieveReportBody(ReportRun& run, const SieveData& data, const SieveReportOptions& options);

}  // namespace qx::sieve

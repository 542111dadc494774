// The asphalt report body: certification mark, the gradation chart of the
// mix with its specified limits, the column of mix properties and results
// against their limits, and the table of the Marshall specimens. It prints
// the cells as shown and computes nothing.
#pragma once

#include <string_view>

#include "core/report/report_run.h"
#include "kinds/asphalt/asphalt_data.h"
#include "kinds/sieve/sieve_options.h"

namespace qx::asphalt {

inline constexpr std::string_view kAsphaltCertificationPicture = "certification asphalt.bmp";
inline constexpr std::string_view kAsphaltCertificationCaption =
    "ASPHALT LABORATORY CERTIFICATION (TYPE B) ASPHALT MIX COMPLIANCE - MARSHALL METHODS (ATT) "
    "IGNITION OVEN PLUS 6927 AND D2041";

// The chart ends nine lines of User Text above the foot top.
inline constexpr int kAsphaltLinesBelowChart = 9;

void PrintAsphaltReportBody(ReportRun& run, const AsphaltData& data,
                            const sieve::SieveReportOptions& options);

}  // namespace qx::asphalt

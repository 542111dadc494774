// The hydrometer report's body: one gradation chart whose curve joins the
// sieve part and the hydrometer readings, the curves of the specified limits, the
// specified sieves' lines in the page head's right column and the FM line.
#pragma once

#include <string>
#include <vector>

#include "core/report/report_run.h"
#include "kinds/hydrometer/hydrometer_data.h"
#include "kinds/sieve/gradation_chart.h"
#include "kinds/sieve/sieve_options.h"

namespace qx::hydrometer {

// The Hydrometer report leaves three lines of User Text under the chart.
inline constexpr int kHydrometerLinesBelowChart = 3;
// The size of the #10 sieve, where the hydrometer part starts (mm).
inline constexpr double kNo10Size = 2.0;

// The curve: the #10 box as one point at 2.0 mm (100 % when it does not read
// as a number) or else the sieve grid's points; then, with `use_hydrometer`,
// a point per readings row whose diameter and percent finer both read; and
// (2.0, 100) in front when the first point is finer than 2.0 mm. Sieve rows
// that cannot be drawn are named in `data_errors` when given.
std::vector<sieve::CurvePoint> HydrometerCurve(const HydrometerData& data, bool use_hydrometer,
                                               std::vector<std::string>* data_errors = nullptr);

// Draws the body. Points that could not be drawn are shown in one message
// through ReportRun::ShowMessage and returned, one "Data Error on row N: ..."
// each.
std::vector<std::string> PrintHydrometerReportBody(ReportRun& run, const HydrometerData& data,
                                                   bool use_hydrometer,
                                                   const sieve::SieveReportOptions& options);

}  // namespace qx::hydrometer

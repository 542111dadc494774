/*
 * Draws the sieve report body onto the run: the certification logo, then the gradation chart with
 * the grid's curve and its two limit curves, then an optional FM line. Data errors from reading
 * the grid curve and from the chart are gathered into one list, shown once and returned.
 */
#include "kinds/sieve/sieve_report.h"

#include "core/base/text_util.h"
#include "core/report/page_frame.h"
#include "kinds/sieve/fineness_modulus.h"
#include "kinds/sieve/gradation_chart.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {

std::vector<std::string> PrintSieveReportBody(ReportRun& run, const SieveData& data,
                                              const SieveReportOptions& options) {
  PrintCertificationLogo(run, kSieveCertificationCaption, kSieveCertificationPicture);

  std::vector<std::string> data_errors;
  const std::vector<CurvePoint> curve = CurveFromGrid(data.grid, &data_errors);
  GradationChart chart(run, options, curve, kSieveLinesBelowChart);
  // Curve errors come first, then the chart's, so the messages follow the order the two steps ran.
  data_errors.insert(data_errors.end(), chart.data_errors().begin(), chart.data_errors().end());
  chart.Draw();
  chart.DrawCurve(curve, kBlack, true);
  const ReportColor limit_color = options.red_limit_lines ? kRed : kBlack;
  chart.DrawCurve(LimitCurve(data.grid, kLowCol), limit_color, false);
  chart.DrawCurve(LimitCurve(data.grid, kHighCol), limit_color, false);

  if (options.print_fm) {
    // The FM box holds what Calculate last gave, or nothing; the report
    // states the test's FM as the grid gives it now.
    ReportCanvas& canvas = run.canvas();
    canvas.SetFont(run.fonts().SystemTextFont());
    // Placed just above the foot area and right-aligned to the chart's right edge.
    canvas.set_y(run.values().foot_top - 0.05);
    canvas.PrintRight("FM = " + calcfm(data.grid, options.fm_sieves), chart.right());
  }

  if (!data_errors.empty()) run.ShowMessage(JoinMessageLines(data_errors));
  return data_errors;
}

}  // namespace qx::sieve

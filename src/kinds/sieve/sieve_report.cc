#include "kinds/sieve/sieve_report.h"

#include "core/report/page_frame.h"
#include "kinds/sieve/gradation_chart.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {

void PrintSieveReportBody(ReportRun& run, const SieveData& data,
                          const SieveReportOptions& options) {
  PrintCertificationLogo(run, kSieveCertificationCaption, kSieveCertificationPicture);

  const std::vector<CurvePoint> curve = CurveFromGrid(data.grid);
  GradationChart chart(run, options, curve);
  chart.Draw();
  chart.DrawCurve(curve, kBlack, true);
  const ReportColor limit_color = options.red_limit_lines ? kRed : kBlack;
  chart.DrawCurve(LimitCurve(data.grid, kLowCol), limit_color, false);
  chart.DrawCurve(LimitCurve(data.grid, kHighCol), limit_color, false);

  if (options.print_fm) {
    ReportCanvas& canvas = run.canvas();
    canvas.SetFont(run.fonts().SystemTextFont());
    canvas.set_y(run.values().foot_top - 0.05);
    canvas.PrintRight("FM = " + data.fm, chart.right());
  }
}

}  // namespace qx::sieve

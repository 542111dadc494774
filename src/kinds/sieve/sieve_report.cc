#include "kinds/sieve/sieve_report.h"

#include "core/report/page_frame.h"
#include "kinds/sieve/gradation_chart.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {

void PrintSieveReportBody(ReportRun& run, const SieveData& data,
                          const SieveReportOptions& options) {
  PrintCertificationLogo(run, kSieveCertificationCaption, kSieveCertificationPicture);

  GradationChart chart(run, options, CurveFromGrid(data.grid));
  chart.Draw();
  chart.DrawCurve(CurveFromGrid(data.grid), kBlack, true);
  const ReportColor spec_color = options.red_spec_lines ? kRed : kBlack;
  chart.DrawCurve(SpecificationCurve(data.grid, kLowCol), spec_color, false);
  chart.DrawCurve(SpecificationCurve(data.grid, kHighCol), spec_color, false);

  if (options.print_fm) {
    ReportCanvas& canvas = run.canvas();
    canvas.SetFont(run.fonts().SystemTextFont());
    canvas.set_y(run.values().foot_top - 0.05);
    canvas.PrintRight("FM = " + data.fm, chart.right());
  }
}

}  // namespace qx::sieve

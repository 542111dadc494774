/*
 * Draws the hydrometer report body. HydrometerCurve joins the #10 box, or the sieve grid, with the
 * readings into one curve. The gradation chart is built for that curve, then draws it along with
 * the optional limit curves, and the FM line goes just above the foot. Data errors from building
 * the curve and from the chart are collected into one list, shown once, and returned.
 */
#include "kinds/hydrometer/hydrometer_report.h"

#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "core/report/page_frame.h"
#include "kinds/sieve/fineness_modulus.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::hydrometer {
namespace {

constexpr double kWholePercent = 100.0;

// (size, limit) points of the limits grid, as the chart takes them.
std::vector<sieve::CurvePoint> SpecificationCurve(const Grid& specifications, int limit_col) {
  std::vector<sieve::CurvePoint> points;
  for (int row = 1; row < specifications.RowCount(); ++row) {
    const auto size = ParseNumber(specifications.Cell(sieve::kSizeCol, row));
    const auto limit = ParseNumber(specifications.Cell(limit_col, row));
    if (size && limit) points.push_back({*size, *limit, 0, 0, row});
  }
  return points;
}

void PrintSpecifiedSieves(ReportRun& run, const HydrometerData& data) {
  if (!data.switches.specified_sieves) return;
  run.canvas().CrLf();
  for (int col : {kFirstSieveCol, kSecondSieveCol}) {
    const std::string& passing = data.specified.Cell(col, kSievePassingRow);
    // A sieve whose Percent Passing is empty prints no line.
    if (passing.empty()) continue;
    PrintHeadingPair(run, "Percent Passing " + data.specified.Cell(col, kSieveNameRow) + " ",
                     passing, true);
  }
}

}  // namespace

std::vector<sieve::CurvePoint> HydrometerCurve(const HydrometerData& data, bool use_hydrometer,
                                               std::vector<std::string>* data_errors) {
  std::vector<sieve::CurvePoint> points;
  // When the box holds any text, the sieve grid is not drawn at all and the curve starts at the
  // single #10 point.
  if (!data.passing10.empty()) {
    // The same 100 % for a box that does not read as the calculation uses.
    points.push_back({kNo10Size, ParseNumber(data.passing10).value_or(kWholePercent), 0, 0, 0});
  } else {
    points = sieve::CurveFromGrid(data.sieve, data_errors);
    // The sieve points' low and high are cleared, because the limits are drawn as separate curves.
    for (auto& point : points)
      point.low = point.high = 0;
  }
  if (use_hydrometer) {
    // Only readings rows where both Dia.(mm) and % Finer read become points, so rows left empty by
    // the calculation drop out.
    for (int row = 1; row < data.readings.RowCount(); ++row) {
      const auto diameter = ParseNumber(data.readings.Cell(kDiameterCol, row));
      const auto finer = ParseNumber(data.readings.Cell(kFinerCol, row));
      if (diameter && finer) points.push_back({*diameter, *finer, 0, 0, 0});
    }
  }
  // For example, with an empty sieve grid and a first reading at 0.05 mm, the point (2.0, 100) is
  // put in front. Nothing is added to an empty curve.
  if (!points.empty() && points.front().size < kNo10Size)
    points.insert(points.begin(), {kNo10Size, kWholePercent, 0, 0, 0});
  return points;
}

std::vector<std::string> PrintHydrometerReportBody(ReportRun& run, const HydrometerData& data,
                                                   bool use_hydrometer,
                                                   const sieve::SieveReportOptions& options) {
  std::vector<std::string> data_errors;
  const std::vector<sieve::CurvePoint> curve = HydrometerCurve(data, use_hydrometer, &data_errors);
  sieve::GradationChart chart(run, options, curve, kHydrometerLinesBelowChart);
  // The chart's own errors are appended after those found while building the curve.
  data_errors.insert(data_errors.end(), chart.data_errors().begin(), chart.data_errors().end());
  // The chart's top is fixed; the lines go in the head's right column.
  PrintSpecifiedSieves(run, data);
  // The FM is computed before drawing, but printed only when print_fm is set.
  const std::string fm = sieve::calcfm(data.sieve, options.fm_sieves);

  chart.Draw();
  chart.DrawCurve(curve, kBlack, true);
  if (options.show_limits) {
    const ReportColor limit_color = options.red_limit_lines ? kRed : kBlack;
    chart.DrawCurve(SpecificationCurve(data.specifications, kSpecLoCol), limit_color, false);
    chart.DrawCurve(SpecificationCurve(data.specifications, kSpecHiCol), limit_color, false);
  }

  ReportCanvas& canvas = run.canvas();
  // When the printing position has already passed foot_top, the right edge is pulled in to the
  // chart's right side.
  if (canvas.y() > run.values().foot_top) run.values().right_edge = chart.right();
  if (options.print_fm) {
    canvas.SetFont(run.fonts().SystemTextFont());
    // The FM is printed right-aligned to the chart, just above foot_top.
    canvas.set_y(run.values().foot_top - 0.05);
    canvas.PrintRight("FM = " + fm, chart.right());
  }

  // All errors are shown in a single message rather than one per point.
  if (!data_errors.empty()) run.ShowMessage(JoinMessageLines(data_errors));
  return data_errors;
}

}  // namespace qx::hydrometer

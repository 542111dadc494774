/*
 * Draws the Proctor report body on the run's canvas. The side panel comes first: the test details,
 * the results or the oversize table, and the points in the curve's order. The titles follow, then
 * the chart with its grid, measured points, fitted spline and zero-air-voids line. FitProctorCurve
 * gives both the results and the spline, and ChartRange picks the range from the six manual fields
 * or from the fitted curve. The local Chart class maps data values to page positions and leaves
 * out values outside the range. Problems from the fit and the range check are shown once, after
 * everything is drawn; unreadable cells go in a separate message.
 */
#include "kinds/proctor/proctor_report.h"

#include <algorithm>

#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "core/report/page_frame.h"
#include "kinds/proctor/point_calculation.h"

namespace qx::proctor {
namespace {

// The chart's frame on the page, and the plotting rule inside it.
class Chart {
 public:
  Chart(ReportCanvas& canvas, double left, double right, double top, double bottom,
        const PlotRange& range)
      : canvas_(canvas), left_(left), right_(right), top_(top), bottom_(bottom), range_(range) {}

  // A linear map of x1..x2 onto left..right. With x1 = 0, x2 = 30, left = 1 and right = 7, x = 15
  // lands at 4.
  double Px(double x) const {
    return left_ + (x - range_.x1) * (right_ - left_) / (range_.x2 - range_.x1);
  }
  // Page y grows downwards, so y1 maps to bottom and y2 to top.
  double Py(double y) const {
    return bottom_ - (y - range_.y1) * (bottom_ - top_) / (range_.y2 - range_.y1);
  }
  bool Inside(double x, double y) const {
    return x >= range_.x1 && x <= range_.x2 && y >= range_.y1 && y <= range_.y2;
  }

  // A curve is drawn by a pen that starts lifted; values outside the range
  // are left out and the curve resumes from its last drawn value.
  void LiftPen() { pen_down_ = false; }
  // A value outside the range is skipped without lifting the pen, so the next value inside is
  // joined by a straight segment from the last one drawn.
  void Plot(double x, double y) {
    if (!Inside(x, y)) return;
    if (pen_down_) {
      canvas_.LineTo(Px(x), Py(y));
    } else {
      canvas_.MoveTo(Px(x), Py(y));
      pen_down_ = true;
    }
  }
  // The spline's data are indexed 1..numdata(). The first datum, the samples and the last datum
  // are plotted in that order as one pen stroke.
  void DrawCurve(const numeric::tSpline& spline) {
    if (!spline.HasCurve()) return;
    LiftPen();
    Plot(spline.x(1), spline.y(1));
    spline.ForEachSample([this](double x, double y) { Plot(x, y); });
    Plot(spline.x(spline.numdata()), spline.y(spline.numdata()));
  }

  // Lifting the pen first makes each line its own polyline, never joined to a curve drawn before
  // it.
  void DrawLine(const std::vector<std::array<double, 2>>& line) {
    LiftPen();
    for (const auto& point : line)
      Plot(point[0], point[1]);
  }

  // Vertical lines carry their x labels one line under the frame. Horizontal lines carry their y
  // labels right-aligned just left of it. The y labels count down from the top, so with y1 = 100,
  // y2 = 120 and 4 intervals the top line reads 120 and the bottom one 100.
  void DrawGrid(double line_height) {
    ReportCanvas& c = canvas_;
    for (int i = 0; i <= range_.x_intervals; ++i) {
      const double x = left_ + i * (right_ - left_) / range_.x_intervals;
      c.set_y(bottom_ + line_height);
      c.PrintCenter(
          FormatDecimals(range_.x1 + i * double(range_.x2 - range_.x1) / range_.x_intervals, 0), x);
      c.MoveTo(x, top_);
      c.LineTo(x, bottom_);
    }
    for (int i = 0; i <= range_.y_intervals; ++i) {
      const double y = top_ + i * (bottom_ - top_) / range_.y_intervals;
      c.set_y(y + line_height / 3);
      c.PrintRight(
          FormatDecimals(range_.y1 + (range_.y_intervals - i) * double(range_.y2 - range_.y1) /
                                         range_.y_intervals,
                         0),
          left_ - 0.01);
      c.MoveTo(left_, y);
      c.LineTo(right_, y);
    }
  }

 private:
  ReportCanvas& canvas_;
  double left_, right_, top_, bottom_;
  PlotRange range_;
  // Starts lifted: the first value inside the range only moves the pen.
  bool pen_down_ = false;
};

std::string DensityUnit(bool output_metric) {
  return output_metric ? "(kg/m³)" : "(pcf)";
}

// The chart's outline alone, for a range that cannot be drawn.
void DrawFrame(ReportCanvas& c, double left, double right, double top, double bottom) {
  // A closed rectangle in the pen set by the caller.
  c.MoveTo(left, top);
  c.LineTo(right, top);
  c.LineTo(right, bottom);
  c.LineTo(left, bottom);
  c.LineTo(left, top);
}

}  // namespace

// In automatic mode a curve that gives no range falls back to a default-constructed PlotRange.
PlotRange ChartRange(const ProctorData& data, const ProctorCurve& curve) {
  if (!data.automatic_range) return ManualRange(data.range_fields);
  return AutomaticRange(curve).value_or(PlotRange{});
}

void PrintProctorReportBody(ReportRun& run, const ProctorData& data,
                            const ProctorPrecision& precision) {
  ReportCanvas& c = run.canvas();
  ReportRunValues& v = run.values();
  const ReportFonts& fonts = run.fonts();
  const Grid& points = data.points;
  const double start_y = c.y();
  const double line_height = c.LineHeight();

  // A problem with the data stops neither the side panel nor the chart's
  // frame; it is named once, after the body is drawn.
  const ProctorCurve curve = FitProctorCurve(points);
  // Messages that go to the run's body error, joined, after drawing.
  std::vector<std::string> body_errors;
  if (!curve.fit_problem.empty()) body_errors.push_back(curve.fit_problem);
  // A gravity that is missing or does not read counts as 0. That turns off both the oversize table
  // and the zero-air-voids line.
  const double specific_gravity = ParseNumber(data.specific_gravity).value_or(0);
  const bool has_gravity = specific_gravity > 0;
  // The axis titles and result labels take the points grid's own row labels.
  const std::string dry_label = points.Cell(kLabelCol, kDryDensityRow);
  const std::string moisture_label = points.Cell(kLabelCol, kMoistureRow);
  const int density_decimals = precision.density_decimals;
  const int moisture_decimals = precision.moisture_decimals;

  // Side panel: three right-aligned columns right of the chart.
  const double panel_left = v.right_column_edge;
  // The width from the panel's left edge to the right margin is split in three; c1, c2 and c3 are
  // the right edges of the columns.
  const double column = (c.PageWidth() - c.MarginRight() - panel_left) / 3;
  const double c1 = panel_left + column;
  const double c2 = panel_left + 2 * column;
  const double c3 = panel_left + 3 * column;

  // The chart: square where the page allows.
  const double left = c.MarginLeft() + 0.5;
  // The chart's height equals its width, but its top stays at least two lines below the body's
  // start. With left 1.5, right 6.5 and bottom 5.25, the top is 0.25 unless start_y plus two lines
  // is lower on the page.
  const double right = panel_left * 0.95;
  const double bottom = c.PageHeight() * 0.75 - 3 * line_height;
  const double top = std::max(bottom - (right - left), start_y + 2 * line_height);

  // The panel starts two lines under the heading, whatever the caller's cursor was.
  c.set_y(v.head_end);
  c.CrLf();
  c.CrLf();
  // Detail rows 1 to kOwnDetailRow, each as a label and value pair.
  for (int row = 1; row <= kOwnDetailRow; ++row) {
    PrintHeadingPair(run, data.details.Cell(kDetailsLabelCol, row),
                     data.details.Cell(kDetailsValueCol, row), true);
  }
  c.CrLf();
  // The oversize table replaces the two plain result lines only when it is asked for and the
  // gravity is positive.
  if (data.show_oversize && has_gravity) {
    c.SetFont(fonts.SystemTextFont());
    c.PrintRight("Optimum", c2);
    c.PrintRight("Max Dry", c3);
    c.CrLf();
    c.PrintRight("Oversize", c1);
    c.PrintRight("Moisture", c2);
    c.PrintRight("Density", c3);
    c.CrLf();
    c.PrintRight("(%)", c1);
    c.PrintRight("(%)", c2);
    c.PrintRight(DensityUnit(precision.output_metric), c3);
    c.CrLf();
    c.SetFont(fonts.UserTextFont());
    for (const OversizeLine& line : OversizeTable(curve.optimum_moisture, curve.max_dry_density,
                                                  specific_gravity, precision.output_metric)) {
      c.PrintRight(std::to_string(line.percent), c1);
      c.PrintRight(FormatDecimals(line.optimum_moisture, moisture_decimals), c2);
      c.PrintRight(FormatDecimals(line.max_dry_density, density_decimals), c3);
      c.CrLf();
    }
  } else {
    PrintHeadingPair(run, "Max. " + dry_label,
                     FormatDecimals(curve.max_dry_density, density_decimals), true, true);
    PrintHeadingPair(run, "Opt. " + moisture_label,
                     FormatDecimals(curve.optimum_moisture, moisture_decimals), true, true);
  }

  c.CrLf();
  c.SetFont(fonts.SystemTextFont());
  c.PrintRight("Moisture", c1);
  c.PrintRight("Dry", c2);
  c.PrintRight("Wet", c3);
  c.CrLf();
  c.PrintRight("Content", c1);
  c.PrintRight("Density", c2);
  c.PrintRight("Density", c3);
  c.CrLf();
  c.PrintRight("(%)", c1);
  c.PrintRight(DensityUnit(precision.output_metric), c2);
  c.PrintRight(DensityUnit(precision.output_metric), c3);
  c.CrLf();
  c.SetBold(false);
  c.SetFont(fonts.UserTextFont());
  // Only the columns listed in curve.order are printed, with their cell texts as typed.
  for (int col : curve.order) {
    c.PrintRight(points.Cell(col, kMoistureRow), c1);
    c.PrintRight(points.Cell(col, kDryDensityRow), c2);
    c.PrintRight(points.Cell(col, kWetDensityRow), c3);
    c.CrLf();
    // The disclaimer, printed later, must not run under the table.
    if (c.y() > c.PageHeight() * 0.75) v.right_edge = right;
  }

  // Titles.
  ReportFont title = fonts.SystemTextFont();
  // The title uses the system text font in the title font's colour.
  title.color = fonts.TitleFont().color;
  c.SetFont(title);
  // Just above the chart's frame.
  c.set_y(top - 0.05);
  c.PrintCenter("Zero Air Voids @ " + data.specific_gravity + " S. G.", (left + right) / 2);
  c.SetFont(fonts.SystemTextFont());
  // Upright text reads upwards from its start: centred on the chart's
  // middle, it starts half its width below.
  c.SetRotation(90);
  c.PrintXY(c.MarginRight(), (top + bottom) / 2 + c.TextWidth(dry_label) / 2, dry_label);
  c.SetRotation(0);
  c.set_y(bottom + 2 * line_height);
  c.PrintCenter(moisture_label, c.MarginLeft() + (right - left) / 2 + 0.5);

  // The range is checked before anything is plotted. A range that fails keeps only the outline,
  // and its message joins the body errors.
  const PlotRange range = ChartRange(data, curve);
  c.SetPen(kBlack, v.line_width);
  if (const Status drawable = CheckRange(range); !drawable.ok()) {
    DrawFrame(c, left, right, top, bottom);
    body_errors.push_back(drawable.error().message);
  } else {
    Chart chart(c, left, right, top, bottom, range);
    chart.DrawGrid(line_height);

    // Measured points: filled circles.
    const numeric::tSpline& spline = curve.spline;
    // The brush is made solid for each marker and cleared afterwards, so the curve and line drawn
    // next are not filled.
    for (int i = 1; i <= spline.numdata(); ++i) {
      if (!chart.Inside(spline.x(i), spline.y(i))) continue;
      const double px = chart.Px(spline.x(i));
      const double py = chart.Py(spline.y(i));
      c.SetBrush(fonts.SystemTextFont().color, BrushStyle::kSolid);
      c.Ellipse(px - 0.02, py - 0.02, px + 0.02, py + 0.02);
      c.SetBrush(kWhite, BrushStyle::kClear);
    }
    // The fitted curve is drawn over the markers.
    chart.DrawCurve(spline);
    if (has_gravity) {
      // The line is only drawn with a positive gravity, clipped to the range like the curve.
      chart.DrawLine(ZeroAirVoids(range, specific_gravity, precision.output_metric));
    }
  }

  // Fit and range problems go to the body error; unreadable cells named by the curve go to a
  // separate message.
  if (!body_errors.empty()) run.ShowBodyError(JoinMessageLines(body_errors));
  if (!curve.problems.empty()) run.ShowMessage(JoinMessageLines(curve.problems));
}

}  // namespace qx::proctor

/*
 * Draws the Atterberg report body on the run's canvas through one short-lived AtterbergReport.
 * Print runs the sections top to bottom, and the order matters: the trial tables record the
 * heights and right edge by which the flow chart and plasticity charts are placed, and the
 * plasticity charts record the chart band and group symbol that the results block uses. Flow
 * points, flow line, plasticity index and group symbol are worked out again here from the data.
 * Each section that ends lower on the page raises the run's foot top and never lowers it.
 */
#include "kinds/atterberg/atterberg_report.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/base/number_format.h"
#include "core/report/text_wrap.h"
#include "kinds/atterberg/atterberg_grid.h"
#include "kinds/atterberg/atterberg_limits.h"

namespace qx::atterberg {
namespace {

// Radius of a plotted point, in the same units as the canvas coordinates.
constexpr double kPointRadius = 0.02;

void FilledCircle(ReportCanvas& canvas, double x, double y) {
  canvas.Ellipse(x - kPointRadius, y - kPointRadius, x + kPointRadius, y + kPointRadius);
}

// A text reading upwards, centred between two heights, at x.
void PrintVerticalCentered(ReportCanvas& canvas, std::string_view text, double x, double top,
                           double bottom) {
  canvas.SetRotation(90);
  const double width = canvas.TextWidth(text);
  // Turned 90° the text runs upward from its start, so starting half its width below the middle
  // centres it between top and bottom.
  canvas.PrintXY(x, (top + bottom) / 2 + width / 2, text);
  canvas.SetRotation(0);
}

class AtterbergReport {
 public:
  AtterbergReport(ReportRun& run, const AtterbergData& data, const AtterbergChoices& choices)
      : run_(run), canvas_(run.canvas()), data_(data), choices_(choices) {}

  void Print() {
    canvas_.SetFont(run_.fonts().SystemTextFont());
    SetLinePen();
    Separator();
    TrialTables();
    FlowChart();
    PlasticityCharts();
    Results();
  }

 private:
  double Left() const { return canvas_.MarginLeft(); }
  double Right() const { return canvas_.PageWidth() - canvas_.MarginRight(); }
  ReportColor LineColor() const { return run_.fonts().SystemTextFont().color; }
  void SetLinePen(PenStyle style = PenStyle::kSolid) {
    canvas_.SetPen(LineColor(), run_.values().line_width, style);
  }
  void Line(double x1, double y1, double x2, double y2) {
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
  }
  void SolidPoint(double x, double y) {
    canvas_.SetBrush(LineColor(), BrushStyle::kSolid);
    FilledCircle(canvas_, x, y);
    // The brush goes back to clear so that later shapes, such as the results rectangle, are drawn
    // as outlines only.
    canvas_.SetBrush(kWhite, BrushStyle::kClear);
  }

  void Separator() {
    canvas_.SetPen(run_.fonts().TitleFont().color, run_.values().line_width);
    // Ruled 0.05 above the current line in the title font's colour; the pen then goes back to the
    // line colour.
    Line(Left(), canvas_.y() - 0.05, Right(), canvas_.y() - 0.05);
    SetLinePen();
    canvas_.CrLf();
  }

  void TrialTable(const Grid& grid, TrialGrid which, std::string_view title, int title_line) {
    const ReportFont& system = run_.fonts().SystemTextFont();
    const double top = canvas_.y();
    canvas_.SetFont(system);
    canvas_.SetRotation(90);
    // The grid title runs upward beside the table; title_line is the grid's row count (7 or 8), so
    // the title starts level with the last row.
    canvas_.PrintXY(Left() - 0.01, top + (title_line - 1) * canvas_.LineHeight(), title);
    canvas_.SetRotation(0);
    for (int row = 0; row < GridRows(which); ++row) {
      canvas_.TabStart();
      canvas_.SetFont(system);
      canvas_.PrintTab(grid.Cell(kTitleCol, row));
      canvas_.SetFont(run_.fonts().UserTextFont());
      for (int col = kFirstTrialCol; col <= kLastTrialCol; ++col)
        canvas_.PrintTab(grid.Cell(col, row));
      // After both tables this holds the liquid grid's last row, on which the flow chart's bottom
      // is set.
      last_row_y_ = canvas_.y();
      canvas_.CrLf();
    }
  }

  void TrialTables() {
    const double wp = run_.values().usable_width;
    canvas_.ClearTabs();
    // One title column of 22% of the usable width, then four trial columns of 7% each.
    canvas_.SetTab(Left(), TextJustify::kLeft, 0.22 * wp, 0.05, kBoxAll);
    for (int i = 0; i < 4; ++i)
      canvas_.SetTab(std::nullopt, TextJustify::kCenter, 0.07 * wp, 0.05, kBoxAll);
    // TabLeft(4) is the fifth tab, the natural moisture column, so "Natural" heads it above both
    // tables.
    canvas_.PrintLeft("Natural", canvas_.TabLeft(4));
    canvas_.CrLf();
    tables_top_ = canvas_.y();
    // The last tab's left edge plus its width; the flow chart starts to the right of this.
    tables_right_ = canvas_.TabLeft(4) + 0.07 * wp;

    TrialTable(data_.plastic, TrialGrid::kPlastic, "Plastic Limit", 7);
    canvas_.CrLf();
    TrialTable(data_.liquid, TrialGrid::kLiquid, "Liquid Limit", 8);
    tables_end_ = canvas_.y();
    canvas_.ClearTabs();
  }

  void FlowChart() {
    // In the font the tables left: the user text font.
    const double lh = canvas_.LineHeight();
    // One line height plus one unit right of the tables, leaving room for the rotated axis title
    // at xl − 0.3 and the moisture figures right-aligned at xl.
    const double xl = tables_right_ + lh + 1;
    const double xr = Right();
    const double yt = tables_top_;
    // Two lines above the liquid table's last row, so the blow labels at yb + lh and the axis
    // title at yb + 2·lh end level with the table.
    const double yb = (last_row_y_ + 0.05) - 2 * lh;
    const double height = yb - yt;
    // Blows 10-100 span one decade: x_of(10) = xl, x_of(100) = xr and x_of(25) lies log10(2.5) ≈
    // 0.398 of the way across. Moisture 0-100 % runs bottom to top, so 30 % sits 0.3 of the height
    // above yb.
    const auto x_of = [&](double blows) { return xl + std::log10(blows / 10) * (xr - xl); };
    const auto y_of = [&](double moisture) { return yb - moisture * height / 100; };

    canvas_.set_y(yt - 0.05);
    canvas_.PrintCenter("Flow Chart", (xl + xr) / 2);
    PrintVerticalCentered(canvas_, "Water Content (%)", xl - 0.3, yt, yb);

    SetLinePen();
    // Eleven lines from 100 % at the top to 0 % at the bottom, labelled every 10 %.
    for (int i = 0; i <= 10; ++i) {
      const double y = yt + i * height / 10;
      Line(xl, y, xr, y);
      canvas_.set_y(y + lh / 2);
      canvas_.PrintRight(std::to_string(100 - 10 * i), xl);
    }
    for (int k = 1; k <= 10; ++k) {
      // Vertical lines at 10, 20, ..., 100 blows, placed at log10(k) across the single decade.
      const double x = xl + std::log10(k) * (xr - xl);
      Line(x, yt, x, yb);
    }
    canvas_.set_y(yb + lh);
    canvas_.PrintLeft("10", xl);
    canvas_.PrintCenter("25", x_of(kStandardBlows));
    canvas_.PrintCenter("100", xr);
    canvas_.set_y(yb + 2 * lh);
    canvas_.PrintCenter("Number of drops", (xl + xr) / 2);

    // Only trials with blows above 0 have a place on the logarithmic axis.
    for (const FlowPoint& point : FlowPoints(data_.liquid))
      SolidPoint(x_of(point.blows), y_of(point.moisture));

    SetLinePen(PenStyle::kDot);
    Line(x_of(kStandardBlows), yt, x_of(kStandardBlows), yb);
    SetLinePen();

    const auto line = FlowLine(data_.liquid);
    if (!line) return;
    // A straight line in the number of blows, drawn as a curve on the
    // logarithmic axis.
    canvas_.MoveTo(xl, y_of(line->At(10)));
    // Blow counts from 10.0 to 100.0 in steps of 0.1, which makes 901 points on the fitted line.
    for (int i = 100; i <= 1000; ++i)
      canvas_.LineTo(xl + std::log10(i / 100.0) * (xr - xl), y_of(line->At(i / 10.0)));
  }

  struct Chart {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
    int divisions = 6;  // of 10 units of PI each

    // LL 0-100 fills the width; Y puts PI 0 at the bottom and divisions × 10 at the top, so with 6
    // divisions PI 30 lands halfway.
    double X(double ll) const { return left + ll / 100 * (right - left); }
    double Y(double pi) const { return bottom - pi / (divisions * 10) * (bottom - top); }
  };

  void ChartFrame(const Chart& chart, std::string_view title) {
    canvas_.SetFont(run_.fonts().SystemTextFont());
    SetLinePen();
    canvas_.set_y(chart.top - 0.05);
    canvas_.PrintCenter(title, (chart.left + chart.right) / 2);
    for (int j = 0; j <= chart.divisions; ++j) {
      // Full-width lines only at the top and bottom edges; inner divisions get a short tick at the
      // left axis.
      const double y = chart.top + j * (chart.bottom - chart.top) / chart.divisions;
      const bool edge = j == 0 || j == chart.divisions;
      Line(chart.left, y, edge ? chart.right : chart.left + 0.03, y);
      canvas_.set_y(y + 0.05);
      canvas_.PrintRight(FormatDecimals((chart.divisions - j) * 10.0, 0), chart.left - 0.05);
    }
    for (int i = 0; i <= 10; ++i) {
      const double x = chart.left + i * (chart.right - chart.left) / 10;
      const bool edge = i == 0 || i == 10;
      Line(x, edge ? chart.top : chart.bottom - 0.03, x, chart.bottom);
      canvas_.set_y(chart.bottom + 0.15);
      canvas_.PrintCenter(std::to_string(i * 10), x);
    }
    const double lh = canvas_.LineHeight();
    canvas_.set_y(chart.bottom + 2 * lh);
    canvas_.PrintCenter("Liquid Limit (LL)", (chart.left + chart.right) / 2);
    PrintVerticalCentered(canvas_, "Plasticity Index (PI)", chart.left - 0.3, chart.top,
                          chart.bottom);
  }

  void ChartLine(const Chart& chart, double ll1, double pi1, double ll2, double pi2) {
    Line(chart.X(ll1), chart.Y(pi1), chart.X(ll2), chart.Y(pi2));
  }

  void UscsZones(const Chart& chart) {
    // The A-line meets PI 4 at LL 4 / 0.75 + 20 ≈ 25.3 and reaches PI 0.75 × 80 = 60 at LL 100.
    ChartLine(chart, 4 / 0.75 + 20, 4, 100, 60);  // the A-line, from PI 4 up
    // The LL 30 line starts on the A-line (0.75 × 10 = 7.5) and the LL 70 line stops on it (0.75 ×
    // 50 = 37.5); the PI 7 and PI 4 lines run from the axis to the A-line at LL ≈ 29.3 and 25.3.
    ChartLine(chart, 30, 7.5, 30, 60);
    ChartLine(chart, 50, 0, 50, 60);
    ChartLine(chart, 70, 0, 70, 37.5);
    ChartLine(chart, 0, 7, 7 / 0.75 + 20, 7);
    ChartLine(chart, 0, 4, 4 / 0.75 + 20, 4);
    struct Zone {
      const char* text;
      double ll;
      double pi;
    };
    for (const Zone& zone : {Zone{"CL", 10, 30}, Zone{"CI", 40, 40}, Zone{"CH", 65, 50},
                             Zone{"ML", 40, 7}, Zone{"OH", 60, 12}, Zone{"MH", 80, 20}})
      canvas_.PrintXY(chart.X(zone.ll), chart.Y(zone.pi), zone.text);
    // "CL-ML" sits across the PI 4 line, so it is printed on white.
    const double x = chart.X(5);
    const double y = chart.Y(4);
    const double lh = canvas_.LineHeight();
    canvas_.SetBrush(kWhite, BrushStyle::kSolid);
    // The white box spans from 0.8 of a line above the baseline to 0.2 below it, hiding the line
    // under the text.
    canvas_.FillRect(x, y - 0.8 * lh, x + canvas_.TextWidth("CL-ML"), y + 0.2 * lh);
    canvas_.SetBrush(kWhite, BrushStyle::kClear);
    canvas_.PrintXY(x, y, "CL-ML");
  }

  void SamplePointOn(const Chart& chart) {
    const auto point = SamplePoint(data_.liquid_limit, data_.plastic_limit);
    if (!point) return;
    const double x = chart.X(point->liquid_limit);
    const double y = chart.Y(point->plasticity_index);
    // Short ticks mark the sample's PI on the left axis and its LL on the bottom axis, then the
    // point itself is filled.
    Line(chart.left - 0.03, y, chart.left + 0.09, y);
    Line(x, chart.bottom + 0.03, x, chart.bottom - 0.09);
    SolidPoint(x, y);
  }

  void PlasticityCharts() {
    canvas_.set_y(tables_end_);
    canvas_.SetFont(run_.fonts().SystemTextFont());
    canvas_.CrLf();
    canvas_.CrLf();
    Chart chart;
    chart.top = canvas_.y();
    // Each chart is an eighth of the usable height tall and 40% of the usable width wide, set 0.35
    // in from the left margin to leave room for the PI labels.
    chart.bottom = chart.top + run_.values().usable_height / 8;
    chart.left = Left() + 0.35;
    chart.right = chart.left + 0.4 * run_.values().usable_width;
    charts_top_ = chart.top;
    charts_bottom_ = chart.bottom;

    // The group symbol is set only with the USCS chart, so without that chart the results block
    // shows no classification.
    if (choices_.uscs_chart) {
      chart.divisions = 6;
      ChartFrame(chart, "Plasticity Chart (USCS)");
      UscsZones(chart);
      SamplePointOn(chart);
      group_symbol_ = GroupSymbol(data_.liquid_limit, data_.plastic_limit);
    }
    // Same frame rectangle as the USCS chart, with seven divisions so that the PI axis reaches 70.
    if (choices_.aashto_chart) {
      chart.divisions = 7;
      ChartFrame(chart, "Plasticity Chart (AASHTO M145)");
      SamplePointOn(chart);
    }
    // Whichever chart is printed, the page foot must start below it.
    if (choices_.uscs_chart || choices_.aashto_chart) {
      // Below the bottom axis labels and axis title, with a further 0.2.
      const double below = chart.bottom + 2 * canvas_.LineHeight() + 0.2;
      run_.values().foot_top = std::max(run_.values().foot_top, below);
    }
  }

  void Results() {
    canvas_.SetFont(run_.fonts().SystemTextFont());
    SetLinePen();
    const double lh = canvas_.LineHeight();
    // A box 4 units wide against the right margin, from the charts' top to two lines below their
    // bottom.
    const double x0 = Right() - 4;
    canvas_.SetBrush(kWhite, BrushStyle::kClear);
    canvas_.Rectangle(x0, charts_top_, Right(), charts_bottom_ + 2 * lh);

    canvas_.ClearTabs();
    // Right-justified tabs 1, 0.35, 2 and 0.5 wide: caption, value, caption, value.
    canvas_.SetTab(x0, TextJustify::kRight, 1, 0);
    canvas_.SetTab(std::nullopt, TextJustify::kRight, 0.35, 0);
    canvas_.SetTab(std::nullopt, TextJustify::kRight, 2, 0);
    canvas_.SetTab(std::nullopt, TextJustify::kRight, 0.5, 0);
    canvas_.set_y(charts_top_ + lh);
    const auto row = [&](const std::vector<std::string>& cells) {
      canvas_.TabStart();
      for (const std::string& cell : cells)
        canvas_.PrintTab(cell);
      canvas_.CrLf();
    };
    row({"Liquid Limit", data_.liquid_limit, "Natural Moisture Content",
         data_.plastic.Cell(kNaturalCol, MoistureRow(TrialGrid::kPlastic))});
    row({"Plastic Limit", data_.plastic_limit, "Classification of Sample", group_symbol_});
    row({"Plasticity Index", PlasticityIndexText(data_.liquid_limit, data_.plastic_limit)});
    // A one-cell row, so the method text lands in the first tab.
    row({data_.method});
    canvas_.ClearTabs();

    OtherTests(x0);
    canvas_.CrLf();
    // Whichever ends lower, the charts or this block, sets the foot top.
    run_.values().foot_top = std::max(run_.values().foot_top, canvas_.y());
  }

  void OtherTests(double x0) {
    std::string captions;
    const auto add = [&](bool checked, std::string_view caption) {
      if (!checked) return;
      // Captions are joined with commas in a fixed order; with none checked nothing is printed.
      if (!captions.empty()) captions += ", ";
      captions += caption;
    };
    add(choices_.organic_content, "Organic Content");
    add(choices_.grain_size, "Grain Size");
    add(choices_.proctor, "Proctor");
    if (captions.empty()) return;

    canvas_.CrLf();
    canvas_.CrLf();
    const double left = x0 + 0.2;
    // Wrap width for the sentence, measured with the canvas's current font.
    const double width = Right() - canvas_.MarginLeft() - left;
    const auto lines = WrapText("Other tests being performed on this sample: " + captions, width,
                                [this](std::string_view text) { return canvas_.TextWidth(text); });
    for (const std::string& line : lines) {
      canvas_.PrintLeft(line, left);
      canvas_.CrLf();
    }
  }

  ReportRun& run_;
  ReportCanvas& canvas_;
  const AtterbergData& data_;
  const AtterbergChoices& choices_;
  double tables_top_ = 0;
  double tables_right_ = 0;
  double tables_end_ = 0;
  double last_row_y_ = 0;
  double charts_top_ = 0;
  double charts_bottom_ = 0;
  std::string group_symbol_;
};

}  // namespace

void PrintAtterbergReportBody(ReportRun& run, const AtterbergData& data,
                              const AtterbergChoices& choices) {
  AtterbergReport(run, data, choices).Print();
}

}  // namespace qx::atterberg

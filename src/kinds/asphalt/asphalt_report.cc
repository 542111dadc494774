/*
 * Lays out the asphalt report body on the run's canvas. The certification logo comes first, then
 * the gradation chart, then the mix property column at the right, then the Marshall table under
 * the chart. Print works out the line heights and column positions that the other methods read, so
 * it must run before them. The body also writes back into the run's values: the remarks rule, the
 * foot top and the right edge. This keeps the frame's later parts clear of the body.
 */
#include "kinds/asphalt/asphalt_report.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/report/page_frame.h"
#include "kinds/sieve/gradation_chart.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::asphalt {
namespace {

// from_results picks the results grid, otherwise the mix properties grid. row is a row constant of
// that grid.
struct PropertyRow {
  bool from_results;
  int row;
};
// The order of the lines on the report, mixing rows from the two grids.
constexpr std::array<PropertyRow, 14> kPropertyRows = {{
    {false, kInitialWeightRow},
    {true, kFinalWeightRow},
    {false, kBlowsRow},
    {false, kCompactionTempRow},
    {false, kFieldTempRow},
    {false, kBulkGravityRow},
    {false, kAsphaltGravityRow},
    {false, kAbsorbedRow},
    {true, kAirVoidsRow},
    {true, kVmaRow},
    {true, kVfaRow},
    {true, kFilmRow},
    {true, kPercentAggregateRow},
    {true, kPercentMixRow},
}};

// The chart ends this far left of the mix property column, labels included.
constexpr double kChartGap = 0.1;

constexpr std::array<std::string_view, 7> kTableHeadings = {"A",   "B",   "C",  "D",
                                                            "Avg", "Min", "Max"};
constexpr std::array<std::string_view, 4> kTableLabels = {"Stability(kN)", "Flow(mm)",
                                                          "Flow(0.25mm)", "Density(kg/m\u00B3)"};

class AsphaltReport {
 public:
  AsphaltReport(ReportRun& run, const AsphaltData& data, const sieve::SieveReportOptions& options)
      : run_(run), canvas_(run.canvas()), data_(data), options_(options) {}

  void Print() {
    const ReportFonts& fonts = run_.fonts();
    canvas_.SetFont(fonts.UserTextFont());
    user_line_ = canvas_.LineHeight();
    landscape_ = canvas_.Landscape();
    // In landscape each printed row is 0.8 of a User Text line.
    row_ = landscape_ ? 0.8 * user_line_ : user_line_;
    const double width = canvas_.PageWidth();
    // The property column begins 5.0 or 3.75 canvas units left of the page edge. Its three value
    // columns are 0.6 or 0.4 wide and end at the right margin.
    property_left_ = width - (landscape_ ? 5.0 : 3.75);
    value_width_ = landscape_ ? 0.6 : 0.4;
    page_right_ = width - canvas_.MarginRight();

    // The certificate's remarks follow the Marshall table without a rule.
    run_.values().remarks_rule_off = true;
    PrintCertificationLogo(run_, kAsphaltCertificationCaption, kAsphaltCertificationPicture);
    // The mix property column, with its Min and Max limits, starts under the
    // page head's right column.
    const double column_top = canvas_.y();
    // In landscape the foot top is set before the chart is drawn, so the chart's height is
    // measured from it.
    if (landscape_) run_.values().foot_top = 0.8 * canvas_.PageHeight();
    const double chart_bottom = PrintChart();
    PrintPropertyColumn(column_top);
    PrintMarshallTable(chart_bottom);
  }

 private:
  double PrintChart() {
    const std::vector<sieve::CurvePoint> curve = sieve::CurveFromGrid(data_.gradation);
    // The chart stops short of the mix property column, which would
    // otherwise print over its right part.
    sieve::GradationChart chart(run_, options_, curve, kAsphaltLinesBelowChart,
                                property_left_ - kChartGap);
    chart.Draw();
    chart.DrawCurve(curve, kBlack, true);
    const ReportColor limit_color = options_.red_limit_lines ? kRed : kBlack;
    chart.DrawCurve(sieve::LimitCurve(data_.gradation, sieve::kLowCol), limit_color, false);
    chart.DrawCurve(sieve::LimitCurve(data_.gradation, sieve::kHighCol), limit_color, false);
    return chart.bottom();
  }

  void PrintPropertyColumn(double top) {
    const ReportFonts& fonts = run_.fonts();
    double y = top + user_line_;
    // The column starts one line under the page head's top, or lower if the head's right column
    // ends further down.
    y = std::max(y, run_.values().right_column_end);
    canvas_.SetFont(fonts.SystemTextFont());
    canvas_.SetFontColor(fonts.TitleFont().color);
    canvas_.set_y(y);
    // The right edge is placed half a value column left of the margin, so "Specs" sits over the
    // Min and Max columns.
    canvas_.PrintRight("Specs", page_right_ - value_width_ / 2);
    y += row_;
    canvas_.set_y(y);
    canvas_.PrintRight("Min", page_right_ - value_width_);
    canvas_.PrintRight("Max", page_right_);
    canvas_.PrintRight("Measured", page_right_ - 2 * value_width_);
    y += row_;
    for (const PropertyRow& property : kPropertyRows) {
      const Grid& grid = property.from_results ? data_.results : data_.mix;
      canvas_.set_y(y);
      canvas_.SetFont(fonts.SystemTextFont());
      canvas_.PrintLeft(grid.Cell(0, property.row), property_left_ + 0.15);
      canvas_.SetFont(fonts.UserTextFont());
      for (int col = 1; col <= 3; ++col)
        canvas_.PrintRight(grid.Cell(col, property.row), page_right_ - (3 - col) * value_width_);
      y += row_;
    }
  }

  void PrintMarshallTable(double chart_bottom) {
    const ReportFonts& fonts = run_.fonts();
    // The MTD line sits 0.75 below the chart, and the table's top rule 0.05 below that.
    const double y = chart_bottom + 0.75;
    const double top = y + 0.05;
    const double left = canvas_.MarginLeft();
    const double first = left + 1.25;
    // The seven data columns share the width between the label column and the property column.
    const double col_width = (property_left_ - first) / 7;
    // Five bands of 1.5 rows each: the heading band and the four result rows.
    const double bottom = top + 7.5 * row_;

    canvas_.SetFont(fonts.SystemTextFont());
    canvas_.SetFontColor(fonts.TitleFont().color);
    canvas_.set_y(y);
    canvas_.PrintLeft("Maximum Theoretical Density: " + data_.max_density.Cell(kValueCol, kMtdRow),
                      left);
    canvas_.SetFontColor(fonts.SystemTextFont().color);
    canvas_.PrintCenter("Specs", first + 6 * col_width);

    canvas_.SetPen(fonts.SystemTextFont().color, run_.values().line_width);
    // Six rules: the top rule, then one at the foot of each band.
    for (int k = 0; k <= 5; ++k) {
      const double line_y = top + k * 1.5 * row_;
      canvas_.MoveTo(left, line_y);
      canvas_.LineTo(property_left_, line_y);
    }
    const auto vertical = [&](double x, double from) {
      canvas_.MoveTo(x, from);
      canvas_.LineTo(x, bottom);
    };
    vertical(left, top);
    vertical(first, top);
    // "Min" and "Max" share the "Specs" heading above them.
    for (int i = 1; i <= 7; ++i)
      vertical(first + i * col_width, i == 6 ? top + 1.5 * row_ : top);

    // The middle of 1-based column i. For example, i = 1 is half a column width right of first.
    const auto centre = [&](int i) { return first + (i - 0.5) * col_width; };
    canvas_.set_y(top + 1.3 * row_);
    for (int i = 1; i <= 7; ++i)
      canvas_.PrintCenter(kTableHeadings[static_cast<std::size_t>(i - 1)], centre(i));
    for (int j = 1; j <= 4; ++j) {
      // Each band's text sits 1.3 rows into its 1.5-row band.
      canvas_.set_y(top + 1.3 * row_ + 1.5 * row_ * j);
      canvas_.SetFont(fonts.SystemTextFont());
      canvas_.PrintLeft(kTableLabels[static_cast<std::size_t>(j - 1)], left + 0.03);
      canvas_.SetFont(fonts.UserTextFont());
      for (int i = 1; i <= 7; ++i)
        canvas_.PrintCenter(data_.specimens.Cell(i, kRingRow + j), centre(i));
    }

    // What follows the body starts under the table, so the remarks cannot
    // print over it.
    const double after = bottom + user_line_;
    canvas_.set_y(after);
    ReportRunValues& values = run_.values();
    // max and min let the body push the foot top down and the right edge left, but never undo a
    // larger claim already made.
    values.foot_top = std::max(values.foot_top, after);
    values.right_edge = std::min(values.right_edge, property_left_);
  }

  ReportRun& run_;
  ReportCanvas& canvas_;
  const AsphaltData& data_;
  const sieve::SieveReportOptions& options_;
  double user_line_ = 0;
  double row_ = 0;
  bool landscape_ = false;
  double property_left_ = 0;
  double value_width_ = 0;
  double page_right_ = 0;
};

}  // namespace

void PrintAsphaltReportBody(ReportRun& run, const AsphaltData& data,
                            const sieve::SieveReportOptions& options) {
  AsphaltReport(run, data, options).Print();
}

}  // namespace qx::asphalt

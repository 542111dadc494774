// The semi-logarithmic gradation chart of percent passing against sieve
// size, with its ranges, table of values and curves. The sieve, hydrometer
// and asphalt reports draw their gradations with it, each with its own data
// and option set.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/grid.h"
#include "core/report/canvas_style.h"
#include "core/report/report_run.h"
#include "kinds/sieve/sieve_options.h"

namespace qx::sieve {

struct CurvePoint {
  double size = 0;     // mm
  double percent = 0;  // % passing
  double low = 0;      // "Specified Low" and "Specified High"; 0 when none
  double high = 0;
  int row = 0;  // the grid row it came from, for messages; 0 when none
};

// One point per grid row whose Sieve Size and % Passing are both numbers, in
// grid order; limits that are empty or not numbers count as 0. A row left
// out because its Sieve Size or % Passing is filled but not a number is
// named in `data_errors` (when given): "Data Error on row N: ...".
std::vector<CurvePoint> CurveFromGrid(const Grid& grid,
                                      std::vector<std::string>* data_errors = nullptr);

// (size, limit) points of the rows whose Sieve Size and limit (column
// kLowCol or kHighCol) are both numbers.
std::vector<CurvePoint> LimitCurve(const Grid& grid, int limit_col);

// The percentages of the four ranges computed from a curve, as the chart
// prints them under the range names.
struct RangeShares {
  double gravel = 0, sand = 0, silt = 0, clay = 0;
};
RangeShares ComputeRanges(const std::vector<CurvePoint>& points, const SieveReportOptions& options);

// The axis exponents: sizes from b^lo to b^hi.
struct AxisRange {
  int lo = 0;
  int hi = 0;
};
// Sizes of 0 or less have no logarithm and are left out; the range spans at
// least one decade.
AxisRange ComputeAxisRange(const std::vector<CurvePoint>& points, double base, bool imperial);

// The chart never shows a message itself: the points it leaves out are
// listed in data_errors(), and the report body hands them on (the Sieve
// report through ReportRun::ShowMessage, which the window shows and a
// headless run writes to standard error).
class GradationChart {
 public:
  // Lays the chart out on the run's page: X1 from the table options, T from
  // the page head and the ranges, and the bottom Y1 `user_lines_below` lines
  // of User Text above the foot (the caller's own lines go there: four on
  // the Sieve report, three on the Hydrometer report). Points of size 0 or
  // less have no place on the log axis: they are left out and listed.
  //
  // With `right_limit` the chart, its table of values and the labels at its
  // right end all stay left of that x, for a body that prints a column of its
  // own beside the chart (the Asphalt report); without it the chart spans
  // the page as its options say.
  GradationChart(ReportRun& run, const SieveReportOptions& options, std::vector<CurvePoint> points,
                 int user_lines_below, std::optional<double> right_limit = std::nullopt);

  // Axes, grid, labels, ranges and the table of values.
  void Draw();
  // A curve through `points`; the data curve carries point markers.
  void DrawCurve(const std::vector<CurvePoint>& points, ReportColor color, bool markers);

  double X(double size) const;
  double Y(double percent) const;

  double left() const { return x0_; }
  double right() const { return x1_; }
  double top() const { return top_; }
  double bottom() const { return y1_; }
  AxisRange axis() const { return axis_; }
  // "Data Error on row N: ..." for every point left out of the chart.
  const std::vector<std::string>& data_errors() const { return data_errors_; }

 private:
  void DrawHorizontalGrid();
  void DrawVerticalGrid();
  void DrawAxisTitles();
  void DrawRangeMarks();
  void DrawTableOfValues();
  void UseSystemFont(ReportColor color);
  void UseUserFont();

  ReportRun& run_;
  ReportCanvas& canvas_;
  const SieveReportOptions options_;  // a copy: callers may pass a temporary
  std::vector<CurvePoint> points_;
  std::vector<std::string> data_errors_;
  double base_;
  // How far the labels centred on the axis' right end reach past it.
  double RightLabelReach();
  // The size printed under the axis' right end.
  std::string EndLabel() const;

  double label_line_;  // LS: System Text line height, 0.8 of it in landscape
  double user_line_;   // LU
  double x0_, x1_, top_, y1_;
  double area_right_;  // right end of the chart and its table of values
  AxisRange axis_;
  double decade_width_;
};

}  // namespace qx::sieve

// The gradation chart: its layout on the page, the axes with their grid and
// labels, and the curves.
#include "kinds/sieve/gradation_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/base/number_format.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {
namespace {

// Half the width of a filled point marker, in page units.
constexpr double kMarkerRadius = 0.02;
// Bounds both exponent loops in ComputeAxisRange.
constexpr int kAxisSearchLimit = 400;  // exponents beyond any double's range

// Change of base, so the same axis code serves base 10 and base e.
double LogBase(double value, double base) {
  return std::log(value) / std::log(base);
}

// The decade label of 10^d in plain decimal: "100", "1", "0.01".
// Built by appending: GCC 12 at -O3 wrongly warns (-Wrestrict) about a
// literal + std::string.
std::string DecadeLabel(int d) {
  // For negative d, -d - 1 zeros go between "0." and the final 1, so d = -3 gives "0.001".
  std::string label = d >= 0 ? "1" : "0.";
  label.append(static_cast<std::size_t>(d >= 0 ? d : -d - 1), '0');
  if (d < 0) label += '1';
  return label;
}

std::string DataError(int row, const std::string& text) {
  return "Data Error on row " + std::to_string(row) + ": " + text;
}

}  // namespace

// A row is skipped when its size or its % Passing does not read. Only filled, non-numeric cells
// are named; empty ones are skipped silently. Low and high default to 0, and the row number is
// kept for later messages.
std::vector<CurvePoint> CurveFromGrid(const Grid& grid, std::vector<std::string>* data_errors) {
  std::vector<CurvePoint> points;
  for (int row = 1; row <= grid.LastRow(); ++row) {
    const auto size = CellNumber(grid, kSizeCol, row);
    const auto percent = CellNumber(grid, kPassingCol, row);
    if (!size || !percent) {
      if (!data_errors) continue;
      const std::pair<int, const char*> cells[] = {{kSizeCol, "Sieve Size"},
                                                   {kPassingCol, "% Passing"}};
      for (const auto& [col, name] : cells) {
        const std::string& cell = grid.Cell(col, row);
        if (!cell.empty() && !CellNumber(grid, col, row)) {
          data_errors->push_back(DataError(
              row, std::string(name) + " \"" + cell + "\" is not a number; the row is not drawn."));
        }
      }
      continue;
    }
    points.push_back({*size, *percent, CellNumber(grid, kLowCol, row).value_or(0),
                      CellNumber(grid, kHighCol, row).value_or(0), row});
  }
  return points;
}

// Only rows whose size and limit both read give a point.
std::vector<CurvePoint> LimitCurve(const Grid& grid, int limit_col) {
  std::vector<CurvePoint> points;
  for (int row = 1; row <= grid.LastRow(); ++row) {
    const auto size = CellNumber(grid, kSizeCol, row);
    const auto limit = CellNumber(grid, limit_col, row);
    if (size && limit) points.push_back({*size, *limit, 0, 0});
  }
  return points;
}

// Only positive, finite sizes count, and with none the fixed defaults apply. Otherwise lo falls
// from 3 while base^lo exceeds the smallest size, and hi rises from -3 while base^hi is below the
// largest. For sizes 0.075 to 25 in base 10 this gives lo = -2 and hi = 2.
AxisRange ComputeAxisRange(const std::vector<CurvePoint>& points, double base, bool imperial) {
  double smallest = 0;
  double largest = 0;
  for (const CurvePoint& point : points) {
    if (!(point.size > 0) || !std::isfinite(point.size)) continue;
    if (smallest == 0 || point.size < smallest) smallest = point.size;
    if (point.size > largest) largest = point.size;
  }
  if (largest == 0) return imperial ? AxisRange{-4, 0} : AxisRange{-3, 1};
  AxisRange axis{3, -3};
  while (axis.lo > -kAxisSearchLimit && std::pow(base, axis.lo) > smallest)
    --axis.lo;
  while (axis.hi < kAxisSearchLimit && std::pow(base, axis.hi) < largest)
    ++axis.hi;
  // A single size of 10 gives lo = 1 and hi = 1, widened here to 1..2.
  if (axis.hi <= axis.lo) axis.hi = axis.lo + 1;  // a single size at a power of the base
  return axis;
}

GradationChart::GradationChart(ReportRun& run, const SieveReportOptions& options,
                               std::vector<CurvePoint> points, int user_lines_below,
                               std::optional<double> right_limit)
    : run_(run),
      canvas_(run.canvas()),
      options_(options),
      base_(options.natural_logs ? std::numbers::e : 10.0) {
  // Points whose sizes the log axis cannot place are left out and named. The row comes from the
  // point, or from its position when the point has none.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CurvePoint& point = points[i];
    if (point.size > 0 && std::isfinite(point.size)) {
      points_.push_back(point);
      continue;
    }
    const int row = point.row > 0 ? point.row : static_cast<int>(i) + 1;
    data_errors_.push_back(DataError(row, "a Sieve Size of " + FormatGeneral(point.size) +
                                              " has no place on the logarithmic axis; the "
                                              "point is not drawn."));
  }
  canvas_.SetFont(run.fonts().SystemTextFont());
  // Landscape pages use a shorter label line.
  label_line_ = canvas_.LineHeight() * (canvas_.Landscape() ? 0.8 : 1.0);
  canvas_.SetFont(run.fonts().UserTextFont());
  user_line_ = canvas_.LineHeight();

  const ReportRunValues& values = run.values();
  x0_ = canvas_.MarginLeft() + 0.5;
  area_right_ = canvas_.PageWidth() - canvas_.MarginRight();
  if (right_limit) area_right_ = std::min(area_right_, *right_limit);
  // Without a table the chart reaches the area's right edge. With one it ends at 2/3 or 7/9 of it,
  // or at 0.55 whenever limits are shown.
  x1_ = area_right_;
  if (options.show_table) {
    x1_ = area_right_ * (options.show_percent_retained ? 2.0 / 3.0 : 7.0 / 9.0);
    if (options.show_limits) x1_ = 0.55 * area_right_;
  }
  const double head = values.left_column_bottom;
  top_ = values.body_top;
  if (options.show_ranges) {
    // Range marks need three or four label lines above the chart. The top never rises above 35 %
    // of the page height.
    top_ = head + (options.show_distribution ? 4 : 3) * label_line_;
  }
  top_ = std::max(top_, 0.35 * canvas_.PageHeight());
  // Room is left under the chart for the user's lines.
  y1_ = values.foot_top - user_lines_below * user_line_;

  axis_ = ComputeAxisRange(points_, base_, run.inputs().imperial);
  // Without a table the labels centred on the right end would cross the
  // limit; the axis ends short of it by half the widest of them.
  if (right_limit && !options.show_table) x1_ = std::max(x0_, x1_ - RightLabelReach());
  // Computed last, after the right end is final, because X uses it. ComputeAxisRange keeps hi
  // above lo, so the divisor is positive.
  decade_width_ = (x1_ - x0_) / (axis_.hi - axis_.lo);
}

// Measures in the system font, then restores the user font.
double GradationChart::RightLabelReach() {
  UseSystemFont(run_.fonts().SystemTextFont().color);
  double widest = 0;
  if (options_.natural_logs) {
    // Each point's size is printed under its own line; the finest (or, on a
    // reversed axis, the coarsest) may lie on the right end.
    for (const CurvePoint& point : points_)
      widest =
          std::max(widest, canvas_.TextWidth(StripTrailingZeros(FormatDecimals(point.size, 7))));
  } else {
    widest = canvas_.TextWidth(EndLabel());
  }
  UseUserFont();
  return widest / 2;
}

std::string GradationChart::EndLabel() const {
  // The label at x1_: hi on a reversed axis, lo otherwise. For lo = -2 it reads "0.01".
  const int end = options_.reverse ? axis_.hi : axis_.lo;
  return StripTrailingZeros(FormatDecimals(std::pow(10.0, end), 8));
}

// Normally coarse sizes sit on the left, with exponent hi at x0_. For an axis of -2..2, one unit
// per decade and x0_ = 1, size 1 lands at 3.
double GradationChart::X(double size) const {
  const double exponent = LogBase(size, base_);
  if (options_.reverse) return x1_ + (exponent - axis_.hi) * decade_width_;
  return x0_ + (axis_.hi - exponent) * decade_width_;
}

// 100 % at top_, 0 % at y1_.
double GradationChart::Y(double percent) const {
  return y1_ - percent * (y1_ - top_) / 100;
}

void GradationChart::UseSystemFont(ReportColor color) {
  ReportFont font = run_.fonts().SystemTextFont();
  font.color = color;
  canvas_.SetFont(font);
}

void GradationChart::UseUserFont() {
  canvas_.SetFont(run_.fonts().UserTextFont());
}

// With natural logs there is no decade grid, only the two edge lines; DrawCurve labels each point
// instead.
void GradationChart::Draw() {
  DrawHorizontalGrid();
  if (options_.natural_logs) {
    canvas_.MoveTo(x0_, top_);
    canvas_.LineTo(x0_, y1_);
    canvas_.MoveTo(x1_, top_);
    canvas_.LineTo(x1_, y1_);
  } else {
    DrawVerticalGrid();
  }
  DrawAxisTitles();
  if (options_.show_ranges) DrawRangeMarks();
  if (options_.show_table) DrawTableOfValues();
}

void GradationChart::DrawHorizontalGrid() {
  canvas_.SetPen(run_.fonts().UserTextFont().color, run_.values().line_width);
  UseSystemFont(run_.fonts().SystemTextFont().color);
  const double half_line = canvas_.LineHeight() / 2;
  // Eleven lines, labelled 100 at the top down to 0.
  for (int h = 0; h <= 10; ++h) {
    const double y = top_ + (y1_ - top_) * h / 10;
    canvas_.MoveTo(x0_, y);
    canvas_.LineTo(x1_, y);
    canvas_.set_y(y + half_line);
    canvas_.PrintRight(std::to_string(100 - 10 * h), x0_);
  }
}

void GradationChart::DrawVerticalGrid() {
  canvas_.SetPen(run_.fonts().UserTextFont().color, run_.values().line_width);
  UseSystemFont(run_.fonts().SystemTextFont().color);
  const double label_y = y1_ + canvas_.LineHeight() + 0.1;
  const double w = decade_width_;
  // Decade i gets lines at k × 10^(i-1) for k = 1..10. Those at k = 1 and 10 reach 0.1 below the
  // frame as ticks. Labels are printed at 10^i, mirrored on a reversed axis, and only for
  // exponents -5..5. The end at x1_ is labelled after the loop.
  for (int i = axis_.lo + 1; i <= axis_.hi; ++i) {
    for (int k = 1; k <= 10; ++k) {
      const double x = options_.reverse ? x0_ + w * (axis_.hi - i) + w * std::log10(k)
                                        : x0_ + w * (axis_.hi + 1 - i) - w * std::log10(k);
      canvas_.MoveTo(x, top_);
      canvas_.LineTo(x, (k == 1 || k == 10) ? y1_ + 0.1 : y1_);
    }
    const int d = options_.reverse ? axis_.lo + axis_.hi - i : i;
    if (d >= -5 && d <= 5) {
      canvas_.set_y(label_y);
      canvas_.PrintCenter(DecadeLabel(d), x0_ + w * (axis_.hi - i));
    }
  }
  canvas_.set_y(label_y);
  canvas_.PrintCenter(EndLabel(), x1_);
}

void GradationChart::DrawAxisTitles() {
  UseSystemFont(run_.fonts().SystemTextFont().color);
  const double line = canvas_.LineHeight();
  // The x title sits 1.1 lines below the row of decade labels.
  canvas_.set_y(y1_ + line + 0.1 + 1.1 * line);
  canvas_.PrintCenter(options_.x_label, (x0_ + x1_) / 2);

  canvas_.SetRotation(90);
  const double width = canvas_.TextWidth(options_.y_label);
  canvas_.PrintXY(x0_ - 0.4, (top_ + y1_) / 2 + width / 2, options_.y_label);
  canvas_.SetRotation(0);
}

void GradationChart::DrawCurve(const std::vector<CurvePoint>& points, ReportColor color,
                               bool markers) {
  std::vector<ReportPoint> drawn;
  std::vector<double> sizes;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CurvePoint& point = points[i];
    if (!(point.size > 0) || !std::isfinite(point.size)) continue;
    // A point with the same percentage as the point before it in the input is dropped unless at
    // 100 %. A flat run below 100 % therefore shows only its first point, while the 100 % plateau
    // is drawn in full.
    if (i > 0 && point.percent == points[i - 1].percent && point.percent != 100) continue;
    drawn.push_back({X(point.size), Y(point.percent)});
    sizes.push_back(point.size);
  }
  canvas_.SetPen(color, run_.values().line_width);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (i == 0) {
      canvas_.MoveTo(drawn[i].x, drawn[i].y);
    } else {
      canvas_.LineTo(drawn[i].x, drawn[i].y);
    }
  }
  if (!markers) return;

  const ReportColor marker_color = run_.fonts().UserTextFont().color;
  UseSystemFont(run_.fonts().SystemTextFont().color);
  const double line = canvas_.LineHeight();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const ReportPoint p = drawn[i];
    // Base-10 charts get filled circles. With natural logs each point instead gets a vertical line
    // and its size below, on two alternating rows so that neighbouring labels do not overlap.
    if (!options_.natural_logs) {
      canvas_.SetPen(marker_color, run_.values().line_width);
      canvas_.SetBrush(marker_color, BrushStyle::kSolid);
      canvas_.Ellipse(p.x - kMarkerRadius, p.y - kMarkerRadius, p.x + kMarkerRadius,
                      p.y + kMarkerRadius);
      continue;
    }
    const bool second = i % 2 == 1;
    canvas_.SetPen(marker_color, run_.values().line_width);
    canvas_.MoveTo(p.x, top_);
    canvas_.LineTo(p.x, second ? y1_ + line : y1_);
    canvas_.set_y(second ? y1_ + line + 0.11 : y1_ + 0.13);
    canvas_.PrintCenter(StripTrailingZeros(FormatDecimals(sizes[i], 7)), p.x);
  }
  // Cleared so later shapes are not filled.
  canvas_.SetBrush(kWhite, BrushStyle::kClear);
}

}  // namespace qx::sieve

// The table of values beside the gradation chart: size, percent passing, and
// optionally percent retained and the Specified Low and High limits.
#include <algorithm>

#include "core/base/number_format.h"
#include "core/report/memo_buffer.h"
#include "kinds/sieve/gradation_chart.h"

namespace qx::sieve {

// The table's columns share the space between the chart's right end x1_ and area_right_ equally,
// and each column's cells are right-aligned on its own right edge.
void GradationChart::DrawTableOfValues() {
  std::vector<std::string> headings = {options_.x_label, options_.y_label};
  if (options_.show_percent_retained) headings.push_back("Percent Retained");
  if (options_.show_limits) {
    headings.push_back("Spec. Low (%)");
    headings.push_back("Spec. High (%)");
  }
  // For example, four headings over 2.0 units of width give columns of 0.5, so column_right(0) is
  // x1_ + 0.5 and column_right(3) is area_right_.
  const double column = (area_right_ - x1_) / static_cast<double>(headings.size());
  const auto column_right = [&](std::size_t c) {
    return x1_ + column * static_cast<double>(c + 1);
  };

  UseSystemFont(run_.fonts().TitleFont().color);
  // The headings start 2.5 System Text lines below the chart's top, but never higher than 0.05
  // below the run's right_column_end.
  const double y0 = std::max(top_ - 2.5 * label_line_, run_.values().right_column_end + 0.05);
  int heading_lines = 0;
  for (std::size_t c = 0; c < headings.size(); ++c) {
    MemoBuffer buffer(headings[c], column_right(c) - column + 0.1, column_right(c),
                      TextJustify::kRight);
    // The rows start below the tallest heading, so heading_lines keeps the largest line count of
    // any heading.
    heading_lines = std::max(heading_lines, canvas_.MemoLines(buffer));
    canvas_.set_y(y0);
    canvas_.PrintMemo(buffer, 0, false);
  }
  const double heading_line = canvas_.LineHeight();

  UseUserFont();
  const double advance = user_line_ * (canvas_.Landscape() ? 0.8 : 1.0);
  double y = y0 + heading_lines * heading_line;
  double cumulative_retained = 0;
  for (const CurvePoint& point : points_) {
    std::vector<std::string> cells = {FormatDecimals(point.size, options_.size_decimals),
                                      FormatDecimals(point.percent, options_.percent_decimals)};
    if (options_.show_percent_retained) {
      // The retained share is the drop from the row above; cumulative_retained holds 100 minus the
      // previous passing. For passings of 90 then 75, this gives 100-(0+90)=10, then
      // 100-(10+75)=15.
      cells.push_back(
          FormatDecimals(100 - (cumulative_retained + point.percent), options_.percent_decimals));
    }
    cumulative_retained = 100 - point.percent;
    if (options_.show_limits) {
      for (double limit : {point.low, point.high}) {
        // A limit of 0 means the row has none, so its cell prints empty.
        cells.push_back(limit != 0 ? FormatDecimals(limit, options_.percent_decimals) : "");
      }
    }
    canvas_.set_y(y);
    for (std::size_t c = 0; c < cells.size(); ++c)
      canvas_.PrintRight(cells[c], column_right(c));
    y += advance;
    // Once a row goes past foot_top, the run's right_edge is set to x1_.
    if (y > run_.values().foot_top) run_.values().right_edge = x1_;
  }
}

}  // namespace qx::sieve

/*
 * Computes the list metrics after one "<" or ">" font step: each public function stops at its size
 * limit and otherwise hands a one-point step and a pair of scale factors to one shared helper.
 */
#include "search/list_font_steps.h"

#include <cmath>

#include "core/base/number_format.h"

namespace qx::search {
namespace {

// Font size and row height move by the same step. Widths of zero or more scale with half-even
// rounding and negative (hidden) widths are left alone; the kinds list height rounds half away
// from zero. For example, a width of 100 becomes 110.
ListMetrics Step(const ListMetrics& metrics, int step, double width_factor, double list_factor) {
  ListMetrics next = metrics;
  next.font_size += step;
  next.row_height += step;
  for (int& width : next.column_widths) {
    if (width >= 0) width = static_cast<int>(RoundHalfEven(width * width_factor));
  }
  next.kinds_list_height = static_cast<int>(std::lround(metrics.kinds_list_height * list_factor));
  return next;
}

}  // namespace

ListMetrics LargerListFont(const ListMetrics& metrics) {
  if (metrics.font_size >= kLargestListFont) return metrics;
  return Step(metrics, +1, 1.1, 1.08);
}

ListMetrics SmallerListFont(const ListMetrics& metrics) {
  if (metrics.font_size <= kSmallestListFont) return metrics;
  return Step(metrics, -1, 1 / 1.1, 1 / 1.08);
}

}  // namespace qx::search

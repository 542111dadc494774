#include "ui/report/floating_place.h"

#include <algorithm>

namespace qx::ui {
namespace {

int Fit(int position, int length, int first, int size) {
  // Too large for the screen: its start edge stays visible.
  return std::max(first, std::min(position, first + size - length));
}

}  // namespace

QPoint FloatingPlace(const QRect& main_frame, const QSize& window_frame,
                     const std::vector<QRect>& screens) {
  const QPoint place(main_frame.x() + main_frame.width() + 20, main_frame.y() + 10);
  if (screens.empty()) return place;
  // A main window at the right edge of the screen (or maximised) would put
  // the preview where nobody sees it.
  QRect screen = screens.front();
  for (const QRect& area : screens) {
    if (area.contains(place)) {
      screen = area;
      break;
    }
  }
  return {Fit(place.x(), window_frame.width(), screen.x(), screen.width()),
          Fit(place.y(), window_frame.height(), screen.y(), screen.height())};
}

}  // namespace qx::ui

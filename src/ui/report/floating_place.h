// Where the floating preview opens: 20 pixels to the right of the main
// window and 10 below its top, moved no more than needed to be seen whole on
// the screen it lands on.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace qx::ui {

// `main_frame`: the main window's frame; `window_frame`: the floating
// window's frame size; `screens`: the available areas of the screens, the
// main window's screen first (none: no screen is known and the place stays).
QPoint FloatingPlace(const QRect& main_frame, const QSize& window_frame,
                     const std::vector<QRect>& screens);

}  // namespace qx::ui

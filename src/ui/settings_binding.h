// The window settings kept in the local settings file: read when the main
// window is first shown, written when it closes.
#pragma once

#include "core/workspace/settings.h"

class QWidget;

namespace qx::ui {

// The window's place and size as the settings file keeps them: the frame's
// top-left corner and the client area's size.
WindowGeometry GeometryOf(const QWidget& window);

// Puts the window at a stored geometry. A size that is not positive is left
// as it is, and a place on no screen (a monitor since removed) is not taken.
void ApplyGeometry(QWidget& window, const WindowGeometry& geometry);

}  // namespace qx::ui

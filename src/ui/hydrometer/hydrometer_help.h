// The "Hydrometer Help" window: how the corrected reading, K, L, the
// particle diameter and the percent finer are found.
#pragma once

class QWidget;

namespace qx::ui {

// Shows the window (not modal); it closes itself.
void ShowHydrometerHelp(QWidget* parent);

}  // namespace qx::ui

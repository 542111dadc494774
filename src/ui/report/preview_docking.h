// "Float" and "Dock": moves the report tool bar and the preview between the
// Report page and the floating preview window, and keeps the tool bar's
// "Float"/"Dock" text and "Stay on Top" box in step.
#pragma once

#include <QObject>

namespace qx::ui {

class FloatingPreview;
class ReportPage;

class PreviewDocking : public QObject {
  Q_OBJECT

 public:
  PreviewDocking(ReportPage& page, FloatingPreview& window, QObject* parent = nullptr);

  bool floating() const { return floating_; }
  // Whether the floating window is showing.
  bool floating_visible() const;

  // Moves the content into the floating window, shows "Stay on Top", places
  // the window beside the main window and shows it.
  void Float();
  // Closes the floating window and moves the content back.
  void Dock();
  // The "Float"/"Dock" button.
  void FloatOrDock();

 signals:
  void Floated();
  // The content is back on the Report page: by "Dock" (`by_dock_button`) or
  // by the window's own close box.
  void Docked(bool by_dock_button);

 private:
  void MoveBack(bool by_dock_button);

  ReportPage& page_;
  FloatingPreview& window_;
  bool floating_ = false;
};

}  // namespace qx::ui

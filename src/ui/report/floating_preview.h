// The floating preview window "Quarnix Report": while it is shown, the report
// tool bar and the preview live in it. Closing it (its own close box or
// "Dock") hands them back to the Report page.
#pragma once

#include <QWidget>

class QVBoxLayout;

namespace qx::ui {

class FloatingPreview : public QWidget {
  Q_OBJECT

 public:
  // The client area's size when the window first shows.
  static constexpr int kClientWidth = 878;
  static constexpr int kClientHeight = 644;

  explicit FloatingPreview(QWidget* parent = nullptr);

  // Adds a widget below the ones already in the window.
  void AddContent(QWidget* widget, int stretch = 0);
  // "Stay on Top": keeps the window above other windows.
  void SetStayOnTop(bool on);
  bool stays_on_top() const;

 signals:
  // The window is closing by its close box or by close(); hide() does not
  // emit it.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QVBoxLayout* layout_;
};

}  // namespace qx::ui

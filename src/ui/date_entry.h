// Where the "Date" button writes: the edit box, memo or data grid of the main
// window that last had the focus. Buttons and other controls taking the focus
// do not change the target.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace qx::ui {

class DateTargetTracker : public QObject {
  Q_OBJECT

 public:
  // Tracks the focus inside `root` (the main window).
  explicit DateTargetTracker(QWidget* root);

  QWidget* target() const { return target_; }

  // The widget that would become the target when `widget` takes the focus:
  // the widget itself for an edit box or memo, the grid for a cell editor
  // inside a grid, nullptr for anything else.
  static QWidget* DateTargetOf(QWidget* widget);

 private:
  void FocusChanged(QWidget* old_widget, QWidget* now);

  QWidget* root_;
  QPointer<QWidget> target_;
};

// Writes a picked date into `target`: an edit box's whole text is replaced, in
// a memo the date goes in at the caret, a grid's current cell is replaced.
// The target takes the focus first; when it cannot (hidden, disabled, read
// only, no current cell), nothing is written and false is returned.
bool WriteDateInto(QWidget* target, const QString& date_text);

}  // namespace qx::ui

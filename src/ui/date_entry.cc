// The "Date" button's target and how a date is written into it.
#include "ui/date_entry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace qx::ui {

DateTargetTracker::DateTargetTracker(QWidget* root) : QObject(root), root_(root) {
  connect(qApp, &QApplication::focusChanged, this, &DateTargetTracker::FocusChanged);
}

QWidget* DateTargetTracker::DateTargetOf(QWidget* widget) {
  // A cell editor belongs to its grid; the grid is the target.
  for (QWidget* up = widget; up != nullptr; up = up->parentWidget()) {
    if (auto* view = qobject_cast<QAbstractItemView*>(up)) return view;
    if (up->isWindow()) break;
  }
  if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
      qobject_cast<QTextEdit*>(widget)) {
    return widget;
  }
  return nullptr;
}

void DateTargetTracker::FocusChanged(QWidget* /*old_widget*/, QWidget* now) {
  if (now == nullptr || !root_->isAncestorOf(now)) return;
  if (QWidget* target = DateTargetOf(now)) target_ = target;
}

bool WriteDateInto(QWidget* target, const QString& date_text) {
  if (target == nullptr || !target->isVisible() || !target->isEnabled() ||
      target->focusPolicy() == Qt::NoFocus) {
    return false;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(target)) {
    if (edit->isReadOnly()) return false;
    edit->setFocus();
    edit->setText(date_text);
    return true;
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(target)) {
    if (memo->isReadOnly()) return false;
    memo->setFocus();
    memo->insertPlainText(date_text);
    return true;
  }
  if (auto* memo = qobject_cast<QTextEdit*>(target)) {
    if (memo->isReadOnly()) return false;
    memo->setFocus();
    memo->insertPlainText(date_text);
    return true;
  }
  if (auto* grid = qobject_cast<QAbstractItemView*>(target)) {
    const QModelIndex cell = grid->currentIndex();
    if (!cell.isValid() || grid->model() == nullptr ||
        (grid->model()->flags(cell) & Qt::ItemIsEditable) == 0) {
      return false;
    }
    // A cell editor that is open would write its own text back when it
    // closes, so it gets the date as well.
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        editor != nullptr && grid->isAncestorOf(editor)) {
      editor->setText(date_text);
    } else {
      grid->setFocus();
    }
    return grid->model()->setData(cell, date_text, Qt::EditRole);
  }
  return false;
}

}  // namespace qx::ui

// Typing into the cells of a table view as a user would: the cell's editor
// is opened, the text goes in key by key, and Enter closes the editor, so the
// view's delegate and model see what they see in use.
#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace qx::testing {

// Opens the cell's editor and types `text` key by key; the editor stays open.
inline QLineEdit* TypeIntoCell(QTableView* view, int row, int column, const QString& text) {
  const QModelIndex index = view->model()->index(row, column);
  view->setCurrentIndex(index);
  view->edit(index);
  auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
  if (editor == nullptr) return nullptr;
  editor->selectAll();
  QTest::keyClicks(editor, text);
  return editor;
}

// Types `text` into the cell and closes the editor with Enter.
inline bool EnterCell(QTableView* view, int row, int column, const QString& text) {
  QLineEdit* editor = TypeIntoCell(view, row, column, text);
  if (editor == nullptr) return false;
  QTest::keyClick(editor, Qt::Key_Return);
  // Enter closes the editor through a queued call, then deletes it later.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return true;
}

inline QString CellText(QTableView* view, int row, int column) {
  return view->model()->index(row, column).data().toString();
}

}  // namespace qx::testing

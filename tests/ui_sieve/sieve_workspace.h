// A session on a copy of the example workspace, so that tests may write its
// "Quarnix.ini"; and helpers that type into the cells of a table view as a
// user would.
#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <memory>
#include <string>

#include "core/base/locale.h"
#include "core/workspace/ini_file.h"
#include "session/session.h"
#include "support/workspace_copy.h"

namespace qx::testing {

class SieveWorkspace {
 public:
  SieveWorkspace() {
    session_ = std::make_unique<Session>(copy_.folder());
    session_->document().SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  }

  Session& session() { return *session_; }
  const WorkspaceCopy& copy() const { return copy_; }
  std::string SettingsPath() const { return session_->paths().MainSettingsFile(); }
  IniFile Settings() const { return IniFile::LoadOrEmpty(SettingsPath()); }
  std::string SettingsBytes() const { return copy_.Read("Quarnix.ini").value_or(""); }

 private:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  WorkspaceCopy copy_;
  std::unique_ptr<Session> session_;
};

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

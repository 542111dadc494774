// A kind's data page in the main window: the grids and fields of the open
// document's test. The main window drives every page the same way: it shows
// the document again after Open, New and a change of kind, closes the page's
// own windows when the document is replaced, opens the page's report
// options for the Report page's "Layout" button, and offers the page's own
// commands in the menu bar while its kind is current. A page asks for the
// views to be drawn again when something it changed shows in them.
#pragma once

#include <QList>
#include <QWidget>

#include "core/workspace/settings.h"

namespace qx::ui {

class DataPage : public QWidget {
  Q_OBJECT

 public:
  explicit DataPage(QWidget* parent = nullptr) : QWidget(parent) {}

  // Shows the document's data again (after Open, New, a change of kind).
  virtual void Refresh() = 0;
  // The document was replaced: the page's option windows close.
  virtual void CloseWindows() {}
  // The Report page's "Layout" button while this page's kind is current.
  virtual void OpenReportOptions() {}
  // The kind's own commands for the main window's menu bar, offered only
  // while this page's kind is current; the page owns them.
  virtual QList<QAction*> MenuCommands() const { return {}; }
  // The page's own entries of the local settings file: taken when the
  // window is first shown, given back when the program ends.
  virtual void ApplyLocalSettings(const LocalSettings& /*settings*/) {}
  virtual void StoreLocalSettings(LocalSettings& /*settings*/) const {}

 signals:
  // The data view, and the report when it is showing, should be drawn again
  // (report options were applied).
  void refreshViewsRequested();
};

}  // namespace qx::ui

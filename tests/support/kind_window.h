// The main window with every kind's page installed, shown on a kind's
// workspace session (see kind_workspace.h): the starting point of the tests
// of what the window does with a kind's page. `DataPage` is the page the
// window holds for the workspace's kind.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <string_view>

#include "core/document/document.h"
#include "support/fake_dialogs.h"
#include "ui/kind_pages.h"
#include "ui/main_window.h"

namespace qx::testing {

template <typename DataPage, typename Workspace>
class KindWindow {
 public:
  // `settings`, when given, is the workspace's "Quarnix.ini".
  explicit KindWindow(std::string_view settings = {})
      : workspace_(settings), window_(workspace_.session(), dialogs_) {
    ui::InstallPages(window_, workspace_.session(), dialogs_);
    page_ = qobject_cast<DataPage*>(window_.data_page(Workspace::kTestKind));
    window_.show();
    QApplication::processEvents();
  }

  Workspace& workspace() { return workspace_; }
  FakeDialogs& dialogs() { return dialogs_; }
  ui::MainWindow& window() { return window_; }
  // Null when the window holds another type of page for the kind.
  DataPage* page() const { return page_; }

  // Opens a data file of the workspace copy and tells the window that the
  // document was replaced, so that the pages show it.
  ::testing::AssertionResult Open(std::string_view file_name) {
    const OpenOutcome opened = workspace_.document().Open(workspace_.copy().File(file_name));
    if (opened.result != OpenOutcome::Result::kOpened)
      return ::testing::AssertionFailure() << file_name << ": " << opened.message;
    emit window_.DocumentReplaced();
    return ::testing::AssertionSuccess();
  }

 private:
  Workspace workspace_;
  FakeDialogs dialogs_;
  ui::MainWindow window_;
  DataPage* page_ = nullptr;
};

}  // namespace qx::testing

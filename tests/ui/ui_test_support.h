// Shared pieces of the window tests: the report engine's entry points
// recorded, and a fixture with a main window shown on a copy of the example
// workspace, its dialogs answered by the test.
#pragma once

#include <QApplication>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/date.h"
#include "core/base/locale.h"
#include "session/session.h"
#include "support/fake_dialogs.h"
#include "support/workspace_copy.h"
#include "ui/main_window.h"

namespace qx::testing {

// What the report engine was asked to do.
struct ReportCalls {
  int generated = 0;
  int printed = 0;
  std::vector<std::pair<std::string, ui::ReportFormat>> exported;
};

inline ui::ReportEntryPoints RecordingEntryPoints(ReportCalls& calls) {
  ui::ReportEntryPoints entry_points;
  entry_points.generate = [&calls](QWidget*) { ++calls.generated; };
  entry_points.export_report = [&calls](const std::string& path, ui::ReportFormat format) {
    calls.exported.emplace_back(path, format);
    return Status::Ok();
  };
  entry_points.print = [&calls] {
    ++calls.printed;
    return Status::Ok();
  };
  return entry_points;
}

// A main window on a copy of the example workspace, with recording report
// entry points. The window is created (and shown) by the test or by Show().
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : locale_(Locale::EnglishUnitedStates()) {
    SetTodayForTesting(Date{2011, 2, 15});
  }
  ~MainWindowTest() override { SetTodayForTesting(std::nullopt); }

  // Creates the session and the window; `show` runs the first showing.
  ui::MainWindow& Create(bool show = true) {
    session_ = std::make_unique<Session>(workspace_.folder());
    window_ = std::make_unique<ui::MainWindow>(*session_, dialogs_);
    window_->SetReportEntryPoints(RecordingEntryPoints(report_));
    if (show) Show();
    return *window_;
  }
  void Show() {
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
  }

  ui::MainWindow& window() { return *window_; }
  Document& document() { return session_->document(); }

  // A sample data file of the example workspace copied under `name`.
  std::string CopySample(const std::string& name) {
    std::filesystem::copy_file(workspace_.path() / "24-0117-12.siv", workspace_.path() / name,
                               std::filesystem::copy_options::overwrite_existing);
    return workspace_.File(name);
  }

  ScopedLocale locale_;
  WorkspaceCopy workspace_;
  FakeDialogs dialogs_;
  ReportCalls report_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace qx::testing

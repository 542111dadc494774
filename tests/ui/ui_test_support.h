// Shared pieces of the window tests: a copy of the example workspace in a
// fresh temporary folder, dialogs answered by the test, and a fixture with a
// main window shown on that workspace.
#pragma once

#include <QApplication>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/base/date.h"
#include "core/base/locale.h"
#include "session/session.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"

namespace qx::ui::testing {

// The example workspace of the source tree, copied into a fresh folder that
// is removed when the test ends. It is the program folder as well, so the
// session finds no "QX Path.ini" and works in it.
class TempWorkspace {
 public:
  TempWorkspace() {
    static std::atomic<int> counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("qx_ui_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::copy(ExampleWorkspace(), path_, std::filesystem::copy_options::recursive);
  }
  ~TempWorkspace() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempWorkspace(const TempWorkspace&) = delete;
  TempWorkspace& operator=(const TempWorkspace&) = delete;

  static std::filesystem::path ExampleWorkspace() {
    return std::filesystem::path(QX_TEST_DATA_DIR).parent_path().parent_path() / "examples" /
           "workspace";
  }

  const std::filesystem::path& path() const { return path_; }
  std::string folder() const { return path_.string() + "/"; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

// Answers the window's questions as the test queued them. A question with no
// answer queued fails the test (and is answered with Cancel or No).
class FakeDialogs : public Dialogs {
 public:
  std::vector<FileDialogRequest> open_requests;
  std::vector<FileDialogRequest> save_requests;
  std::deque<std::optional<FileChoice>> open_answers;  // nullopt: Cancel
  std::deque<std::optional<FileChoice>> save_answers;

  std::vector<std::string> messages;
  std::vector<std::string> errors;
  std::vector<std::string> save_changes_questions;
  std::deque<SaveChangesAnswer> save_changes_answers;
  std::vector<std::string> yes_no_questions;
  std::deque<bool> yes_no_answers;

  std::vector<Date> date_picker_starts;
  std::deque<std::optional<Date>> picked_dates;
  std::vector<std::string> company_editor_texts;
  std::deque<std::optional<std::string>> company_answers;

  std::optional<FileChoice> ChooseOpenFile(const FileDialogRequest& request) override {
    open_requests.push_back(request);
    return Next(open_answers, "open dialog");
  }
  std::optional<FileChoice> ChooseSaveFile(const FileDialogRequest& request) override {
    save_requests.push_back(request);
    return Next(save_answers, "save dialog");
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  SaveChangesAnswer AskSaveChanges(const std::string& text) override {
    save_changes_questions.push_back(text);
    if (save_changes_answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return SaveChangesAnswer::kCancel;
    }
    const SaveChangesAnswer answer = save_changes_answers.front();
    save_changes_answers.pop_front();
    return answer;
  }
  bool AskYesNo(const std::string& text) override {
    yes_no_questions.push_back(text);
    if (yes_no_answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    const bool answer = yes_no_answers.front();
    yes_no_answers.pop_front();
    return answer;
  }
  std::optional<Date> PickDate(const Date& initial) override {
    date_picker_starts.push_back(initial);
    return Next(picked_dates, "date picker");
  }
  std::optional<std::string> EditCompanyText(const std::string& company_text) override {
    company_editor_texts.push_back(company_text);
    return Next(company_answers, "company editor");
  }

  static FileChoice Choose(const std::string& path, int filter = 0) {
    return FileChoice{path, filter};
  }

 private:
  template <typename T>
  static std::optional<T> Next(std::deque<std::optional<T>>& answers, const char* what) {
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected " << what;
      return std::nullopt;
    }
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// What the report engine was asked to do.
struct ReportCalls {
  int generated = 0;
  int printed = 0;
  std::vector<std::pair<std::string, ReportFormat>> exported;
};

inline ReportEntryPoints RecordingEntryPoints(ReportCalls& calls) {
  ReportEntryPoints entry_points;
  entry_points.generate = [&calls](QWidget*) { ++calls.generated; };
  entry_points.export_report = [&calls](const std::string& path, ReportFormat format) {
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
  MainWindow& Create(bool show = true) {
    session_ = std::make_unique<Session>(workspace_.folder());
    window_ = std::make_unique<MainWindow>(*session_, dialogs_);
    window_->SetReportEntryPoints(RecordingEntryPoints(report_));
    if (show) Show();
    return *window_;
  }
  void Show() {
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
  }

  MainWindow& window() { return *window_; }
  Document& document() { return session_->document(); }

  // A sample data file of the example workspace copied under `name`.
  std::string CopySample(const std::string& name) {
    std::filesystem::copy_file(workspace_.path() / "24-0117-12.siv", workspace_.path() / name,
                               std::filesystem::copy_options::overwrite_existing);
    return workspace_.File(name);
  }

  ScopedLocale locale_;
  TempWorkspace workspace_;
  FakeDialogs dialogs_;
  ReportCalls report_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace qx::ui::testing

// Shared pieces of the Report page tests: dialogs that answer in place of a
// user and record what they were told, and a session on a copy of the
// example workspace with its sieve test open.
#pragma once

#include <QFont>
#include <QPrinter>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/base/locale.h"
#include "session/session.h"
#include "ui/dialogs.h"
#include "ui/report/report_controller.h"
#include "ui/report/report_dialogs.h"
#include "ui/report/report_page.h"

namespace qx::ui::testing {

class RecordingDialogs final : public Dialogs {
 public:
  std::optional<FileChoice> ChooseOpenFile(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<FileChoice> ChooseSaveFile(const FileDialogRequest&) override {
    return std::nullopt;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  SaveChangesAnswer AskSaveChanges(const std::string&) override {
    return SaveChangesAnswer::kCancel;
  }
  bool AskYesNo(const std::string&) override { return false; }
  std::optional<Date> PickDate(const Date&) override { return std::nullopt; }
  std::optional<std::string> EditCompanyText(const std::string&) override { return std::nullopt; }

  std::vector<std::string> messages;
  std::vector<std::string> errors;
};

// Answers the font and printer dialogs; a printer dialog's answer may set
// the printer up first.
class FakeReportDialogs final : public ReportDialogs {
 public:
  std::optional<QFont> ChooseFont(const QFont& initial) override {
    ++font_dialogs;
    last_initial_font = initial;
    return font_answer;
  }
  bool SetUpPrinter(QPrinter& printer) override {
    ++set_up_dialogs;
    if (set_up_printer) set_up_printer(printer);
    return set_up_answer;
  }
  bool ChoosePrinter(QPrinter& printer) override {
    ++print_dialogs;
    if (set_up_printer) set_up_printer(printer);
    return print_answer;
  }

  std::optional<QFont> font_answer;
  QFont last_initial_font;
  bool set_up_answer = true;
  bool print_answer = true;
  std::function<void(QPrinter&)> set_up_printer;
  int font_dialogs = 0;
  int set_up_dialogs = 0;
  int print_dialogs = 0;
};

// The example workspace lies two folders above this file's folder.
inline std::filesystem::path ExampleWorkspace() {
  return (std::filesystem::path(__FILE__).parent_path() / "../../examples/workspace")
      .lexically_normal();
}

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("qx_ui_report_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A copy of the example workspace (Save Fonts writes into it) with the sieve
// test 24-0117-12.siv open, and the Report page shown as its own window.
class ReportPageTest : public ::testing::Test {
 protected:
  ReportPageTest() {
    std::filesystem::copy(ExampleWorkspace(), workspace_.path(),
                          std::filesystem::copy_options::recursive);
    session_ = std::make_unique<Session>(workspace_.path().string() + "/");
    const OpenOutcome opened = session_->document().Open(workspace_ / "24-0117-12.siv");
    EXPECT_EQ(opened.result, OpenOutcome::Result::kOpened);
    controller_ = std::make_unique<ReportController>(*session_, dialogs_, &report_dialogs_);
    page()->resize(1000, 700);
    page()->move(10, 20);
    page()->show();
  }

  ReportPage* page() const { return controller_->page(); }
  ReportToolBar* tool_bar() const { return page()->tool_bar(); }
  ReportPreview* preview() const { return page()->preview(); }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  TempFolder workspace_;
  TempFolder output_;
  RecordingDialogs dialogs_;
  FakeReportDialogs report_dialogs_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ReportController> controller_;
};

// What a shell command writes to its standard output; "" when it fails.
std::string CommandOutput(const std::string& command);

inline std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

}  // namespace qx::ui::testing

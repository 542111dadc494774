// Shared pieces of the Report page tests: font and printer dialogs that
// answer in place of a user, and a session on a copy of the example
// workspace with its sieve test open.
#pragma once

#include <QFont>
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "core/base/locale.h"
#include "session/session.h"
#include "support/fake_dialogs.h"
#include "support/temp_folder.h"
#include "support/workspace_copy.h"
#include "ui/report/report_controller.h"
#include "ui/report/report_dialogs.h"
#include "ui/report/report_page.h"

namespace qx::testing {

// Answers the font and printer dialogs; a printer dialog's answer may set
// the printer up first.
class FakeReportDialogs final : public ui::ReportDialogs {
 public:
  std::optional<ui::FontChoice> ChooseFont(const ui::FontChoice& initial) override {
    ++font_dialogs;
    last_initial = initial;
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

  std::optional<ui::FontChoice> font_answer;
  ui::FontChoice last_initial;
  bool set_up_answer = true;
  bool print_answer = true;
  std::function<void(QPrinter&)> set_up_printer;
  int font_dialogs = 0;
  int set_up_dialogs = 0;
  int print_dialogs = 0;
};

// A copy of the example workspace (Save Fonts writes into it) with the sieve
// test 24-0117-12.siv open, and the Report page shown as its own window.
class ReportPageTest : public ::testing::Test {
 protected:
  ReportPageTest() {
    session_ = std::make_unique<Session>(workspace_.folder());
    const OpenOutcome opened = session_->document().Open(workspace_.File("24-0117-12.siv"));
    EXPECT_EQ(opened.result, OpenOutcome::Result::kOpened);
    controller_ = std::make_unique<ui::ReportController>(*session_, dialogs_, &report_dialogs_);
    // Letter whatever the printers of the machine that runs the tests.
    controller_->printer().printer().setPageSize(QPageSize(QPageSize::Letter));
    page()->resize(1000, 700);
    page()->move(10, 20);
    page()->show();
  }

  ui::ReportPage* page() const { return controller_->page(); }
  ui::ReportToolBar* tool_bar() const { return page()->tool_bar(); }
  ui::ReportPreview* preview() const { return page()->preview(); }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  WorkspaceCopy workspace_;
  TempFolder output_;
  FakeDialogs dialogs_;
  FakeReportDialogs report_dialogs_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ui::ReportController> controller_;
};

}  // namespace qx::testing

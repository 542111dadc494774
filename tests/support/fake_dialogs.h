// Dialogs answered by the test in place of a user. Every answer is queued by
// the test beforehand; a question or dialog with no answer queued fails the
// test, so a window that asks more than the test expects is caught.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/date.h"
#include "ui/dialogs.h"

namespace qx::testing {

class FakeDialogs : public ui::Dialogs {
 public:
  std::vector<ui::FileDialogRequest> open_requests;
  std::vector<ui::FileDialogRequest> save_requests;
  std::deque<std::optional<ui::FileChoice>> open_answers;  // nullopt: Cancel
  std::deque<std::optional<ui::FileChoice>> save_answers;

  std::vector<std::string> messages;
  std::vector<std::string> errors;
  std::vector<std::string> save_changes_questions;
  std::deque<ui::SaveChangesAnswer> save_changes_answers;
  std::vector<std::string> yes_no_questions;
  std::deque<bool> yes_no_answers;

  std::vector<Date> date_picker_starts;
  std::deque<std::optional<Date>> picked_dates;
  std::vector<std::string> company_editor_texts;
  std::deque<std::optional<std::string>> company_answers;

  std::optional<ui::FileChoice> ChooseOpenFile(const ui::FileDialogRequest& request) override {
    open_requests.push_back(request);
    return Next(open_answers, "open dialog");
  }
  std::optional<ui::FileChoice> ChooseSaveFile(const ui::FileDialogRequest& request) override {
    save_requests.push_back(request);
    return Next(save_answers, "save dialog");
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  // Runs while an error is showing, to see the window as the user sees it then.
  std::function<void()> while_error_shows;

  void ShowError(const std::string& text) override {
    errors.push_back(text);
    if (while_error_shows) while_error_shows();
  }
  // An unexpected question is answered with Cancel.
  ui::SaveChangesAnswer AskSaveChanges(const std::string& text) override {
    save_changes_questions.push_back(text);
    return NextAnswer(save_changes_answers, text).value_or(ui::SaveChangesAnswer::kCancel);
  }
  // An unexpected question is answered with No.
  bool AskYesNo(const std::string& text) override {
    yes_no_questions.push_back(text);
    return NextAnswer(yes_no_answers, text).value_or(false);
  }
  std::optional<Date> PickDate(const Date& initial) override {
    date_picker_starts.push_back(initial);
    return Next(picked_dates, "date picker");
  }
  std::optional<std::string> EditCompanyText(const std::string& company_text) override {
    company_editor_texts.push_back(company_text);
    return Next(company_answers, "company editor");
  }

  static ui::FileChoice Choose(const std::string& path, int filter = 0) {
    return ui::FileChoice{path, filter};
  }

 private:
  // A dialog's queued answer; Cancel (nullopt) when none was queued.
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

  // A question's queued answer; nullopt when none was queued.
  template <typename T>
  static std::optional<T> NextAnswer(std::deque<T>& answers, const std::string& question) {
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << question;
      return std::nullopt;
    }
    T answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace qx::testing

// Answers the main window's dialogs in place of a user and keeps every
// message shown, for the Sieve page tests.
#pragma once

#include <string>
#include <vector>

#include "ui/dialogs.h"

namespace qx::testing {

class FakeDialogs : public ui::Dialogs {
 public:
  std::optional<ui::FileChoice> ChooseOpenFile(const ui::FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<ui::FileChoice> ChooseSaveFile(const ui::FileDialogRequest&) override {
    return std::nullopt;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  ui::SaveChangesAnswer AskSaveChanges(const std::string&) override {
    return ui::SaveChangesAnswer::kDiscard;
  }
  bool AskYesNo(const std::string&) override { return false; }
  std::optional<Date> PickDate(const Date&) override { return std::nullopt; }
  std::optional<std::string> EditCompanyText(const std::string&) override { return std::nullopt; }

  std::vector<std::string> messages;
  std::vector<std::string> errors;
};

}  // namespace qx::testing

// Dialogs for a run with nobody to answer (the "PRINT" command line):
// messages go to standard error, every question gets the answer that
// changes nothing, and no dialog is shown.
#pragma once

#include <ostream>

#include "ui/dialogs.h"

namespace qx::ui {

class ConsoleDialogs final : public Dialogs {
 public:
  explicit ConsoleDialogs(std::ostream& out) : out_(out) {}

  std::optional<FileChoice> ChooseOpenFile(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<FileChoice> ChooseSaveFile(const FileDialogRequest&) override {
    return std::nullopt;
  }
  void ShowMessage(const std::string& text) override { out_ << "quarnix: " << text << '\n'; }
  void ShowError(const std::string& text) override { out_ << "quarnix: " << text << '\n'; }
  SaveChangesAnswer AskSaveChanges(const std::string&) override {
    return SaveChangesAnswer::kCancel;
  }
  bool AskYesNo(const std::string&) override { return false; }
  std::optional<Date> PickDate(const Date&) override { return std::nullopt; }
  std::optional<std::string> EditCompanyText(const std::string&) override { return std::nullopt; }

 private:
  std::ostream& out_;
};

}  // namespace qx::ui

// The dialogs a user answers: Qt's file dialogs and message boxes, the date
// picker and the company editor.
#pragma once

#include "ui/dialogs.h"

class QWidget;

namespace qx::ui {

class QtDialogs final : public Dialogs {
 public:
  // `parent` centres the dialogs over the main window; it may be set later.
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }

  std::optional<FileChoice> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<FileChoice> ChooseSaveFile(const FileDialogRequest& request) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  SaveChangesAnswer AskSaveChanges(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  std::optional<Date> PickDate(const Date& initial) override;
  std::optional<std::string> EditCompanyText(const std::string& company_text) override;

 private:
  QWidget* parent_;
};

}  // namespace qx::ui

// Every question and message of the main window goes through this
// interface, so that the program can run without anybody to answer (the
// "PRINT" command line) and widget tests can answer in place of a user.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/date.h"

namespace qx::ui {

struct FileDialogRequest {
  std::string title;
  std::string folder;                // where the dialog starts
  std::string file_name;             // proposed name (save dialog)
  std::vector<std::string> filters;  // Qt form: "Sieve Files (*.siv)"
  int selected_filter = 0;           // 0-based
  std::string default_suffix;        // without the dot; "" for none
};

struct FileChoice {
  std::string path;
  int selected_filter = 0;  // the entry the user left selected
};

enum class SaveChangesAnswer { kSave, kDiscard, kCancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual std::optional<FileChoice> ChooseOpenFile(const FileDialogRequest& request) = 0;
  // The dialog itself asks before a chosen name replaces an existing file.
  virtual std::optional<FileChoice> ChooseSaveFile(const FileDialogRequest& request) = 0;

  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
  // "Save changes to ...?" with Save, Discard and Cancel.
  virtual SaveChangesAnswer AskSaveChanges(const std::string& text) = 0;
  // A yes/no question; the default answer is no.
  virtual bool AskYesNo(const std::string& text) = 0;

  // The "Select a date" picker, set to `initial`; nullopt on Cancel.
  virtual std::optional<Date> PickDate(const Date& initial) = 0;
  // The "Company Info" editor filled with `company_text`; the accepted
  // company text, or nullopt on Cancel.
  virtual std::optional<std::string> EditCompanyText(const std::string& company_text) = 0;
};

}  // namespace qx::ui

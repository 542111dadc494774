// The lookup table editor: one calibration table of the workspace's configs
// folder in a two-column grid ("Input", "Return"), with "Insert Row",
// "Delete Row", "Clear All", "Import" (import.txt of the current folder),
// "OK" and "Cancel". The rows and what OK stores are the editor model's; the
// window shows them and writes the file through the safe save.
#pragma once

#include <QDialog>
#include <filesystem>
#include <string>
#include <string_view>

#include "tables/table_editor.h"

class QLabel;
class QPushButton;

namespace qx {
class Session;
}

namespace qx::ui {

class Dialogs;
class GridEditor;

class LookupTableWindow : public QDialog {
  Q_OBJECT

 public:
  LookupTableWindow(Dialogs& dialogs, QWidget* parent = nullptr);

  // Opens the editor on `file_name` of `configs_folder`; the grid reloads
  // from the file at each opening. True when the user closed it with OK
  // (the file was written).
  bool Edit(const std::filesystem::path& configs_folder, std::string_view file_name,
            std::string_view title);
  // Edit on the session's workspace; after OK the session's kept copy of the
  // table is read again.
  bool Edit(Session& session, std::string_view file_name, std::string_view title);
  // Loads the grid without showing the window (Edit does this first).
  void Load(const std::filesystem::path& configs_folder, std::string_view file_name,
            std::string_view title);

  tables::LookupTableEditor& editor() { return editor_; }
  GridEditor* grid_editor() const { return grid_editor_; }
  QLabel* title_label() const { return title_label_; }
  QPushButton* clear_all_button() const { return clear_all_button_; }
  QPushButton* import_button() const { return import_button_; }
  QPushButton* ok_button() const { return ok_button_; }
  QPushButton* cancel_button() const { return cancel_button_; }

 public slots:
  void ClearAllClick();
  void ImportClick();
  // Saves and closes; a row that cannot be stored keeps the window open on
  // it, and nothing is written.
  void OkClick();

 private:
  Dialogs& dialogs_;
  tables::LookupTableEditor editor_;
  std::filesystem::path path_;
  GridEditor* grid_editor_ = nullptr;
  QLabel* title_label_ = nullptr;
  QPushButton* clear_all_button_ = nullptr;
  QPushButton* import_button_ = nullptr;
  QPushButton* ok_button_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
};

}  // namespace qx::ui

// The "Quarnix Search" window: the data files of a folder for the ticked
// kinds with their header fields, to find, sort, open or delete an earlier
// test. The list is rebuilt off the window's thread, with progress; a new
// rebuild, or Close, cancels the one still running.
#pragma once

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "search/list_font_steps.h"
#include "search/search_criteria.h"
#include "search/search_index.h"
#include "search/search_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;
class QToolButton;

namespace qx::ui {

class Dialogs;
class SearchListModel;

struct SearchWindowHooks {
  // Opens a file in the main window without the open dialog.
  std::function<bool(const std::string& path)> open_file;
  // The main window's current document file ("" for none).
  std::function<std::string()> current_file;
  // The folder picker; nullopt on Cancel. Unset: the desktop's dialog.
  std::function<std::optional<std::string>(const std::string& start)> choose_folder;
};

class SearchWindow : public QWidget {
  Q_OBJECT

 public:
  // `settings_file` is the local settings file; `default_folder` the folder
  // listed when the settings name none.
  SearchWindow(Dialogs& dialogs, SearchWindowHooks hooks, std::string settings_file,
               std::string default_folder, QWidget* parent = nullptr);
  ~SearchWindow() override;

  // Starts a rebuild of the list (cancelling a running one). Refused with a
  // message when the criteria are not valid.
  void Rebuild();
  // Waits until the running rebuild has delivered its rows (tests).
  bool WaitForRebuild(int timeout_ms = 10000);
  bool busy() const { return busy_; }

  void OpenRow(int row);
  void DeleteRow(int row);
  void FontLarger();
  void FontSmaller();
  void ToggleColumn(int column);
  void SortByColumn(int column);
  void SetKindTicked(int kind, bool ticked);

  QLineEdit* look_in() const { return look_in_; }
  QLineEdit* job_number() const { return job_number_; }
  QLineEdit* file_date() const { return file_date_; }
  QListWidget* kinds() const { return kinds_; }
  QCheckBox* file_types() const { return file_types_; }
  QTableView* list() const { return list_; }
  SearchListModel* model() const { return model_; }
  QPushButton* close_button() const { return close_; }
  QMenu* column_menu() const { return column_menu_; }
  QProgressBar* progress() const { return progress_; }
  const search::SearchWindowSettings& settings() const { return settings_; }
  int font_size() const { return font_size_; }

 signals:
  // A rebuild delivered its rows (or found nothing to do).
  void RebuildFinished();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplySettings();
  void StoreSettings();
  void CancelRebuild();
  void FinishRebuild(int generation, search::RebuildResult result, const std::string& folder);
  void ShowProgress(int generation, int done, int total);
  void KindItemChanged(QListWidgetItem* item);
  void FileTypesClicked(bool checked);
  void BrowseClicked();
  void PickDateClicked();
  void LookInEdited();
  std::optional<search::SearchCriteria> Criteria();
  int CurrentRow() const;
  search::ListMetrics CurrentMetrics() const;
  void ApplyMetrics(const search::ListMetrics& metrics);

  Dialogs& dialogs_;
  SearchWindowHooks hooks_;
  std::string settings_file_;
  search::SearchWindowSettings settings_;

  QLineEdit* look_in_ = nullptr;
  QPushButton* browse_ = nullptr;
  QCheckBox* file_types_ = nullptr;
  QListWidget* kinds_ = nullptr;
  QLineEdit* job_number_ = nullptr;
  QLineEdit* file_date_ = nullptr;
  QPushButton* pick_date_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* close_ = nullptr;
  QCheckBox* stay_on_top_ = nullptr;
  QToolButton* smaller_ = nullptr;
  QToolButton* larger_ = nullptr;
  QTableView* list_ = nullptr;
  SearchListModel* model_ = nullptr;
  QMenu* column_menu_ = nullptr;
  QProgressBar* progress_ = nullptr;

  // The folder the rows were listed from: open and delete use it, whatever
  // the box holds now.
  std::string listed_folder_;
  std::string look_in_at_focus_;
  int font_size_ = 8;
  bool busy_ = false;
  bool updating_kinds_ = false;
  int generation_ = 0;
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::vector<QPointer<QThread>> threads_;
};

}  // namespace qx::ui

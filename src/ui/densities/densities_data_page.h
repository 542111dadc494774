// The "Densities" data page: the density grid with its configurable
// columns, the toolbar (insert and delete row, renumber, repeat, font size,
// toolbar position, help), the correction method, the precisions and the
// report options. Every calculation and rule is the Densities kind's own,
// run through its page object.
#pragma once

#include <QModelIndex>

#include <string>
#include <vector>

#include "core/workspace/settings.h"
#include "kinds/densities/densities_page.h"
#include "session/session.h"
#include "ui/data_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace qx::ui {

class Dialogs;
class DensityLayoutWindow;
class GridEditor;

class DensitiesDataPage : public DataPage {
  Q_OBJECT

 public:
  DensitiesDataPage(densities::DensitiesPage& page, Session& session, Dialogs& dialogs,
                    QWidget* parent = nullptr);

  densities::DensitiesPage& densities_page() { return page_; }
  GridEditor* grid_editor() const { return editor_; }
  QComboBox* method_box() const { return method_box_; }
  QSpinBox* precision_box(int which) const { return precision_boxes_[which]; }
  QLineEdit* first_row_edit() const { return first_row_edit_; }
  QLineEdit* last_row_edit() const { return last_row_edit_; }
  QCheckBox* row_numbers_box() const { return row_numbers_box_; }
  QCheckBox* double_space_box() const { return double_space_box_; }
  QPushButton* renumber_button() const { return renumber_button_; }
  QPushButton* larger_button() const { return larger_button_; }
  QPushButton* smaller_button() const { return smaller_button_; }
  QCheckBox* top_box() const { return top_box_; }
  DensityLayoutWindow* layout_window() const { return layout_window_; }
  int font_size() const { return font_size_; }
  int row_height() const { return row_height_; }
  // The context menu of the grid: one checkable item per column.
  QMenu* columns_menu() const { return columns_menu_; }

  void Refresh() override;
  void CloseWindows() override;
  // The print layout window (the Report page's "Layout" button).
  void OpenReportOptions() override;
  void ApplyLocalSettings(const LocalSettings& settings) override;
  void StoreLocalSettings(LocalSettings& settings) const override;

  // The grid's font-size steps (">" and "<").
  void StepFontSize(bool larger);
  // Shows or hides a column from the context menu.
  void ToggleColumn(int col);

 private:
  QWidget* BuildToolbar();
  QWidget* BuildOptions();
  void ShowGrid();
  void ShowColumns();
  void Edited();
  // The cursor left a cell: the date rules and the row's recalculation.
  void CellLeft(const QModelIndex& now, const QModelIndex& before);
  // Roles of density.cfg that could not be used, told once per reading.
  void ShowConfigProblems();
  const Grid& grid() const { return page_.data().grid; }
  void AppendRow();
  void Renumber();
  void ShowRepeatMenu();
  void SortBy(int col);
  void ShowHelp();
  void ApplyFont();

  Session& session_;
  Dialogs& dialogs_;
  densities::DensitiesPage& page_;
  GridEditor* editor_ = nullptr;
  QWidget* toolbar_ = nullptr;
  QVBoxLayout* layout_ = nullptr;
  QComboBox* method_box_ = nullptr;
  QSpinBox* precision_boxes_[3] = {};
  QLineEdit* first_row_edit_ = nullptr;
  QLineEdit* last_row_edit_ = nullptr;
  QCheckBox* row_numbers_box_ = nullptr;
  QCheckBox* double_space_box_ = nullptr;
  QPushButton* renumber_button_ = nullptr;
  QPushButton* repeat_button_ = nullptr;
  QPushButton* larger_button_ = nullptr;
  QPushButton* smaller_button_ = nullptr;
  QCheckBox* top_box_ = nullptr;
  QMenu* columns_menu_ = nullptr;
  DensityLayoutWindow* layout_window_ = nullptr;
  int font_size_ = 8;
  int row_height_ = 16;
  int sorted_column_ = -1;
  bool sorted_descending_ = false;
  bool refreshing_ = false;
  bool leaving_ = false;
  std::vector<std::string> shown_problems_;
};

}  // namespace qx::ui

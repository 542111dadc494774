// The sieve report options window: what the gradation chart and its table
// show, the size ranges, the axis labels, the precisions and the fineness
// modulus sieves of one section of "Quarnix.ini". One window serves every
// page with a gradation (Sieve, Hydrometer, Asphalt), each opening it for
// its own section. It is not modal: an apply stores the section at once and
// the page that uses it recomputes.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "core/base/grid.h"
#include "kinds/sieve/sieve_options.h"
#include "session/session.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace qx::ui {

class Dialogs;
class GridTableModel;
class RangesTableModel;

class SieveOptionsWindow : public QDialog {
  Q_OBJECT

 public:
  SieveOptionsWindow(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
  // The views go first: their models read the grids below, which are
  // members and would otherwise be gone before the base class deletes them.
  ~SieveOptionsWindow() override;

  // Shows the window for `section` of "Quarnix.ini" under `caption`, every
  // control set to the stored options (the window's proposal where nothing
  // is stored). `after_apply` runs after each apply: the page that uses the
  // section reloads its options and recomputes its grid.
  void Open(const std::string& section, const QString& caption, std::function<void()> after_apply);

  const std::string& section() const { return section_; }
  // The options as the controls show them now.
  sieve::SieveOptionsForm FormFromControls() const;
  sieve::SieveReportOptions OptionsFromControls() const;

  QCheckBox* check_box(int number) const { return check_boxes_.at(number - 1); }  // 1-9
  QTableView* ranges_view() const { return ranges_view_; }
  GridTableModel* ranges_model() const;
  const Grid& ranges_grid() const { return ranges_grid_; }
  QLineEdit* x_label_edit() const { return x_label_edit_; }
  QLineEdit* y_label_edit() const { return y_label_edit_; }
  QSpinBox* precision_spin(int number) const { return precision_spins_.at(number - 1); }  // 1-3
  QTableView* fm_view() const { return fm_view_; }
  GridTableModel* fm_model() const { return fm_model_; }
  const Grid& fm_grid() const { return fm_grid_; }
  QPushButton* insert_row_button() const { return insert_row_button_; }
  QPushButton* delete_row_button() const { return delete_row_button_; }
  QPushButton* apply_button() const { return apply_button_; }
  QPushButton* ok_button() const { return ok_button_; }
  QPushButton* cancel_button() const { return cancel_button_; }

 public slots:
  // Stores the section, reloads and recomputes through `after_apply`, and
  // disables "Cancel". False (with the error shown) when "Quarnix.ini"
  // could not be read or written.
  bool Apply(bool from_ok = false);
  void ApplyClick() { Apply(false); }
  void OkClick();
  void CancelClick();
  void InsertFmRowClick();
  void DeleteFmRowClick();

 signals:
  // An apply other than "Ok": the data view, and the report when it is
  // showing, should be drawn again.
  void refreshViewsRequested();

 protected:
  void reject() override;

 private:
  QWidget* BuildSwitches();
  QWidget* BuildRangesAndLabels();
  QWidget* BuildFmList();
  void LoadControls();
  void ShowFmGrid(int current_row);

  Session& session_;
  Dialogs& dialogs_;
  std::string section_;
  std::function<void()> after_apply_;
  std::array<QCheckBox*, 9> check_boxes_{};
  Grid ranges_grid_;
  RangesTableModel* ranges_model_ = nullptr;
  QTableView* ranges_view_ = nullptr;
  QLineEdit* x_label_edit_ = nullptr;
  QLineEdit* y_label_edit_ = nullptr;
  std::array<QSpinBox*, 3> precision_spins_{};
  Grid fm_grid_;
  GridTableModel* fm_model_ = nullptr;
  QTableView* fm_view_ = nullptr;
  QPushButton* insert_row_button_ = nullptr;
  QPushButton* delete_row_button_ = nullptr;
  QPushButton* apply_button_ = nullptr;
  QPushButton* ok_button_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
};

}  // namespace qx::ui

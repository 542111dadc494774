// The "Sieve" data page: the sieve grid with its row buttons, the mass check
// ("Check Data"), the fineness modulus and the characteristic diameters, and
// the "+" button that opens the sieve report options. The page shows and
// edits the document's Sieve data in place; every calculation is the Sieve
// kind's own, run through its page object.
#pragma once

#include <QWidget>

#include <array>

#include "kinds/sieve/sieve_page.h"
#include "session/session.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace qx::ui {

class Dialogs;
class GridTableModel;
class SieveGridView;
class SieveOptionsWindow;

class SieveDataPage : public QWidget {
  Q_OBJECT

 public:
  // `page` is the document's Sieve page, shown and edited in place.
  SieveDataPage(sieve::SievePage& page, Session& session, Dialogs& dialogs,
                QWidget* parent = nullptr);

  sieve::SievePage& sieve_page() { return page_; }

  SieveGridView* grid_view() const { return grid_view_; }
  GridTableModel* grid_model() const { return grid_model_; }
  QLineEdit* dirty_dry_edit() const { return dirty_dry_edit_; }
  QLineEdit* clean_dry_edit() const { return clean_dry_edit_; }
  QLineEdit* fm_edit() const { return fm_edit_; }
  // D10, D30, D60, Cu, Cc in that order.
  QLineEdit* diameter_edit(int index) const { return diameter_edits_.at(index); }
  QPushButton* insert_row_button() const { return insert_row_button_; }
  QPushButton* delete_row_button() const { return delete_row_button_; }
  QPushButton* check_button() const { return check_button_; }
  QPushButton* calculate_button() const { return calculate_button_; }
  QPushButton* compute_button() const { return compute_button_; }
  QToolButton* configure_button() const { return configure_button_; }
  // The options window once the "+" button has opened it, else nullptr.
  SieveOptionsWindow* options_window() const { return options_window_; }

 public slots:
  // Shows the document's Sieve data again (after Open, New, a kind change).
  void Refresh();
  void InsertRowClick();
  void DeleteRowClick();
  // "Check": the mass check's message, and the silt row when it was added.
  void CheckClick();
  // "Calculate" of the "Fineness Modulus" group.
  void CalculateFmClick();
  // "Compute": D10, D30, D60, Cu and Cc.
  void ComputeClick();
  // "+": the sieve report options window.
  void ConfigureClick();
  // Closes the options window if it is open (New closes it).
  void CloseOptionsWindow();

 signals:
  // The user changed the test on this page.
  void edited();
  // The options were applied: the data view, and the report when it is
  // showing, should be drawn again.
  void refreshViewsRequested();

 private:
  QWidget* BuildGridPanel();
  QWidget* BuildSidePanel();
  // Points the view at a fresh model when the calculate mode decides other
  // grey columns than the current model's.
  void BindGridModel();
  // The grid changed outside the view: recompute and show it again.
  void GridChanged(int current_row, int current_col);
  void ShowGrid();
  void ShowDiameters();
  void MarkModified();
  int CurrentGridRow() const;

  Session& session_;
  Dialogs& dialogs_;
  sieve::SievePage& page_;
  SieveGridView* grid_view_ = nullptr;
  GridTableModel* grid_model_ = nullptr;
  bool model_calculates_ = true;  // the calculate mode the model was made for
  QLineEdit* dirty_dry_edit_ = nullptr;
  QLineEdit* clean_dry_edit_ = nullptr;
  QLineEdit* fm_edit_ = nullptr;
  std::array<QLineEdit*, 5> diameter_edits_{};
  QPushButton* insert_row_button_ = nullptr;
  QPushButton* delete_row_button_ = nullptr;
  QPushButton* check_button_ = nullptr;
  QPushButton* calculate_button_ = nullptr;
  QPushButton* compute_button_ = nullptr;
  QToolButton* configure_button_ = nullptr;
  SieveOptionsWindow* options_window_ = nullptr;
};

}  // namespace qx::ui

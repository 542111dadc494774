// The "Sieve" data page: the sieve grid with its row buttons, the mass check
// ("Check Data"), the fineness modulus and the characteristic diameters, and
// the "+" button that opens the sieve report options. The page shows and
// edits the document's Sieve data in place; every calculation is the Sieve
// kind's own, run through its page object.
#pragma once

#include <array>

#include "kinds/sieve/sieve_page.h"
#include "session/session.h"
#include "ui/data_page.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace qx::ui {

class Dialogs;
class GridEditor;
class GridTableModel;
class GridView;
class SieveOptionsWindow;

class SieveDataPage : public DataPage {
  Q_OBJECT

 public:
  // `page` is the document's Sieve page, shown and edited in place.
  SieveDataPage(sieve::SievePage& page, Session& session, Dialogs& dialogs,
                QWidget* parent = nullptr);

  sieve::SievePage& sieve_page() { return page_; }

  GridEditor* grid_editor() const { return grid_editor_; }
  GridView* grid_view() const;
  GridTableModel* grid_model() const;
  QLineEdit* dirty_dry_edit() const { return dirty_dry_edit_; }
  QLineEdit* clean_dry_edit() const { return clean_dry_edit_; }
  QLineEdit* fm_edit() const { return fm_edit_; }
  // D10, D30, D60, Cu, Cc in that order.
  QLineEdit* diameter_edit(int index) const { return diameter_edits_.at(index); }
  QPushButton* insert_row_button() const;
  QPushButton* delete_row_button() const;
  QPushButton* check_button() const { return check_button_; }
  QPushButton* calculate_button() const { return calculate_button_; }
  QPushButton* compute_button() const { return compute_button_; }
  QToolButton* configure_button() const { return configure_button_; }
  // The options window once the "+" button has opened it, else nullptr.
  SieveOptionsWindow* options_window() const { return options_window_; }

 public slots:
  // Shows the document's Sieve data again (after Open, New, a kind change).
  void Refresh() override;
  // New closes the options window.
  void CloseWindows() override { CloseOptionsWindow(); }
  // The Report page's "Layout" button: the options window, as "+" opens it.
  void OpenReportOptions() override { ConfigureClick(); }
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

 private:
  QWidget* BuildGridPanel();
  QWidget* BuildSidePanel();
  // The grey column follows the calculate mode: with calculate on the %
  // Passing column is computed; with it off the user types the percentages
  // and the masses are not used.
  void ShowGridModes();
  void ShowDiameters();
  void MarkModified();

  Session& session_;
  Dialogs& dialogs_;
  sieve::SievePage& page_;
  GridEditor* grid_editor_ = nullptr;
  QLineEdit* dirty_dry_edit_ = nullptr;
  QLineEdit* clean_dry_edit_ = nullptr;
  QLineEdit* fm_edit_ = nullptr;
  std::array<QLineEdit*, 5> diameter_edits_{};
  QPushButton* check_button_ = nullptr;
  QPushButton* calculate_button_ = nullptr;
  QPushButton* compute_button_ = nullptr;
  QToolButton* configure_button_ = nullptr;
  SieveOptionsWindow* options_window_ = nullptr;
};

}  // namespace qx::ui

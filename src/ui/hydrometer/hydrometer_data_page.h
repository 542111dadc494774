// The "Hydrometer" data page: the readings grid with its hydrometer type and
// corrections, the sample values, the temperature correction table, the
// hygroscopic and specified sieves grids, and on the right the sieve part of
// the test and its limits. The page shows and edits the document's
// Hydrometer data in place; every calculation is the Hydrometer kind's own,
// run through its page object after each change.
#pragma once

#include "kinds/hydrometer/hydrometer_page.h"
#include "session/session.h"
#include "ui/data_page.h"
#include "ui/grid/grid_editor.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace qx::ui {

class Dialogs;
class SieveOptionsWindow;

class HydrometerDataPage : public DataPage {
  Q_OBJECT

 public:
  // `page` is the document's Hydrometer page, shown and edited in place.
  HydrometerDataPage(hydrometer::HydrometerPage& page, Session& session, Dialogs& dialogs,
                     QWidget* parent = nullptr);

  hydrometer::HydrometerPage& hydrometer_page() { return page_; }

  GridEditor* readings_editor() const { return readings_editor_; }
  GridEditor* temperature_editor() const { return temperature_editor_; }
  GridEditor* hygroscopic_editor() const { return hygroscopic_editor_; }
  GridEditor* specified_editor() const { return specified_editor_; }
  GridEditor* sieve_editor() const { return sieve_editor_; }
  GridEditor* specifications_editor() const { return specifications_editor_; }
  QLineEdit* mass_edit() const { return mass_edit_; }
  QLineEdit* gravity_edit() const { return gravity_edit_; }
  QLineEdit* passing10_edit() const { return passing10_edit_; }
  QLineEdit* meniscus_edit() const { return meniscus_edit_; }
  QLineEdit* dispersing_edit() const { return dispersing_edit_; }
  QLineEdit* slope_edit() const { return slope_edit_; }
  QLineEdit* intercept_edit() const { return intercept_edit_; }
  QRadioButton* type151_button() const { return type151_button_; }
  QRadioButton* type152_button() const { return type152_button_; }
  QCheckBox* composite_box() const { return composite_box_; }
  QCheckBox* temperature_box() const { return temperature_box_; }
  QCheckBox* hygroscopic_box() const { return hygroscopic_box_; }
  QCheckBox* specified_box() const { return specified_box_; }
  QCheckBox* calculate_box() const { return calculate_box_; }
  QCheckBox* cumulative_box() const { return cumulative_box_; }
  QCheckBox* hydrometer_box() const { return hydrometer_box_; }
  QToolButton* sieve_insert_button() const { return sieve_insert_button_; }
  QToolButton* sieve_delete_button() const { return sieve_delete_button_; }

 public slots:
  // Shows the document's Hydrometer data again (after Open, New, a kind change).
  void Refresh() override;
  void CloseWindows() override;
  // The Report page's "Layout" button: the options window, as "!" opens it.
  void OpenReportOptions() override { OptionsClick(); }
  // "!": the hydrometer reporting options.
  void OptionsClick();
  // "?": the calculation notes.
  void HelpClick();

 private:
  QWidget* BuildLeftPanel();
  QWidget* BuildRightPanel();
  QWidget* BuildSampleBoxes();
  QWidget* BuildCorrections();
  GridEditor* MakeEditor(Grid& grid, GridEditor::Options options, bool transposed,
                         std::function<void()> recompute);
  QLineEdit* MakeBox(std::string hydrometer::HydrometerData::*field,
                     void (HydrometerDataPage::*after)());
  QCheckBox* MakeSwitch(const char* text, bool hydrometer::HydrometerSwitches::*field,
                        void (HydrometerDataPage::*after)());
  QWidget* FixedRowButtons(GridEditor* editor, QToolButton** insert, QToolButton** remove);
  void TemperatureEdited();
  void ReadingsChanged();
  void WeightChanged();
  void SpecifiedChanged();
  void GridModesClicked();
  // The grids and boxes a switch turns off are disabled.
  void ShowSwitches();
  // Every grid shows the cells the calculations changed.
  void ShowCells();
  void MarkModified();

  Session& session_;
  Dialogs& dialogs_;
  hydrometer::HydrometerPage& page_;
  bool refreshing_ = false;
  GridEditor* readings_editor_ = nullptr;
  GridEditor* temperature_editor_ = nullptr;
  GridEditor* hygroscopic_editor_ = nullptr;
  GridEditor* specified_editor_ = nullptr;
  GridEditor* sieve_editor_ = nullptr;
  GridEditor* specifications_editor_ = nullptr;
  QLineEdit* mass_edit_ = nullptr;
  QLineEdit* gravity_edit_ = nullptr;
  QLineEdit* passing10_edit_ = nullptr;
  QLineEdit* meniscus_edit_ = nullptr;
  QLineEdit* dispersing_edit_ = nullptr;
  QLineEdit* slope_edit_ = nullptr;
  QLineEdit* intercept_edit_ = nullptr;
  QRadioButton* type151_button_ = nullptr;
  QRadioButton* type152_button_ = nullptr;
  QCheckBox* composite_box_ = nullptr;
  QCheckBox* temperature_box_ = nullptr;
  QCheckBox* hygroscopic_box_ = nullptr;
  QCheckBox* specified_box_ = nullptr;
  QCheckBox* calculate_box_ = nullptr;
  QCheckBox* cumulative_box_ = nullptr;
  QCheckBox* hydrometer_box_ = nullptr;
  QToolButton* sieve_insert_button_ = nullptr;
  QToolButton* sieve_delete_button_ = nullptr;
  QToolButton* specs_insert_button_ = nullptr;
  QToolButton* specs_delete_button_ = nullptr;
  SieveOptionsWindow* options_window_ = nullptr;
};

}  // namespace qx::ui

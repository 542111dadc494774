// The "Proctor" data page: the points grid (one compaction point per column,
// computed rows grey and skipped by the cursor), the details grid, the
// specific gravity, the unit switches, the precisions and the plotting
// range. The page shows and edits the document's Proctor data in place;
// every calculation and rule is the Proctor kind's own, run through its page
// object.
#pragma once

#include <array>

#include "kinds/proctor/proctor_page.h"
#include "session/session.h"
#include "ui/data_page.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace qx::ui {

class Dialogs;
class GridEditor;

class ProctorDataPage : public DataPage {
  Q_OBJECT

 public:
  // `page` is the document's Proctor page, shown and edited in place.
  ProctorDataPage(proctor::ProctorPage& page, Session& session, Dialogs& dialogs,
                  QWidget* parent = nullptr);

  proctor::ProctorPage& proctor_page() { return page_; }

  GridEditor* points_editor() const { return points_editor_; }
  GridEditor* details_editor() const { return details_editor_; }
  QLineEdit* specific_gravity_edit() const { return specific_gravity_edit_; }
  QCheckBox* input_metric_box() const { return input_metric_box_; }
  QCheckBox* output_metric_box() const { return output_metric_box_; }
  QCheckBox* oversize_box() const { return oversize_box_; }
  QSpinBox* mass_spin() const { return mass_spin_; }
  QSpinBox* moisture_spin() const { return moisture_spin_; }
  QSpinBox* volume_spin() const { return volume_spin_; }
  QSpinBox* density_spin() const { return density_spin_; }
  QRadioButton* automatic_button() const { return automatic_button_; }
  QRadioButton* manual_button() const { return manual_button_; }
  // "X 1", "X 2", "X Intervals", "Y 1", "Y 2", "Y Intervals".
  QLineEdit* range_edit(int i) const { return range_edits_[static_cast<std::size_t>(i)]; }

 public slots:
  // Shows the document's Proctor data and the workspace's precisions again.
  void Refresh() override;

 protected:
  // Back from the report: the automatic range it uses shows in the fields.
  void showEvent(QShowEvent* event) override;

 private:
  GridEditor* BuildPointsGrid();
  GridEditor* BuildDetailsGrid();
  QWidget* BuildSidePanel();
  QWidget* BuildPrecisionGroup(QWidget* parent);
  QWidget* BuildRangeGroup(QWidget* parent);
  // The switches or a precision changed: relabel and recalculate every
  // point. The unit switches are stored with the test; the precisions are
  // not.
  void PrecisionChanged(bool stored_with_test);
  // The cursor entered a cell of the points grid (the mould copy rule).
  void PointCellEntered(int grid_col, int grid_row);
  // In automatic mode the range the chart uses is written into the fields.
  void ShowRange();
  void Modified();

  Session& session_;
  proctor::ProctorPage& page_;
  GridEditor* points_editor_ = nullptr;
  GridEditor* details_editor_ = nullptr;
  QLineEdit* specific_gravity_edit_ = nullptr;
  QCheckBox* input_metric_box_ = nullptr;
  QCheckBox* output_metric_box_ = nullptr;
  QCheckBox* oversize_box_ = nullptr;
  QSpinBox* mass_spin_ = nullptr;
  QSpinBox* moisture_spin_ = nullptr;
  QSpinBox* volume_spin_ = nullptr;
  QSpinBox* density_spin_ = nullptr;
  QRadioButton* automatic_button_ = nullptr;
  QRadioButton* manual_button_ = nullptr;
  std::array<QLineEdit*, 6> range_edits_{};
  bool refreshing_ = false;
};

}  // namespace qx::ui

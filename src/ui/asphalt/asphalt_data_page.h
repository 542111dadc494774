// The "Asphalt" data page: the seven grids of the mix test, the extraction
// method, the MTD air voids and manual specimen switches, the Check Data box
// and the configuration buttons. Every calculation is the Asphalt kind's own
// recalculation chain, run through its page object after each change.
#pragma once

#include <set>
#include <string_view>

#include "kinds/asphalt/asphalt_page.h"
#include "session/session.h"
#include "ui/data_page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace qx::ui {

class Dialogs;
class GridEditor;
class SieveOptionsWindow;

class AsphaltDataPage : public DataPage {
  Q_OBJECT

 public:
  AsphaltDataPage(asphalt::AsphaltPage& page, Session& session, Dialogs& dialogs,
                  QWidget* parent = nullptr);

  enum class Which { kGradation, kSpecimens, kMix, kExtraction, kResults, kMoisture, kMaxDensity };

  asphalt::AsphaltPage& asphalt_page() { return page_; }
  GridEditor* editor(Which which) const { return editors_[static_cast<int>(which)]; }
  QRadioButton* method_button(asphalt::Method method) const {
    return method_buttons_[static_cast<int>(method)];
  }
  QCheckBox* mtd_box() const { return mtd_box_; }
  QCheckBox* manual_box() const { return manual_box_; }
  QLineEdit* dirty_dry_edit() const { return dirty_dry_edit_; }
  QLineEdit* clean_dry_edit() const { return clean_dry_edit_; }
  QLabel* surface_area_label() const { return surface_area_label_; }

 public slots:
  void Refresh() override;
  void CloseWindows() override;
  void OpenReportOptions() override;

 protected:
  // The keyboard moves between the grids and boxes as the page is laid out.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GridEditor* AddEditor(Which which, Grid& grid, bool title_row, std::set<int> computed_columns,
                        std::set<int> computed_rows, bool row_buttons);
  QWidget* BuildOptions();
  void Commit(Which which);
  void SetSpecimenShading();
  void ShowAll();
  void Edited();
  void EditTable(std::string_view file_name, std::string_view title);
  void CheckClick();
  bool MoveFrom(QObject* watched, int key);
  void Focus(Which which, int grid_row, int grid_col);
  // The formula hint of the cell under the pointer.
  bool ShowHint(QObject* watched, QEvent* event);

  Session& session_;
  Dialogs& dialogs_;
  asphalt::AsphaltPage& page_;
  GridEditor* editors_[7] = {};
  QRadioButton* method_buttons_[3] = {};
  QCheckBox* mtd_box_ = nullptr;
  QCheckBox* manual_box_ = nullptr;
  QLineEdit* dirty_dry_edit_ = nullptr;
  QLineEdit* clean_dry_edit_ = nullptr;
  QLabel* surface_area_label_ = nullptr;
  SieveOptionsWindow* options_window_ = nullptr;
  bool refreshing_ = false;
};

}  // namespace qx::ui

// The "Log" data page: the soil types, samples, moisture, vapours, well and
// comments grids, the layout of the log sheet with its column switches, the
// single fields, and the pattern pickers. Everything edited lives in the
// document's Log page; the layout rules and the pattern choice are the
// kind's own.
#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "kinds/log/log_page.h"
#include "session/session.h"
#include "ui/data_page.h"

class QTableView;
class QTableWidget;
class QTableWidgetItem;

namespace qx::ui {

class Dialogs;
class GridEditor;
class PatternPicker;

class LogDataPage : public DataPage {
  Q_OBJECT

 public:
  LogDataPage(borehole::LogPage& page, Session& session, Dialogs& dialogs,
              QWidget* parent = nullptr);

  borehole::LogPage& log_page() { return page_; }
  GridEditor* soils_editor() const { return soils_; }
  GridEditor* samples_editor() const { return samples_; }
  GridEditor* moisture_editor() const { return moisture_; }
  QTableWidget* layout_table() const { return layout_table_; }
  QLineEdit* field(const QString& name) const;
  QCheckBox* box(const QString& name) const;

  // How a picker is shown; a test answers it without a modal loop.
  std::function<int(PatternPicker&)> run_picker;

 public slots:
  void Refresh() override;
  // The column widths of the seven grids, in the local settings file.
  void ApplyLocalSettings(const LocalSettings& settings) override;
  void StoreLocalSettings(LocalSettings& settings) const override;
  // The ".." buttons: the picker on the soil or sample list, applied to the
  // current row on OK.
  void ChooseSoilPattern();
  void ChooseSampleSymbol();

 private:
  GridEditor* AddGrid(Grid& grid, std::set<int> fixed_columns, std::vector<int> hidden_columns);
  QWidget* BuildFields();
  QWidget* BuildLayoutTable();
  void ShowLayout();
  void LayoutItemChanged(QTableWidgetItem* item);
  void Changed();
  // The views of the grids in the order of the settings' grid sections.
  std::vector<QTableView*> SettingsViews() const;

  Session& session_;
  borehole::LogPage& page_;
  std::vector<GridEditor*> editors_;
  GridEditor* soils_ = nullptr;
  GridEditor* samples_ = nullptr;
  GridEditor* moisture_ = nullptr;
  QTableWidget* layout_table_ = nullptr;
  std::vector<std::pair<QLineEdit*, std::function<std::string&()>>> fields_;
  std::vector<std::pair<QCheckBox*, std::function<bool&()>>> boxes_;
  bool showing_ = false;
};

}  // namespace qx::ui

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

class QSplitter;
class QTableView;
class QTableWidget;
class QTableWidgetItem;

namespace qx::ui {

class Dialogs;
class GridEditor;
class PatternPicker;
class TypeListEditor;

class LogDataPage : public DataPage {
  Q_OBJECT

 public:
  LogDataPage(borehole::LogPage& page, Session& session, Dialogs& dialogs,
              QWidget* parent = nullptr);

  borehole::LogPage& log_page() { return page_; }
  GridEditor* soils_editor() const { return soils_; }
  GridEditor* samples_editor() const { return samples_; }
  GridEditor* moisture_editor() const { return moisture_; }
  GridEditor* comments_editor() const { return editors_.back(); }
  QTableWidget* layout_table() const { return layout_table_; }
  QLineEdit* field(const QString& name) const;
  // The page's main panel, whose width the local settings keep.
  QWidget* main_panel() const { return main_panel_; }
  QCheckBox* box(const QString& name) const;

  // How a picker and the list editor are shown; a test answers them
  // without a modal loop.
  std::function<int(PatternPicker&)> run_picker;
  std::function<int(TypeListEditor&)> run_editor;

 public slots:
  void Refresh() override;
  // The column widths of the seven grids, in the local settings file.
  void ApplyLocalSettings(const LocalSettings& settings) override;
  void StoreLocalSettings(LocalSettings& settings) const override;
  // The ".." buttons: the picker on the soil or sample list, applied to the
  // current row on OK.
  void ChooseSoilPattern();
  void ChooseSampleSymbol();
  // The picker's "&Edit": the list editor on the list's file; on OK with a
  // change the file is written and the pattern list built again from it.
  // True when the list changed.
  bool EditPatternList(PatternKind kind);
  // "&Insert Row" and "&Delete Row": on the grid that last had the focus;
  // on the layout grid they tick and untick the current row instead.
  void InsertRowClick();
  void DeleteRowClick();

 private:
  GridEditor* AddGrid(Grid& grid, std::set<int> fixed_columns, std::vector<int> hidden_columns);
  QWidget* BuildFields();
  QWidget* BuildLayoutTable();
  void ShowLayout();
  void LayoutItemChanged(QTableWidgetItem* item);
  void Changed();
  void ApplyPanelWidth();
  void SwitchCurrentLayoutRow(bool on);
  // After an untick: the next ticked row, wrapping to row 1.
  void SelectNextTickedRow(int r);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The picker on a list; the chosen entry on OK.
  std::optional<PatternEntry> Pick(const char* caption, PatternKind kind);
  // The views of the grids in the order of the settings' grid sections.
  std::vector<QTableView*> SettingsViews() const;

  Session& session_;
  Dialogs& dialogs_;
  borehole::LogPage& page_;
  std::vector<GridEditor*> editors_;
  GridEditor* soils_ = nullptr;
  GridEditor* samples_ = nullptr;
  GridEditor* moisture_ = nullptr;
  QTableWidget* layout_table_ = nullptr;
  std::vector<std::pair<QLineEdit*, std::function<std::string&()>>> fields_;
  std::vector<std::pair<QCheckBox*, std::function<bool&()>>> boxes_;
  bool showing_ = false;
  QWidget* main_panel_ = nullptr;
  QSplitter* splitter_ = nullptr;
  int panel_width_ = 0;  // the main panel's width as read or last dragged; 0 for as laid out
  bool panel_width_pending_ = false;
  QWidget* last_grid_ = nullptr;  // a GridEditor or the layout table
};

}  // namespace qx::ui

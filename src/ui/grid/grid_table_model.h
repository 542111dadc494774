// A Qt table model over a domain Grid: the view shows and edits the grid's
// own cells, so nothing is copied into the widget. Row 0 of the grid holds
// the column titles and becomes the view's horizontal header; with a label
// column, column 0 becomes the vertical header.
//
// A transposed grid has no title row: its rows are all data and the
// horizontal header shows the page's own column headers.
//
// Computed columns (and rows) are painted grey and cannot be entered. A cell of a
// numeric column (or row) whose text is not a number is painted light red with a tool
// tip: the calculations take it as empty. Which columns are numeric, and
// what reads as a number, the domain's column description decides.
#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/base/grid.h"
#include "core/base/grid_columns.h"

namespace qx::ui {

// A cell the page closes one by one, beyond its computed columns and rows:
// grey and not editable, showing its own text or a fixed text in place of it
// ("" hides the text). The cell keeps its own text; the shown text is never
// stored.
struct ClosedCell {
  std::optional<std::string> shown;  // nullopt: the cell's own text

  friend bool operator==(const ClosedCell&, const ClosedCell&) = default;
};
// By grid column and row.
using ClosedCells = std::map<std::pair<int, int>, ClosedCell>;

class GridTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Options {
    bool label_column = false;                  // column 0 holds row labels
    std::set<int> computed_columns;             // painted grey, not editable (grid columns)
    GridColumns columns;                        // which grid columns (or rows) hold numbers
    bool title_row = true;                      // row 0 holds the column titles
    std::set<int> computed_rows{};              // painted grey, not editable (grid rows)
    std::vector<std::string> column_headers{};  // instead of the title row (model columns)
    // Computed cells the kind wants noticed (a result of 0 that cannot be
    // right), painted red: grid column and row.
    std::function<bool(int col, int row)> marked_cell{};
    ClosedCells closed_cells{};  // grey, not editable, maybe showing another text
    // Where the cells' texts sit, the open editor's too, when the page says
    // so (a grid column of `column_alignments` has its own); otherwise the
    // view's delegate decides.
    std::optional<Qt::Alignment> alignment{};
    std::map<int, Qt::Alignment> column_alignments{};
  };

  // `grid` must outlive the model. `on_edit` runs after a cell was changed
  // through the view, with the grid's column and row (calculations, the
  // document's modified flag).
  GridTableModel(Grid* grid, Options options, std::function<void(int col, int row)> on_edit,
                 QObject* parent = nullptr);

  // The grid changed outside the view (a file was read, rows were added or
  // removed): the view shows it afresh and closes an open cell editor.
  void Refresh();
  // Only the texts of the cells changed (a calculation ran): the view keeps
  // its current cell and an open editor.
  void CellsChanged();

  // Row changes that keep the view's current cell and open editor where
  // they are, by the grid's own row rules (InsertGridRow, DeleteGridRow):
  // an empty row inserted before grid row `row` (returns where it went), and
  // grid row `row` removed (the last data row is emptied instead).
  int InsertGridRow(int row);
  void DeleteGridRow(int row);

  // Changes the grey, non-editable columns in place. The model stays the
  // same object, so views and their selection models never point at a model
  // that was replaced.
  void SetComputedColumns(std::set<int> columns);
  // The same for the grey rows (a page whose computed rows change with a mode).
  void SetComputedRows(std::set<int> rows);
  // The same for the cells closed one by one.
  void SetClosedCells(ClosedCells cells);

  // The cell's text is not a number although its column holds numbers (a
  // computed column is never marked).
  bool NotANumber(const QModelIndex& index) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Grid coordinates of a model index.
  int GridCol(const QModelIndex& index) const;
  int GridRow(const QModelIndex& index) const;
  // The model row of a grid row.
  int ModelRow(int grid_row) const { return grid_row - FirstRow(); }

  // The colours of computed cells and of cells that are not numbers.
  static QColor ComputedColor();
  static QColor NotANumberColor();
  static QColor MarkedColor();

 private:
  int FirstCol() const { return options_.label_column ? 1 : 0; }
  int FirstRow() const { return options_.title_row ? 1 : 0; }
  bool IsComputed(int grid_col, int grid_row) const {
    return options_.computed_columns.count(grid_col) != 0 ||
           options_.computed_rows.count(grid_row) != 0 ||
           options_.closed_cells.count({grid_col, grid_row}) != 0;
  }
  // The alignment the page gave the cells of a grid column, if any.
  std::optional<Qt::Alignment> AlignmentOf(int grid_col) const;
  // The text the view shows for a cell.
  QString ShownText(int grid_col, int grid_row) const;

  Grid* grid_;
  Options options_;
  std::function<void(int, int)> on_edit_;
};

}  // namespace qx::ui

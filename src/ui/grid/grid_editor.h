// One data grid of a page as the technician edits it: the view over the
// domain grid, the live cell editor, the Insert Row and Delete Row buttons,
// Down on the last row appending a row, the grey computed columns and the
// marked cells that are not numbers. After every change the user makes the
// page's recompute callback runs the domain's calculation and the grid is
// shown again; the page only says what to compute and which columns are
// computed.
#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/base/grid.h"
#include "core/base/grid_columns.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"

class QHBoxLayout;
class QPushButton;

namespace qx::ui {

class GridEditor : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    bool label_column = false;       // column 0 holds row labels
    GridColumns columns;             // which grid columns hold numbers (the kind's)
    std::set<int> computed_columns;  // grey, not editable (grid columns)
    int skipped_column = -1;         // the cursor jumps over it (model column)
    int skipped_span = 1;            // and over this many columns from it on
    GridView::ColumnFit column_fit;
    bool row_buttons = true;  // "&Insert Row" and "&Delete Row" under the grid
    bool append_rows = true;  // Down on the last row appends a row
    // A transposed grid of fixed rows: no title row, grey computed rows and
    // the page's own column headers (see GridTableModel::Options).
    bool title_row = true;
    std::set<int> computed_rows;
    std::vector<std::string> column_headers;
    std::function<bool(int col, int row)> marked_cell;  // painted red
    // Cells closed one by one, maybe showing another text (see ClosedCell).
    ClosedCells closed_cells;
    // The cursor never stops on a computed row (Up and Down jump over it).
    bool skip_computed_rows = false;
    // Where the cells' texts sit (see GridTableModel::Options).
    // Right-aligned unless the page says otherwise.
    std::optional<Qt::Alignment> alignment;
    std::map<int, Qt::Alignment> column_alignments;
  };

  // `grid` must outlive the editor. `recompute` runs after each change the
  // user makes to the grid: a key in a cell, a row inserted, deleted or
  // appended.
  GridEditor(Grid& grid, Options options, std::function<void()> recompute,
             QWidget* parent = nullptr);

  GridView* view() const { return view_; }
  GridTableModel* model() const { return model_; }
  QPushButton* insert_row_button() const { return insert_row_button_; }
  QPushButton* delete_row_button() const { return delete_row_button_; }
  // The row of buttons under the grid, for the page's own buttons.
  QHBoxLayout* button_row() const { return button_row_; }

  // The grid changed outside the editor (a file was read, a command added a
  // row): shows it afresh, the cursor staying in its row where it still can.
  void Refresh();
  // The grey columns and the column the cursor jumps over, changed in place.
  void SetComputedColumns(std::set<int> columns, int skipped_column = -1);

  // The grid row of the cursor; 1 when no cell is current.
  int CurrentGridRow() const;
  // The grid column of the cell the user changed last (-1 before any), for a
  // recompute that works on the edited column.
  int edited_column() const { return edited_column_; }

 public slots:
  // An empty row above the cursor's row.
  void InsertRowClick();
  // Removes the cursor's row; the last data row is emptied instead, as the
  // grid keeps one data row.
  void DeleteRowClick();

 signals:
  // The user changed the grid, and the recompute has run.
  void edited();

 private:
  void AppendRow();
  // After a change of rows: recompute, show, put the cursor back.
  void RowsChanged(int grid_row, int column);

  Grid& grid_;
  std::function<void()> recompute_;
  GridView* view_ = nullptr;
  GridTableModel* model_ = nullptr;
  QPushButton* insert_row_button_ = nullptr;
  QPushButton* delete_row_button_ = nullptr;
  QHBoxLayout* button_row_ = nullptr;
  int edited_column_ = -1;
};

}  // namespace qx::ui

/*
 * Builds a grid's view, its model and the optional row buttons, and runs every change through one
 * sequence: change the grid, run the page's recompute, tell the view the cells changed, then emit
 * edited. Cell edits reach this sequence through the model's edit callback, which also records the
 * edited column. Insert Row, Delete Row and the append on Down go through the model's row methods,
 * so the view keeps its cursor.
 */
#include "ui/grid/grid_editor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/grid/grid_table_model.h"
#include "ui/grid/live_cell_delegate.h"

namespace qx::ui {

GridEditor::GridEditor(Grid& grid, Options options, std::function<void()> recompute,
                       QWidget* parent)
    : QWidget(parent), grid_(grid), recompute_(std::move(recompute)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  view_ = new GridView(this);
  view_->setItemDelegate(new LiveCellDelegate(view_));
  view_->set_column_fit(options.column_fit);
  view_->set_skipped_column(options.skipped_column, options.skipped_span);
  if (options.append_rows) view_->set_append_row([this] { AppendRow(); });
  if (options.skip_computed_rows) {
    std::set<int> model_rows;
    // computed_rows holds grid rows, while the view skips model rows, so with a title row each row
    // is shifted up by one: grid row 3 becomes model row 2.
    for (int row : options.computed_rows)
      model_rows.insert(options.title_row ? row - 1 : row);
    view_->set_skipped_rows(std::move(model_rows));
  }
  model_ = new GridTableModel(
      &grid_,
      GridTableModel::Options{
          .label_column = options.label_column,
          .computed_columns = std::move(options.computed_columns),
          .columns = std::move(options.columns),
          .title_row = options.title_row,
          .computed_rows = std::move(options.computed_rows),
          .column_headers = std::move(options.column_headers),
          .marked_cell = std::move(options.marked_cell),
          .closed_cells = std::move(options.closed_cells),
          .alignment = options.alignment,
          .column_alignments = std::move(options.column_alignments),
      },
      [this](int col, int /*row*/) {
        edited_column_ = col;
        if (recompute_) recompute_();
        emit edited();
      },
      this);
  view_->setModel(model_);
  layout->addWidget(view_, 1);

  button_row_ = new QHBoxLayout;
  if (options.row_buttons) {
    insert_row_button_ = new QPushButton(QStringLiteral("&Insert Row"), this);
    delete_row_button_ = new QPushButton(QStringLiteral("&Delete Row"), this);
    button_row_->addWidget(insert_row_button_);
    button_row_->addWidget(delete_row_button_);
    connect(insert_row_button_, &QPushButton::clicked, this, &GridEditor::InsertRowClick);
    connect(delete_row_button_, &QPushButton::clicked, this, &GridEditor::DeleteRowClick);
  }
  button_row_->addStretch(1);
  layout->addLayout(button_row_);
}

void GridEditor::Refresh() {
  const QModelIndex current = view_->currentIndex();
  model_->Refresh();
  // When the grid has become shorter, the cursor goes to its last row. A cursor on model row 9 of
  // a grid that now has 5 model rows moves to row 4.
  if (current.isValid() && model_->rowCount() > 0) {
    const int row = std::min(current.row(), model_->rowCount() - 1);
    view_->setCurrentIndex(model_->index(row, current.column()));
  }
}

void GridEditor::SetComputedColumns(std::set<int> columns, int skipped_column) {
  model_->SetComputedColumns(std::move(columns));
  view_->set_skipped_column(skipped_column);
}

int GridEditor::CurrentGridRow() const {
  const QModelIndex current = view_->currentIndex();
  return current.isValid() ? model_->GridRow(current) : 1;
}

void GridEditor::AppendRow() {
  // Inserted, not reset: the view keeps its focus and its cursor.
  model_->InsertGridRow(grid_.RowCount());
  if (recompute_) recompute_();
  // CellsChanged after the recompute, rather than a reset, repaints the values the calculation
  // changed without closing an open editor.
  model_->CellsChanged();
  emit edited();
}

void GridEditor::RowsChanged(int grid_row, int column) {
  if (recompute_) recompute_();
  model_->CellsChanged();
  // The row is kept between grid row 1 and the last row, so after the last row is deleted the
  // cursor lands on the new last row.
  const int row = std::clamp(grid_row, 1, grid_.LastRow());
  view_->setCurrentIndex(model_->index(model_->ModelRow(row), column));
  emit edited();
}

void GridEditor::InsertRowClick() {
  const QModelIndex current = view_->currentIndex();
  // InsertGridRow returns where the grid's own rules put the row, which may not be the cursor's
  // row; the cursor follows the new row.
  const int row = model_->InsertGridRow(CurrentGridRow());
  RowsChanged(row, current.isValid() ? current.column() : 0);
}

void GridEditor::DeleteRowClick() {
  const QModelIndex current = view_->currentIndex();
  const int row = CurrentGridRow();
  model_->DeleteGridRow(row);
  RowsChanged(row, current.isValid() ? current.column() : 0);
}

}  // namespace qx::ui

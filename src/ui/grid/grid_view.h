// The table view of a page's data grid: titles centred and word-wrapped in a
// header row that grows to fit them, columns fitted to the grid's width by
// the page's rule, the cursor jumping over a column that cannot be entered,
// and Down on the last row asking for a new row, typing or not.
#pragma once

#include <QTableView>

#include <functional>
#include <set>

namespace qx::ui {

class GridView : public QTableView {
  Q_OBJECT

 public:
  // How a page fits its grid's columns to the grid's width: while the grid
  // is narrower than `below_width` (always when 0), every column gets
  // round(width / columns) - `margin` pixels, halves to even.
  struct ColumnFit {
    bool enabled = false;
    int below_width = 0;
    int margin = 0;
  };

  explicit GridView(QWidget* parent = nullptr);

  void set_column_fit(ColumnFit fit);
  // The column the cursor jumps over to its neighbour in the direction of
  // travel; -1 for none.
  // The cursor jumps over `span` columns from `column` on.
  void set_skipped_column(int column, int span = 1) {
    skipped_column_ = column;
    skipped_span_ = span;
  }
  int skipped_column() const { return skipped_column_; }
  // Rows the cursor never stops on (model rows): Up and Down jump over
  // them and a click on them is ignored.
  void set_skipped_rows(std::set<int> rows) { skipped_rows_ = std::move(rows); }
  const std::set<int>& skipped_rows() const { return skipped_rows_; }
  // Down on the last row runs this; it must add a row at the end of the
  // model. An open cell editor is committed and closed first, and the
  // cursor lands in the new row's first column with the keyboard in the
  // grid, so that typing goes on there.
  void set_append_row(std::function<void()> append_row) { append_row_ = std::move(append_row); }

  // Grows or shrinks the header row to the tallest wrapped title.
  void FitTitleRow();
  // The column width for a grid `width` pixels wide with `columns` columns:
  // round(width / columns) - margin, halves to even.
  static int FittedColumnWidth(int width, int columns, int margin);

  void setModel(QAbstractItemModel* model) override;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void FitColumns();
  QModelIndex AppendRow();
  // `next` moved on past the skipped rows in the direction from `current`;
  // `current` when no row is left that way.
  QModelIndex PastSkippedRows(const QModelIndex& current, const QModelIndex& next) const;

  ColumnFit fit_;
  int skipped_column_ = -1;
  std::set<int> skipped_rows_;
  int skipped_span_ = 1;
  std::function<void()> append_row_;
};

}  // namespace qx::ui

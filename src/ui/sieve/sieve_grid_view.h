// The table view of the Sieve page's grid: titles centred and word-wrapped in
// a header row that grows to fit them, columns fitted to the grid while it
// is narrow, the cursor jumping over a column that cannot be entered, and
// Down on the last row asking for a new row.
#pragma once

#include <QTableView>

#include <functional>

namespace qx::ui {

class SieveGridView : public QTableView {
  Q_OBJECT

 public:
  // Below this width every column gets an equal share of the grid.
  static constexpr int kFitBelowWidth = 600;

  explicit SieveGridView(QWidget* parent = nullptr);

  // The column the cursor jumps over to its neighbour in the direction of
  // travel; -1 for none.
  void set_skipped_column(int column) { skipped_column_ = column; }
  int skipped_column() const { return skipped_column_; }
  // Down on the last row runs this; it must add a row to the model.
  void set_append_row(std::function<void()> append_row) { append_row_ = std::move(append_row); }

  // Grows or shrinks the header row to the tallest wrapped title.
  void FitTitleRow();
  // The default column width for a grid `width` pixels wide and `columns`
  // columns: round(width / columns) - 3, halves to even.
  static int FittedColumnWidth(int width, int columns);

  void setModel(QAbstractItemModel* model) override;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FitColumns();

  int skipped_column_ = -1;
  std::function<void()> append_row_;
};

}  // namespace qx::ui

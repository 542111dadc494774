// A Qt table model over a domain Grid: the view shows and edits the grid's
// own cells, so nothing is copied into the widget. Row 0 of the grid holds
// the column titles and becomes the view's horizontal header; with a label
// column, column 0 becomes the vertical header.
#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <set>

#include "core/base/grid.h"

namespace qx::ui {

class GridTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Options {
    bool label_column = false;       // column 0 holds row labels
    std::set<int> computed_columns;  // painted grey, not editable (grid columns)
  };

  // `grid` must outlive the model. `on_edit` runs after a cell was changed
  // through the view, with the grid's column and row (calculations, the
  // document's modified flag).
  GridTableModel(Grid* grid, Options options, std::function<void(int col, int row)> on_edit,
                 QObject* parent = nullptr);

  // The grid changed outside the view (a file was read, a calculation ran).
  void Refresh();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Grid coordinates of a model index.
  int GridCol(const QModelIndex& index) const;
  int GridRow(const QModelIndex& index) const;

 private:
  int FirstCol() const { return options_.label_column ? 1 : 0; }

  Grid* grid_;
  Options options_;
  std::function<void(int, int)> on_edit_;
};

}  // namespace qx::ui

/*
 * A grid model for the ranges table that shows and locks every non-boundary cell, as decided by
 * sieve::IsBoundaryCell, and leaves everything else to GridTableModel.
 */
#include "ui/sieve/ranges_table_model.h"

#include <QBrush>
#include <QColor>

#include "kinds/sieve/options_grids.h"

namespace qx::ui {

RangesTableModel::RangesTableModel(Grid* ranges, std::function<void(int col, int row)> on_edit,
                                   QObject* parent)
    : GridTableModel(ranges, Options{.label_column = true, .computed_columns = {}, .columns = {}},
                     std::move(on_edit), parent) {}

QVariant RangesTableModel::data(const QModelIndex& index, int role) const {
  // Only the background role changes; the index is checked for validity before its grid column and
  // row are taken.
  if (role == Qt::BackgroundRole && index.isValid() &&
      !sieve::IsBoundaryCell(GridCol(index), GridRow(index))) {
    return QBrush(ComputedColor());
  }
  return GridTableModel::data(index, role);
}

Qt::ItemFlags RangesTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags result = GridTableModel::flags(index);
  // The editable flag is cleared from whatever the base grants, so a locked cell stays read-only
  // even when the base would allow editing.
  if (index.isValid() && !sieve::IsBoundaryCell(GridCol(index), GridRow(index))) {
    result &= ~Qt::ItemIsEditable;
  }
  return result;
}

}  // namespace qx::ui

// The table model over a domain grid.
#include "ui/grid_table_model.h"

#include <QBrush>
#include <QColor>

#include "ui/qt_text.h"

namespace qx::ui {

// The grid is only held by pointer, and debug builds assert that it is non-null; `on_edit` may be
// empty, and setData then skips it.
GridTableModel::GridTableModel(Grid* grid, Options options,
                               std::function<void(int col, int row)> on_edit, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      options_(std::move(options)),
      on_edit_(std::move(on_edit)) {
  Q_ASSERT(grid_ != nullptr);
}

void GridTableModel::Refresh() {
  // Nothing happens between begin and end: the views drop their indexes and read every count, cell
  // and title again, and GridView refits its title row on modelReset.
  beginResetModel();
  endResetModel();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
  // Grid row 0 holds the titles, so the view has one row fewer than the grid; a grid with only its
  // title row shows no rows.
  return parent.isValid() ? 0 : grid_->RowCount() - 1;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  // With a label column, grid column 0 becomes the vertical header and is not counted.
  return parent.isValid() ? 0 : grid_->ColCount() - FirstCol();
}

int GridTableModel::GridCol(const QModelIndex& index) const {
  return index.column() + FirstCol();
}

int GridTableModel::GridRow(const QModelIndex& index) const {
  // Model row 0 is grid row 1, under the title row.
  return index.row() + 1;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = GridCol(index);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return ToQString(grid_->Cell(col, GridRow(index)));
    case Qt::BackgroundRole:
      if (options_.computed_columns.count(col) != 0) return QBrush(QColor(0xC0, 0xC0, 0xC0));
      return {};
    default:
      return {};
  }
}

// Changing a cell to the text it already has returns true without running `on_edit` or emitting
// dataChanged, so an unchanged commit triggers no calculation.
bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  if ((flags(index) & Qt::ItemIsEditable) == 0) return false;
  const int col = GridCol(index);
  const int row = GridRow(index);
  std::string text = ToStdString(value.toString());
  if (grid_->Cell(col, row) == text) return true;
  grid_->SetCell(col, row, std::move(text));
  if (on_edit_) on_edit_(col, row);
  // A calculation may have changed any cell.
  emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
  return true;
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (options_.computed_columns.count(GridCol(index)) == 0) result |= Qt::ItemIsEditable;
  return result;
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Horizontal titles come from grid row 0; vertical ones from the label column, or else the
  // 1-based row number.
  if (orientation == Qt::Horizontal) return ToQString(grid_->Cell(section + FirstCol(), 0));
  if (options_.label_column) return ToQString(grid_->Cell(0, section + 1));
  return section + 1;
}

}  // namespace qx::ui

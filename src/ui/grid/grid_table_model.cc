// The table model over a domain grid.
#include "ui/grid/grid_table_model.h"

#include <QBrush>
#include <QColor>

#include "ui/qt_text.h"

namespace qx::ui {

GridTableModel::GridTableModel(Grid* grid, Options options,
                               std::function<void(int col, int row)> on_edit, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      options_(std::move(options)),
      on_edit_(std::move(on_edit)) {
  // Every member reads through grid_ without a null check, so a grid is required.
  Q_ASSERT(grid_ != nullptr);
}

QColor GridTableModel::ComputedColor() {
  return QColor(0xC0, 0xC0, 0xC0);
}

QColor GridTableModel::NotANumberColor() {
  return QColor(0xFF, 0xC8, 0xC8);
}

QColor GridTableModel::MarkedColor() {
  return QColor(Qt::red);
}

// An empty reset pair is enough: the model keeps no copy of the grid, so the view asks again for
// every row, column and cell.
void GridTableModel::Refresh() {
  beginResetModel();
  endResetModel();
}

void GridTableModel::CellsChanged() {
  // An empty model has no valid corner indexes, so nothing is signalled.
  if (rowCount() == 0 || columnCount() == 0) return;
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int GridTableModel::InsertGridRow(int row) {
  const int at = GridRowInsertPosition(*grid_, row);
  // The begin/end pair brackets the grid change, so the view shifts its rows and keeps its cursor
  // and open editor instead of being reset.
  beginInsertRows(QModelIndex(), ModelRow(at), ModelRow(at));
  qx::InsertGridRow(*grid_, at);
  endInsertRows();
  return at;
}

void GridTableModel::DeleteGridRow(int row) {
  // Rows outside the data rows, the title row included, are ignored.
  if (row < FirstRow() || row > grid_->LastRow()) return;
  // When the grid empties its last data row instead of removing it, the row count stays the same,
  // so only a repaint is signalled; announcing a removal there would put the view out of step with
  // rowCount.
  if (DeleteEmptiesLastDataRow(*grid_)) {
    qx::DeleteGridRow(*grid_, row);
    CellsChanged();
    return;
  }
  beginRemoveRows(QModelIndex(), ModelRow(row), ModelRow(row));
  qx::DeleteGridRow(*grid_, row);
  endRemoveRows();
}

void GridTableModel::SetComputedColumns(std::set<int> columns) {
  // An unchanged set signals nothing, so calling this again with the same set causes no repaint.
  if (columns == options_.computed_columns) return;
  options_.computed_columns = std::move(columns);
  // Flags and colours of every cell may differ now.
  CellsChanged();
}

void GridTableModel::SetComputedRows(std::set<int> rows) {
  if (rows == options_.computed_rows) return;
  options_.computed_rows = std::move(rows);
  CellsChanged();
}

void GridTableModel::SetClosedCells(ClosedCells cells) {
  if (cells == options_.closed_cells) return;
  options_.closed_cells = std::move(cells);
  CellsChanged();
}

std::optional<Qt::Alignment> GridTableModel::AlignmentOf(int grid_col) const {
  const auto own = options_.column_alignments.find(grid_col);
  if (own != options_.column_alignments.end()) return own->second;
  return options_.alignment;
}

QString GridTableModel::ShownText(int grid_col, int grid_row) const {
  const auto closed = options_.closed_cells.find({grid_col, grid_row});
  // Only a closed cell that has a shown text replaces the grid's text; a closed cell without one
  // shows its own text.
  if (closed != options_.closed_cells.end() && closed->second.shown) {
    return ToQString(*closed->second.shown);
  }
  return ToQString(grid_->Cell(grid_col, grid_row));
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
  // The title row is not a model row: a grid of 6 rows with a title row gives 5 model rows.
  return parent.isValid() ? 0 : grid_->RowCount() - FirstRow();
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_->ColCount() - FirstCol();
}

int GridTableModel::GridCol(const QModelIndex& index) const {
  return index.column() + FirstCol();
}

int GridTableModel::GridRow(const QModelIndex& index) const {
  return index.row() + FirstRow();
}

bool GridTableModel::NotANumber(const QModelIndex& index) const {
  if (!index.isValid()) return false;
  const int col = GridCol(index);
  const int row = GridRow(index);
  // A computed cell is grey: it is the calculation's, not typed.
  if (IsComputed(col, row)) return false;
  return options_.columns.NotANumberAt(col, row, grid_->Cell(col, row));
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = GridCol(index);
  switch (role) {
    case Qt::DisplayRole:
      return ShownText(col, GridRow(index));
    case Qt::EditRole:
      return ToQString(grid_->Cell(col, GridRow(index)));
    case Qt::TextAlignmentRole:
      if (const std::optional<Qt::Alignment> alignment = AlignmentOf(col))
        return QVariant::fromValue(*alignment);
      return {};
    case Qt::BackgroundRole:
      // A red mark wins over grey, and grey wins over light red, so a computed cell is never
      // painted as not a number.
      if (options_.marked_cell && options_.marked_cell(col, GridRow(index)))
        return QBrush(MarkedColor());
      if (IsComputed(col, GridRow(index))) return QBrush(ComputedColor());
      if (NotANumber(index)) return QBrush(NotANumberColor());
      return {};
    case Qt::ToolTipRole:
      if (NotANumber(index)) {
        return QStringLiteral("\"%1\" is not a number; it counts as an empty cell.")
            .arg(ToQString(grid_->Cell(col, GridRow(index))));
      }
      return {};
    default:
      return {};
  }
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // Computed cells, cells in computed rows and closed cells refuse an edit even if a delegate
  // tries to commit one.
  if ((flags(index) & Qt::ItemIsEditable) == 0) return false;
  const int col = GridCol(index);
  const int row = GridRow(index);
  std::string text = ToStdString(value.toString());
  // An unchanged text is accepted without calling on_edit, so leaving a cell as it was runs no
  // recompute.
  if (grid_->Cell(col, row) == text) return true;
  grid_->SetCell(col, row, std::move(text));
  if (on_edit_) on_edit_(col, row);
  // A calculation may have changed any cell.
  CellsChanged();
  return true;
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!IsComputed(GridCol(index), GridRow(index))) result |= Qt::ItemIsEditable;
  return result;
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    // The page's own headers win over a title row the grid leaves empty.
    if (options_.title_row && options_.column_headers.empty()) {
      return ToQString(grid_->Cell(section + FirstCol(), 0));
    }
    const auto at = static_cast<std::size_t>(section);
    return at < options_.column_headers.size() ? ToQString(options_.column_headers[at]) : QString();
  }
  if (options_.label_column) return ToQString(grid_->Cell(0, section + FirstRow()));
  // Without a label column, the rows are numbered from 1.
  return section + 1;
}

}  // namespace qx::ui

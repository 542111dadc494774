/*
 * Serves the search list's rows to a Qt table view as one flat table. The cells live in rows_, and
 * every change to them goes through a model reset or a row removal, so attached views stay in
 * step. SetRows and RemoveKind re-sort with the stored sort state, and Sort replaces that state,
 * so the order after any new list follows the last header click.
 */
#include "ui/search/search_list_model.h"

#include <QBrush>
#include <QPalette>
#include <QString>

#include "search/search_index.h"

namespace qx::ui {

int SearchListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SearchListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : search::kColumnCount;
}

QVariant SearchListModel::data(const QModelIndex& index, int role) const {
  // Only display text is served; every other role gets an empty variant, so the view falls back to
  // its defaults.
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return QString::fromStdString(rows_[index.row()].cells[index.column()]);
}

QVariant SearchListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= search::kColumnCount) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  // The sorted column's title swaps the palette's window and window-text colours below, so it
  // shows inverted.
  const bool sorted = section == sort_.column;
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromUtf8(search::kColumnTitles[section].data(),
                               static_cast<qsizetype>(search::kColumnTitles[section].size()));
    case Qt::BackgroundRole:
      if (sorted) return QBrush(QPalette().color(QPalette::WindowText));
      return {};
    case Qt::ForegroundRole:
      if (sorted) return QBrush(QPalette().color(QPalette::Window));
      return {};
    default:
      return {};
  }
}

void SearchListModel::SetRows(std::vector<search::SearchRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  search::SortRows(rows_, sort_);
  endResetModel();
}

void SearchListModel::RemoveRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void SearchListModel::RemoveKind(int kind) {
  beginResetModel();
  search::RemoveKindRows(rows_, kind);
  search::SortRows(rows_, sort_);
  endResetModel();
}

void SearchListModel::Sort(const search::SortState& state) {
  beginResetModel();
  sort_ = state;
  search::SortRows(rows_, sort_);
  endResetModel();
  // The model reset does not cover the header, so this asks the view to repaint every title and
  // move the inverted look to the new sort column.
  emit headerDataChanged(Qt::Horizontal, 0, search::kColumnCount - 1);
}

}  // namespace qx::ui

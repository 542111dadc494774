// The search list's rows for a table view: the eight columns of the search
// index, with the sort column's title drawn inverted.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "search/search_row.h"
#include "search/search_sort.h"

namespace qx::ui {

class SearchListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SearchListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const std::vector<search::SearchRow>& rows() const { return rows_; }
  void SetRows(std::vector<search::SearchRow> rows);
  void RemoveRow(int row);
  // Removes one kind's rows (its kind unticked).
  void RemoveKind(int kind);
  const search::SortState& sort_state() const { return sort_; }
  // Sorts by the state's column and order and remembers them.
  void Sort(const search::SortState& state);

 private:
  std::vector<search::SearchRow> rows_;
  search::SortState sort_;
};

}  // namespace qx::ui

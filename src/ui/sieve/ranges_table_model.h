// The table model of the options window's ranges grid: only the three
// boundaries (the minimums of Gravel, Sand and Silt) can be entered; every
// other value cell is grey.
#pragma once

#include <functional>

#include "ui/grid/grid_table_model.h"

namespace qx::ui {

class RangesTableModel : public GridTableModel {
  Q_OBJECT

 public:
  RangesTableModel(Grid* ranges, std::function<void(int col, int row)> on_edit,
                   QObject* parent = nullptr);

  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
};

}  // namespace qx::ui

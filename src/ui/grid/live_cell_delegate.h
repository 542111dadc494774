// The cell editor of the page grids that compute while the user types: every
// key that changes the text writes it into the grid at once, so the
// calculations and mirrors run on each key, not only when the cell is left.
// Cell text and editor take the model's alignment, right-aligned when it
// has none. The open editor takes the cell's
// background colour and tool tip, so a text that is not a number shows as
// such while it is typed.
#pragma once

#include <QStyledItemDelegate>

namespace qx::ui {

class LiveCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit LiveCellDelegate(QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  // Leaves the editor's text alone when it already shows the cell's text, so
  // that the redraw after each key does not move the text cursor.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace qx::ui

#include "ui/grid/live_cell_delegate.h"

#include <QBrush>
#include <QLineEdit>
#include <QPalette>

namespace qx::ui {
namespace {

// The editor shows the cell's own background (a marked cell stays marked
// while it is edited) and its tool tip.
void ShowCellMarks(QLineEdit* line, const QModelIndex& index) {
  QPalette palette =
      line->parentWidget() != nullptr ? line->parentWidget()->palette() : line->palette();
  const QVariant background = index.data(Qt::BackgroundRole);
  if (background.canConvert<QBrush>()) {
    palette.setColor(QPalette::Base, background.value<QBrush>().color());
  }
  if (line->palette() != palette) line->setPalette(palette);
  line->setToolTip(index.data(Qt::ToolTipRole).toString());
}

}  // namespace

LiveCellDelegate::LiveCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* LiveCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // commitData is the view's own way of storing an editor's text.
    connect(line, &QLineEdit::textEdited, this,
            [this, line] { emit const_cast<LiveCellDelegate*>(this)->commitData(line); });
  }
  return editor;
}

void LiveCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text) line->setText(text);
    ShowCellMarks(line, index);
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void LiveCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

}  // namespace qx::ui

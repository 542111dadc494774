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

// The model's alignment of the cell; right-aligned when it has none.
Qt::Alignment CellAlignment(const QModelIndex& index) {
  const QVariant alignment = index.data(Qt::TextAlignmentRole);
  if (!alignment.isValid()) return Qt::AlignRight | Qt::AlignVCenter;
  if (alignment.userType() == QMetaType::Int) return Qt::Alignment::fromInt(alignment.toInt());
  return alignment.value<Qt::Alignment>();
}

}  // namespace

LiveCellDelegate::LiveCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* LiveCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setAlignment(CellAlignment(index));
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
  option->displayAlignment = CellAlignment(index);
}

}  // namespace qx::ui

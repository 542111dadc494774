/*
 * A styled delegate whose line editors right-align their text and commit it to the model on every
 * keystroke, not only when editing ends; other editors are left as the base class makes them. The
 * cell's own display text is right-aligned to match the editor.
 */
#include "ui/sieve/live_cell_delegate.h"

#include <QLineEdit>

namespace qx::ui {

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
    // The text is set only when it differs: each keystroke already commits, and putting identical
    // text back with setText would move the cursor to the end while the user is still typing.
    if (line->text() != text) line->setText(text);
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void LiveCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // Set after the base call, which would otherwise leave the alignment the model gives.
  option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

}  // namespace qx::ui

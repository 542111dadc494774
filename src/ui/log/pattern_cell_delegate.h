// Draws a pattern cell of the Log grids: the soil pattern tiled over the
// whole cell (blank when the name has no pattern), or the sample symbol
// stretched into a square at the cell's left with the text beside it (the
// text alone when the name has no symbol).
#pragma once

#include <QStyledItemDelegate>

#include "tables/pattern_list.h"

namespace qx::ui {

class PatternCellDelegate : public QStyledItemDelegate {
 public:
  enum class Style { kTiled, kSymbol };

  // `list` must outlive the delegate (the page's pattern list).
  PatternCellDelegate(const PatternList& list, Style style, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), list_(list), style_(style) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const PatternList& list_;
  Style style_;
};

}  // namespace qx::ui

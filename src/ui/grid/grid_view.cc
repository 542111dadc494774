#include "ui/grid/grid_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

#include "core/base/number_format.h"

namespace qx::ui {
namespace {

// Header labels are drawn with these text flags, word wrap included.
constexpr int kTitleFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

GridView::GridView(QWidget* parent) : QTableView(parent) {
  verticalHeader()->hide();
  horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(kTitleFlags));
  horizontalHeader()->setTextElideMode(Qt::ElideNone);
  horizontalHeader()->setHighlightSections(false);
  // Rows as compact as the data grids of the other pages.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { FitTitleRow(); });
}

int GridView::FittedColumnWidth(int width, int columns, int margin) {
  if (columns <= 0) return width;
  return static_cast<int>(RoundHalfEven(static_cast<double>(width) / columns)) - margin;
}

void GridView::set_column_fit(ColumnFit fit) {
  fit_ = fit;
  FitColumns();
}

void GridView::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  if (model != nullptr) {
    connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { FitTitleRow(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { FitTitleRow(); });
    if (fit_.enabled && fit_.below_width > 0) {
      // The width the fitting rule gives at its limit, so that a grid first
      // shown wider than the limit looks as one that grew past it.
      horizontalHeader()->setDefaultSectionSize(
          FittedColumnWidth(fit_.below_width, model->columnCount(), fit_.margin));
    }
  }
  FitColumns();
  FitTitleRow();
}

void GridView::FitTitleRow() {
  QHeaderView* header = horizontalHeader();
  if (model() == nullptr) return;
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const QFontMetrics metrics(header->font());
  int height = metrics.height();
  for (int section = 0; section < header->count(); ++section) {
    const QString title = model()->headerData(section, Qt::Horizontal).toString();
    const int width = std::max(1, header->sectionSize(section) - 2 * margin);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 10000), kTitleFlags, title);
    height = std::max(height, bounds.height());
  }
  height += 2 * margin + 2;
  if (header->minimumHeight() == height && header->maximumHeight() == height) return;
  header->setFixedHeight(height);
  updateGeometries();
}

void GridView::FitColumns() {
  // A grid that is not showing has no width of its own yet.
  if (!fit_.enabled || model() == nullptr || !isVisible()) return;
  if (fit_.below_width > 0 && width() >= fit_.below_width) return;
  const int columns = model()->columnCount();
  const int column_width = std::max(1, FittedColumnWidth(width(), columns, fit_.margin));
  horizontalHeader()->setDefaultSectionSize(column_width);
  for (int column = 0; column < columns; ++column) {
    horizontalHeader()->resizeSection(column, column_width);
  }
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  FitColumns();
}

void GridView::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  FitColumns();
}

QModelIndex GridView::AppendRow() {
  // The editor of the last row would otherwise be dropped with the keyboard
  // focus in it, and the focus would move on to the next button of the page.
  if (QWidget* editor = indexWidget(currentIndex()); editor != nullptr && state() == EditingState) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    setFocus(Qt::OtherFocusReason);
  }
  append_row_();
  return model()->index(model()->rowCount() - 1, 0);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && skipped_rows_.count(index.row()) != 0) {
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

QModelIndex GridView::PastSkippedRows(const QModelIndex& current, const QModelIndex& next) const {
  if (!next.isValid() || skipped_rows_.count(next.row()) == 0) return next;
  const int step = current.isValid() && next.row() < current.row() ? -1 : 1;
  for (int row = next.row() + step; row >= 0 && row < model()->rowCount(); row += step) {
    if (skipped_rows_.count(row) == 0) return model()->index(row, next.column());
  }
  return current;
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  if (action == MoveDown && append_row_ && current.isValid() && model() != nullptr &&
      current.row() == model()->rowCount() - 1) {
    return AppendRow();
  }
  QModelIndex next = PastSkippedRows(current, QTableView::moveCursor(action, modifiers));
  const auto skipped = [this](int column) {
    return column >= skipped_column_ && column < skipped_column_ + skipped_span_;
  };
  if (skipped_column_ < 0 || !next.isValid() || !skipped(next.column()) || !current.isValid() ||
      skipped(current.column())) {
    return next;
  }
  // Keep travelling past the skipped columns in the same direction.
  const bool leftwards = next.row() < current.row() ||
                         (next.row() == current.row() && next.column() < current.column());
  const int column = leftwards ? skipped_column_ - 1 : skipped_column_ + skipped_span_;
  if (column < 0 || column >= model()->columnCount()) return current;
  return model()->index(next.row(), column);
}

}  // namespace qx::ui

/*
 * Paints one cell of a pattern column. The cell's display text is looked up by name in the
 * referenced pattern list, and the matching entry's picture is loaded through the shared pixmap
 * cache. In the tiled style the picture covers the whole white cell; in the symbol style it is
 * drawn as a square at the cell's left, and without a picture the default painting is used.
 */
#include "ui/log/pattern_cell_delegate.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include "ui/qt_text.h"

namespace qx::ui {
namespace {

// The cache key is the path itself, so a file is read from disk only when the cache no longer
// holds it; later cells with the same pattern reuse the cached pixmap.
QPixmap Picture(const std::string& path) {
  QPixmap pixmap;
  const QString key = ToQString(path);
  if (!QPixmapCache::find(key, &pixmap)) {
    pixmap.load(key);
    QPixmapCache::insert(key, pixmap);
  }
  return pixmap;
}

}  // namespace

void PatternCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const std::string name = ToStdString(index.data(Qt::DisplayRole).toString());
  const PatternEntry* entry = FindPattern(list_, name);
  const QPixmap pixmap = entry ? Picture(entry->picture_path) : QPixmap();
  // The tiled style paints white first, so a name with no entry or no loadable picture leaves a
  // blank cell instead of showing its text.
  if (style_ == Style::kTiled) {
    painter->fillRect(option.rect, Qt::white);
    if (!pixmap.isNull()) painter->drawTiledPixmap(option.rect, pixmap);
    return;
  }
  // With no picture, the symbol style falls back to the standard item painting, so the name's text
  // still shows.
  if (pixmap.isNull()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  painter->fillRect(option.rect, Qt::white);
  // The symbol's side equals the cell height, so in a 20-pixel-high cell the picture is scaled
  // into a 20×20 square at the left edge.
  const int side = option.rect.height();
  painter->drawPixmap(QRect(option.rect.left(), option.rect.top(), side, side), pixmap);
}

}  // namespace qx::ui

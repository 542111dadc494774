/*
 * Paints one page image on a dark desk: a translucent shadow offset by four pixels, then the image
 * `kDeskMargin` in from the top left, then a grey outline. SetPage resizes the widget to sizeHint,
 * which is the page's on-screen size plus the margin on each side. A null image leaves only the
 * desk fill.
 */
#include "ui/report/preview_sheet.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace qx::ui {
namespace {

constexpr int kShadowOffset = 4;

}  // namespace

PreviewSheet::PreviewSheet(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PreviewSheet::page_size() const {
  if (page_.isNull()) return {};
  const double ratio = page_.devicePixelRatio();
  // Image pixels are divided by the device pixel ratio. Example: a 1700×2200 image at ratio 2
  // shows as 850×1100, and sizeHint makes that 874×1124.
  return {static_cast<int>(std::lround(page_.width() / ratio)),
          static_cast<int>(std::lround(page_.height() / ratio))};
}

QSize PreviewSheet::sizeHint() const {
  if (page_.isNull()) return {0, 0};
  return page_size() + QSize(2 * kDeskMargin, 2 * kDeskMargin);
}

void PreviewSheet::SetPage(QImage page) {
  page_ = std::move(page);
  resize(sizeHint());
  update();
}

void PreviewSheet::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // WA_OpaquePaintEvent means the widget must paint every exposed pixel itself, so the whole
  // rectangle is filled first.
  painter.fillRect(event->rect(), palette().color(QPalette::Dark));
  if (page_.isNull()) return;
  const QRect sheet(QPoint(kDeskMargin, kDeskMargin), page_size());
  painter.fillRect(sheet.translated(kShadowOffset, kShadowOffset), QColor(0, 0, 0, 90));
  painter.drawImage(sheet.topLeft(), page_);
  painter.setPen(QColor(0x60, 0x60, 0x60));
  // With the top-left corner moved out by one, the one-pixel outline falls just outside the image
  // and does not cover its edge pixels.
  painter.drawRect(sheet.adjusted(-1, -1, 0, 0));
}

}  // namespace qx::ui

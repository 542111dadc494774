// What a grabbed window picture shows, in numbers a test can check: its size,
// how many colours it uses and how much of a region is white paper or dark
// ink. Enough to tell a drawn window from a blank or half-drawn one.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QSize>

namespace qx::testing {

struct PictureSummary {
  QSize size;       // in device-independent pixels
  int colours = 0;  // distinct colours, counted up to 64
  int white = 0;    // pixels that are (nearly) white
  int dark = 0;     // pixels dark enough to be text or lines
  int pixels = 0;   // pixels in the region looked at

  double WhiteShare() const { return pixels == 0 ? 0 : static_cast<double>(white) / pixels; }
};

// `region` is in device-independent pixels of the picture; an empty region
// looks at the whole picture.
inline PictureSummary Summarize(const QPixmap& pixmap, QRect region = {}) {
  PictureSummary summary;
  const qreal ratio = pixmap.devicePixelRatio();
  summary.size = (QSizeF(pixmap.size()) / ratio).toSize();
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  if (region.isEmpty()) region = QRect(QPoint(0, 0), summary.size);
  const QRect pixels = QRect(region.topLeft() * ratio, region.size() * ratio) & image.rect();
  QSet<QRgb> seen;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      if (seen.size() < 64) seen.insert(rgb);
      const int lightness = QColor(rgb).lightness();
      if (lightness >= 245) ++summary.white;
      if (lightness <= 100) ++summary.dark;
      ++summary.pixels;
    }
  }
  summary.colours = static_cast<int>(seen.size());
  return summary;
}

}  // namespace qx::testing

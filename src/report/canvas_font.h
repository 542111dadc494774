// The one unit every Qt output of a report measures and draws text in, and the
// conversion of report fonts and colours to Qt's. Qt rounds a font's pixel
// size per device, so a font sized in points measures differently at screen
// and printer resolutions; fonts here are sized in pixels of a fixed fine unit
// and painters are scaled to it, which makes a text exactly as wide on the
// preview, the printer, the PDF and in the recorded report.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>

#include <deque>
#include <memory>

#include "core/report/canvas_style.h"

namespace qx {

// 1/7200 inch: a 10-point font is 1000 units high.
inline constexpr double kUnitsPerInch = 7200;
inline constexpr double kUnitsPerPoint = kUnitsPerInch / 72;

QColor ToQColor(ReportColor color);           // from 0x00BBGGRR
ReportColor FromQColor(const QColor& color);  // to 0x00BBGGRR

// The Qt font of a report font, sized in units. Rotation and colour are left
// to the painter.
QFont ToQFont(const ReportFont& font);

// Qt fonts and their metrics, built once per distinct face, size and style.
class FontCache {
 public:
  const QFont& Font(const ReportFont& font);
  const QFontMetricsF& Metrics(const ReportFont& font);

 private:
  struct Entry {
    ReportFont key;  // colour and rotation cleared: they do not change the face
    QFont font;
    std::unique_ptr<QFontMetricsF> metrics;  // made on first use
  };
  Entry& Find(const ReportFont& font);

  std::deque<Entry> entries_;  // references stay valid as it grows
};

}  // namespace qx

// Painting of recorded pages. Coordinates are scaled to the fixed text unit
// so that fonts keep the size they were measured in.
#include "report/page_renderer.h"

#include <QPen>
#include <QPolygonF>
#include <QString>

#include <cassert>
#include <cmath>
#include <variant>

#include "report/canvas_font.h"

namespace qx {
namespace {

// Report positions are in inches; multiplying by 7200 gives the units that the painter is scaled
// to in RenderPage, so 1 inch becomes 7200.
QPointF ToUnits(ReportPoint point) {
  return {point.x * kUnitsPerInch, point.y * kUnitsPerInch};
}

QRectF UnitRect(ReportPoint top_left, ReportPoint bottom_right) {
  // Normalizing makes swapped corners still give a positive width and height.
  return QRectF(ToUnits(top_left), ToUnits(bottom_right)).normalized();
}

QPen ToQPen(const ReportPen& pen) {
  if (pen.style == PenStyle::kClear) return QPen(Qt::NoPen);
  // Width 0 is Qt's cosmetic pen: one device pixel, the thinnest line.
  QPen result(ToQColor(pen.color), pen.width > 0 ? pen.width * kUnitsPerPoint : 0);
  switch (pen.style) {
    case PenStyle::kDash:
      result.setStyle(Qt::DashLine);
      break;
    case PenStyle::kDot:
      result.setStyle(Qt::DotLine);
      break;
    case PenStyle::kDashDot:
      result.setStyle(Qt::DashDotLine);
      break;
    default:
      result.setStyle(Qt::SolidLine);
      break;
  }
  // Round caps and joins match the HTML export's strokes.
  result.setCapStyle(Qt::RoundCap);
  result.setJoinStyle(Qt::RoundJoin);
  return result;
}

QBrush ToQBrush(const ReportBrush& brush) {
  if (brush.style == BrushStyle::kClear) return QBrush(Qt::NoBrush);
  return QBrush(ToQColor(brush.color));
}

// A visitor that draws a single page's operations. Pen and brush are set before each shape because
// the painter's state carries over from the previous operation. It owns a font cache that lives as
// long as the page render.
class PagePainter {
 public:
  PagePainter(QPainter& painter, int page_number, int page_count)
      : painter_(painter), page_number_(page_number), page_count_(page_count) {}

  void operator()(const TextOperation& text) {
    const std::string filled =
        HasPageMacros(text.text) ? FillPageMacros(text.text, page_number_, page_count_) : text.text;
    painter_.setFont(fonts_.Font(text.font));
    painter_.setPen(ToQColor(text.font.color));
    // The length is passed explicitly, so the conversion does not depend on a terminating NUL.
    const QString qtext = QString::fromUtf8(filled.data(), static_cast<qsizetype>(filled.size()));
    const QPointF origin = ToUnits(text.position);
    if (text.font.rotation == 0) {
      painter_.drawText(origin, qtext);
      return;
    }
    // save and restore undo the translate and rotate, leaving later operations in the plain scaled
    // frame.
    painter_.save();
    painter_.translate(origin);
    painter_.rotate(-text.font.rotation);  // Qt turns clockwise, y being downward
    painter_.drawText(QPointF(0, 0), qtext);
    painter_.restore();
  }

  void operator()(const LineOperation& line) {
    painter_.setPen(ToQPen(line.pen));
    painter_.drawLine(ToUnits(line.from), ToUnits(line.to));
  }

  void operator()(const RectangleOperation& rectangle) {
    painter_.setPen(ToQPen(rectangle.pen));
    painter_.setBrush(ToQBrush(rectangle.brush));
    painter_.drawRect(UnitRect(rectangle.top_left, rectangle.bottom_right));
  }

  void operator()(const EllipseOperation& ellipse) {
    painter_.setPen(ToQPen(ellipse.pen));
    painter_.setBrush(ToQBrush(ellipse.brush));
    painter_.drawEllipse(UnitRect(ellipse.top_left, ellipse.bottom_right));
  }

  void operator()(const PolygonOperation& polygon) {
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(polygon.points.size()));
    for (const ReportPoint& point : polygon.points)
      points.append(ToUnits(point));
    painter_.setPen(ToQPen(polygon.pen));
    painter_.setBrush(ToQBrush(polygon.brush));
    painter_.drawPolygon(points, Qt::OddEvenFill);
  }

  void operator()(const PictureOperation& picture) {
    painter_.drawImage(UnitRect(picture.top_left, picture.bottom_right), picture.image);
  }

 private:
  QPainter& painter_;
  int page_number_;
  int page_count_;
  FontCache fonts_;
};

}  // namespace

// Requires a valid page index and a positive resolution. The caller's painter state is saved and
// restored around the drawing. The scale maps units to device dots: at 300 dpi it is 300 / 7200 =
// 1/24.
void RenderPage(QPainter& painter, const RecordedReport& report, int page_index,
                double dots_per_inch) {
  assert(page_index >= 0 && page_index < report.PageCount() && "page out of range");
  assert(dots_per_inch > 0);
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
  const double scale = dots_per_inch / kUnitsPerInch;
  painter.scale(scale, scale);
  PagePainter page_painter(painter, page_index + 1, report.PageCount());
  for (const DrawOperation& operation :
       report.pages[static_cast<std::size_t>(page_index)].operations)
    std::visit(page_painter, operation);
  painter.restore();
}

QImage RenderPageImage(const RecordedReport& report, int page_index, double dots_per_inch) {
  // At 300 dpi an 8.5 by 11 inch page is 2550 by 3300 pixels.
  const QSize size(static_cast<int>(std::lround(report.PageWidth() * dots_per_inch)),
                   static_cast<int>(std::lround(report.PageHeight() * dots_per_inch)));
  QImage image(size, QImage::Format_RGB32);
  // 300 dpi is about 11811 dots per metre; these values are stored so that a saved image keeps its
  // resolution.
  const int dots_per_meter = static_cast<int>(std::lround(dots_per_inch / 0.0254));
  image.setDotsPerMeterX(dots_per_meter);
  image.setDotsPerMeterY(dots_per_meter);
  // The background is filled white before painting, because a newly constructed QImage has
  // undefined pixels.
  image.fill(Qt::white);
  QPainter painter(&image);
  RenderPage(painter, report, page_index, dots_per_inch);
  painter.end();
  return image;
}

}  // namespace qx

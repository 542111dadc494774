// The drawn pictures of the nine test kinds.
#include "ui/kind_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace qx::ui {
namespace {

// Every picture is drawn on a 32 x 32 grid and scaled to its area.
void DrawAsphalt(QPainter& p) {
  // No outline on the flat shapes: a light band over the top 14 units, a road narrowing from the
  // full width at the bottom to 8 units at y 12, and two dashes, the lower one larger.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x87, 0xB5, 0xE0));
  p.drawRect(0, 0, 32, 14);
  p.setBrush(QColor(0x3A, 0x3A, 0x3A));
  p.drawPolygon(QPolygonF({{12, 12}, {20, 12}, {32, 32}, {0, 32}}));
  p.setBrush(QColor(0xF2, 0xC9, 0x1B));
  p.drawPolygon(QPolygonF({{15.5, 15}, {16.5, 15}, {17, 20}, {15, 20}}));
  p.drawPolygon(QPolygonF({{15, 23}, {17, 23}, {17.6, 30}, {14.4, 30}}));
}

void DrawAtterberg(QPainter& p) {
  // The liquid limit cup with the groove cut through the soil pat.
  p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
  p.setBrush(QColor(0xC8, 0xC8, 0xD0));
  QPainterPath cup;
  cup.moveTo(3, 12);
  cup.cubicTo(3, 30, 29, 30, 29, 12);
  cup.closeSubpath();
  p.drawPath(cup);
  p.setBrush(QColor(0x9C, 0x6B, 0x3C));
  QPainterPath soil;
  soil.moveTo(6, 14);
  soil.cubicTo(7, 25, 25, 25, 26, 14);
  soil.closeSubpath();
  p.drawPath(soil);
  // A light line down the middle, drawn after the soil so it lies over it, is the groove.
  p.setPen(QPen(QColor(0xF5, 0xF0, 0xE0), 2));
  p.drawLine(QPointF(16, 14), QPointF(16, 22));
  p.setPen(QPen(QColor(0x55, 0x55, 0x55), 2));
  p.drawLine(QPointF(26, 8), QPointF(31, 3));
}

// Shared by the concrete and coring pictures. The body rectangle gets a base ellipse, then a
// pen-less fill over both hides the rectangle's bottom edge and the ellipse's upper arc, leaving
// only the rounded rim below.
void DrawCylinder(QPainter& p, const QColor& body, const QColor& top, bool layers) {
  p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
  p.setBrush(body);
  p.drawRect(QRectF(8, 6, 16, 22));
  p.drawEllipse(QRectF(8, 24, 16, 6));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(8.5, 6, 15, 23));
  p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
  // The sides are drawn again down to y 27, where the base rim takes over.
  p.drawLine(QPointF(8, 6), QPointF(8, 27));
  p.drawLine(QPointF(24, 6), QPointF(24, 27));
  if (layers) {
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    // Qt measures arc angles in sixteenths of a degree: starting at 180 degrees and sweeping 180
    // counter-clockwise draws each ellipse's lower half, bands centred at y 13 and 19.
    p.drawArc(QRectF(8, 10, 16, 6), 180 * 16, 180 * 16);
    p.drawArc(QRectF(8, 16, 16, 6), 180 * 16, 180 * 16);
  }
  p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
  p.setBrush(top);
  // The top ellipse comes last so that it covers the body's top edge.
  p.drawEllipse(QRectF(8, 3, 16, 6));
}

void DrawConcrete(QPainter& p) {
  DrawCylinder(p, QColor(0xB8, 0xB8, 0xB0), QColor(0xD8, 0xD8, 0xD0), false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x80, 0x80, 0x78));
  // Four pen-less dots of radius 1.2 over the body.
  for (const QPointF& dot : {QPointF(12, 13), QPointF(19, 17), QPointF(14, 22), QPointF(20, 11)}) {
    p.drawEllipse(dot, 1.2, 1.2);
  }
}

void DrawCoring(QPainter& p) {
  DrawCylinder(p, QColor(0x40, 0x40, 0x40), QColor(0x60, 0x60, 0x60), true);
}

void DrawDensities(QPainter& p) {
  // Ground layers with a probe driven into them.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xA8, 0x7B, 0x4F));
  p.drawRect(0, 18, 32, 14);
  p.setBrush(QColor(0x6E, 0x9E, 0x3A));
  p.drawRect(0, 16, 32, 3);
  p.setBrush(QColor(0xE0, 0xA0, 0x20));
  p.drawRoundedRect(QRectF(8, 6, 16, 9), 2, 2);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
  // The shaft runs through the box into the ground, with a crossbar at its top.
  p.drawLine(QPointF(16, 4), QPointF(16, 29));
  p.drawLine(QPointF(12, 4), QPointF(20, 4));
}

void DrawHydrometer(QPainter& p) {
  // A sedimentation cylinder with the hydrometer floating in it.
  p.setPen(QPen(QColor(0x50, 0x60, 0x70), 1));
  p.setBrush(QColor(0xD8, 0xE8, 0xF4));
  p.drawRect(QRectF(9, 2, 14, 28));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB0, 0x8A, 0x5A));
  // The fill starts at y 10, leaving the cylinder's top part empty, and is inset half a unit so
  // the outline stays visible.
  p.drawRect(QRectF(9.5, 10, 13, 19.5));
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
  p.setBrush(QColor(0xF0, 0xF0, 0xF0));
  p.drawLine(QPointF(16, 1), QPointF(16, 14));
  // The stem is drawn first, so the bulb is painted over its lower end.
  p.drawEllipse(QRectF(13, 14, 6, 10));
}

void DrawLog(QPainter& p) {
  // A log sheet: a column of soil patterns beside depth ticks.
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4, 2, 24, 28));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC9, 0xA4, 0x6A));
  p.drawRect(QRectF(12, 3, 15, 8));
  p.setBrush(QBrush(QColor(0x80, 0x60, 0x40), Qt::BDiagPattern));
  p.drawRect(QRectF(12, 11, 15, 9));
  p.setBrush(QBrush(QColor(0x50, 0x50, 0x50), Qt::Dense6Pattern));
  p.drawRect(QRectF(12, 20, 15, 9));
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  // Depth ticks at y 6, 11, 16, 21 and 26.
  for (int y = 6; y <= 26; y += 5)
    p.drawLine(QPointF(5, y), QPointF(9, y));
  p.drawLine(QPointF(11.5, 2), QPointF(11.5, 30));
}

void DrawProctor(QPainter& p) {
  // The compaction curve with its peak.
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
  p.drawLine(QPointF(3, 3), QPointF(3, 29));
  p.drawLine(QPointF(3, 29), QPointF(30, 29));
  p.setPen(QPen(QColor(0x20, 0x50, 0xC0), 2));
  QPainterPath curve;
  curve.moveTo(5, 25);
  curve.cubicTo(12, 2, 20, 2, 28, 22);
  p.drawPath(curve);
  p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1, Qt::DashLine));
  // The dashed line from near the curve's top down to the x axis.
  p.drawLine(QPointF(16.5, 8), QPointF(16.5, 29));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC0, 0x20, 0x20));
  for (const QPointF& point :
       {QPointF(8, 17), QPointF(12.5, 10), QPointF(21, 10), QPointF(25, 16)}) {
    p.drawEllipse(point, 1.6, 1.6);
  }
}

void DrawSieve(QPainter& p) {
  // A stack of sieves, the mesh showing on each.
  for (int i = 0; i < 3; ++i) {
    const qreal top = 4 + i * 9;
    p.setPen(QPen(QColor(0x70, 0x58, 0x20), 1));
    p.setBrush(QColor(0xD8, 0xB0, 0x50));
    p.drawRect(QRectF(3, top, 26, 7));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.6));
    // Wires every 2, 3 and 4 units from top to bottom: 12, 8 and 6 lines from x 5 to below 28.
    const qreal step = 2.0 + i;
    for (qreal x = 5; x < 28; x += step)
      p.drawLine(QPointF(x, top + 2), QPointF(x, top + 5));
    p.drawLine(QPointF(4, top + 3.5), QPointF(28, top + 3.5));
  }
}

}  // namespace

// save and restore keep the transform, hint, pen and brush set here and in the drawing functions
// away from the caller. For a 40-pixel area the scale is 1.25, so grid point (32, 32) lands on the
// area's bottom-right corner; an area that is not square stretches the picture. A kind not in the
// switch draws nothing.
void DrawKindIcon(QPainter& painter, const QRect& area, TestKind kind) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(area.topLeft());
  painter.scale(area.width() / 32.0, area.height() / 32.0);
  switch (kind) {
    case TestKind::kAsphalt:
      DrawAsphalt(painter);
      break;
    case TestKind::kAtterberg:
      DrawAtterberg(painter);
      break;
    case TestKind::kConcrete:
      DrawConcrete(painter);
      break;
    case TestKind::kCoring:
      DrawCoring(painter);
      break;
    case TestKind::kDensities:
      DrawDensities(painter);
      break;
    case TestKind::kHydrometer:
      DrawHydrometer(painter);
      break;
    case TestKind::kLog:
      DrawLog(painter);
      break;
    case TestKind::kProctor:
      DrawProctor(painter);
      break;
    case TestKind::kSieve:
      DrawSieve(painter);
      break;
  }
  painter.restore();
}

QIcon KindIcon(TestKind kind, int size) {
  QPixmap picture(size, size);
  // A transparent start lets the button show through wherever the picture paints nothing.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  DrawKindIcon(painter, QRect(0, 0, size, size), kind);
  // Painting must end before the pixmap is handed to the icon.
  painter.end();
  return QIcon(picture);
}

}  // namespace qx::ui

/*
 * Paints the tool bar's icons in code. Each picture is drawn with QPainter on a 16 x 16 grid, and
 * MakeToolBarIcon renders it into transparent pixmaps of four sizes so that one QIcon holds a
 * version for each. Draw maps the icon enum to one drawing routine, and each routine sets the pen
 * and brush it needs before it draws.
 */
#include "ui/report/tool_bar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace qx::ui {
namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to its pixmap.
const QColor kInk(0x30, 0x30, 0x30);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kAccent(0x2F, 0x6F, 0xB7);

void DrawPrinter(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  // Half-pixel offsets put 1-pixel outlines on pixel centres at the 16-pixel size, so they are not
  // spread across two pixels.
  p.drawRect(QRectF(4.5, 1.5, 7, 5));  // paper going in
  p.setBrush(QColor(0xB8, 0xBE, 0xC6));
  p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);  // body
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 10.5, 7, 4.5));  // paper coming out
  p.setPen(QPen(kAccent, 1));
  p.drawLine(QPointF(6, 12.5), QPointF(10, 12.5));
  // With no pen, the small dot is a filled disc with no outline.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3C, 0xB0, 0x4A));
  p.drawEllipse(QRectF(11.5, 7.8, 1.8, 1.8));
}

void DrawPrintOptions(QPainter& p) {
  // A sheet with a turned-down corner and an orientation arrow.
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawPolygon(QPolygonF({{2.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {2.5, 14.5}}));
  // The polyline traces the fold of the corner that the polygon's slanted edge cuts off.
  p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
  p.setPen(QPen(kAccent, 1.2));
  p.setBrush(Qt::NoBrush);
  QPainterPath arc;
  arc.moveTo(5, 11.5);
  arc.quadTo(5, 6.5, 10, 6.5);
  p.drawPath(arc);
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  // This triangle is the arrowhead at the arc's end point (10, 6.5).
  p.drawPolygon(QPolygonF({{9, 4.5}, {11.5, 6.5}, {9, 8.5}}));
}

void DrawArrow(QPainter& p, bool forward) {
  p.setPen(QPen(kInk.darker(120), 1));
  p.setBrush(kAccent);
  const QPolygonF left(
      {{3, 8}, {10, 2}, {10, 5.5}, {13.5, 5.5}, {13.5, 10.5}, {10, 10.5}, {10, 14}});
  if (forward) {
    QPolygonF right;
    // Mirroring about x = 8 makes it point right; the tip (3, 8) becomes (13, 8).
    for (const QPointF& point : left)
      right << QPointF(16 - point.x(), point.y());
    p.drawPolygon(right);
  } else {
    p.drawPolygon(left);
  }
}

void DrawMagnifier(QPainter& p, bool plus) {
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
  // The handle is drawn first so that the lens's filled circle covers its inner end at (10, 10).
  p.drawLine(QPointF(10, 10), QPointF(14.2, 14.2));
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(0xE4, 0xEF, 0xFA));
  p.drawEllipse(QRectF(1.5, 1.5, 10, 10));
  p.setPen(QPen(kAccent, 1.6));
  p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
  if (plus) p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
}

void DrawLetterA(QPainter& p, const QRectF& box, const QColor& colour) {
  QFont font(QStringLiteral("Serif"));
  // The pixel size equals the box height in grid units, and the painter's scale enlarges it along
  // with the rest of the drawing.
  font.setPixelSize(static_cast<int>(box.height()));
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, QStringLiteral("A"));
}

void DrawFonts(QPainter& p) {
  DrawLetterA(p, QRectF(0, 0, 11, 14), kInk);
  DrawLetterA(p, QRectF(7, 5, 9, 11), kAccent);
}

void DrawSaveFonts(QPainter& p) {
  // A disk with a letter on its label.
  p.setPen(QPen(kInk, 1));
  p.setBrush(kAccent);
  p.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
  p.setBrush(kPaper);
  p.drawRect(QRectF(3.5, 1.5, 8, 5));
  p.setBrush(QColor(0xDD, 0xDD, 0xDD));
  p.drawRect(QRectF(3.5, 9.5, 9, 5));
  DrawLetterA(p, QRectF(3.5, 9, 9, 6.5), kInk);
}

void DrawLayout(QPainter& p) {
  // A page with a heading band, a chart and a table.
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(QRectF(2.5, 1.5, 11, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawRect(QRectF(4, 3, 8, 2));
  p.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{4, 10}, {6, 8}, {8, 8.5}, {12, 6}}));
  p.setPen(QPen(kInk, 0.8));
  p.drawLine(QPointF(4, 11.5), QPointF(12, 11.5));
  p.drawLine(QPointF(4, 13), QPointF(12, 13));
}

void Draw(QPainter& p, ToolBarIcon icon) {
  // An enumerator without a case here leaves its pixmaps transparent.
  switch (icon) {
    case ToolBarIcon::kPrintOptions:
      DrawPrintOptions(p);
      break;
    case ToolBarIcon::kPrint:
      DrawPrinter(p);
      break;
    case ToolBarIcon::kPreviousPage:
      DrawArrow(p, false);
      break;
    case ToolBarIcon::kNextPage:
      DrawArrow(p, true);
      break;
    case ToolBarIcon::kZoomIn:
      DrawMagnifier(p, true);
      break;
    case ToolBarIcon::kZoomOut:
      DrawMagnifier(p, false);
      break;
    case ToolBarIcon::kFonts:
      DrawFonts(p);
      break;
    case ToolBarIcon::kSaveFonts:
      DrawSaveFonts(p);
      break;
    case ToolBarIcon::kLayout:
      DrawLayout(p);
      break;
  }
}

}  // namespace

QIcon MakeToolBarIcon(ToolBarIcon icon) {
  QIcon result;
  for (int size : {16, 24, 32, 48}) {
    QPixmap pixmap(size, size);
    // The pixmap is filled with transparency first because a new QPixmap's contents are undefined.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Scaling by size / 16 maps the grid onto the pixmap (a factor of 2 at 32 pixels), so the
    // 16-unit drawing fills it.
    painter.scale(size / 16.0, size / 16.0);
    Draw(painter, icon);
    // The painter is ended before the pixmap is added, so the painting is complete in the copy
    // that the icon keeps.
    painter.end();
    result.addPixmap(pixmap);
  }
  return result;
}

}  // namespace qx::ui

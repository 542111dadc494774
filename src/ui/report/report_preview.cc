#include "ui/report/report_preview.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "report/page_renderer.h"
#include "ui/report/preview_sheet.h"

namespace qx::ui {
namespace {

// Where the middle of the view lies on the sheet, as fractions of its size.
QPointF MiddleFraction(const QScrollArea& area, QSize sheet) {
  if (sheet.isEmpty()) return {0.5, 0.5};
  const QSize view = area.viewport()->size();
  // A sheet narrower than the view is centred in it.
  const auto fraction = [](int scrolled, int view_length, int sheet_length) {
    if (sheet_length <= view_length) return 0.5;
    return (scrolled + view_length / 2.0) / sheet_length;
  };
  return {fraction(area.horizontalScrollBar()->value(), view.width(), sheet.width()),
          fraction(area.verticalScrollBar()->value(), view.height(), sheet.height())};
}

// Scroll bars follow the sheet's new size when the scroll box sees its
// resize; set their ranges now so that the new position is not clamped to
// the old ones.
void ScrollTo(QScrollArea& area, QPointF fraction, QSize sheet) {
  const QSize view = area.viewport()->size();
  QScrollBar* horizontal = area.horizontalScrollBar();
  QScrollBar* vertical = area.verticalScrollBar();
  horizontal->setRange(0, std::max(0, sheet.width() - view.width()));
  vertical->setRange(0, std::max(0, sheet.height() - view.height()));
  horizontal->setValue(static_cast<int>(fraction.x() * sheet.width() - view.width() / 2.0));
  vertical->setValue(static_cast<int>(fraction.y() * sheet.height() - view.height() / 2.0));
}

}  // namespace

ReportPreview::ReportPreview(QWidget* parent) : QScrollArea(parent), sheet_(new PreviewSheet) {
  setObjectName(QStringLiteral("ReportPreview"));
  setBackgroundRole(QPalette::Dark);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setWidgetResizable(false);
  setWidget(sheet_);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::SetReport(std::shared_ptr<const RecordedReport> report) {
  report_ = std::move(report);
  page_index_ = std::clamp(page_index_, 0, std::max(0, page_count() - 1));
  Render();
  emit PageChanged(page_index_, page_count());
}

void ReportPreview::ShowPage(int index) {
  const int clamped = std::clamp(index, 0, std::max(0, page_count() - 1));
  if (clamped == page_index_) return;
  page_index_ = clamped;
  Render();
  verticalScrollBar()->setValue(0);
  emit PageChanged(page_index_, page_count());
}

void ReportPreview::NextPage() {
  ShowPage(page_index_ + 1);
}

void ReportPreview::PreviousPage() {
  ShowPage(page_index_ - 1);
}

void ReportPreview::SetZoom(double percent) {
  const double zoom = std::clamp(percent, kSmallestZoom, kLargestZoom);
  if (zoom == zoom_) return;
  const QPointF middle = MiddleFraction(*this, sheet_->size());
  zoom_ = zoom;
  Render();
  ScrollTo(*this, middle, sheet_->size());
  emit ZoomChanged(zoom_);
}

void ReportPreview::ZoomIn() {
  SetZoom(zoom_ + kZoomStep);
}

void ReportPreview::ZoomOut() {
  SetZoom(zoom_ - kZoomStep);
}

double ReportPreview::dots_per_inch() const {
  return logicalDpiX() * zoom_ / 100.0;
}

QSize ReportPreview::page_size() const {
  return sheet_->page_size();
}

void ReportPreview::Render() {
  if (page_count() == 0) {
    sheet_->SetPage(QImage());
    return;
  }
  // Rendered at the screen's own pixel density so that text stays sharp on
  // scaled displays.
  const double ratio = devicePixelRatioF();
  QImage page = RenderPageImage(*report_, page_index_, dots_per_inch() * ratio);
  page.setDevicePixelRatio(ratio);
  sheet_->SetPage(std::move(page));
}

void ReportPreview::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    QScrollArea::wheelEvent(event);
    return;
  }
  QScrollBar* vertical = verticalScrollBar();
  vertical->setValue(vertical->value() - delta / 2);
  event->accept();
}

}  // namespace qx::ui

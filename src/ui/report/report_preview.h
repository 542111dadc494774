// The embedded report preview: a scroll box that shows one page of the
// recorded report at the screen's resolution times the zoom, with paging,
// zooming and mouse-wheel scrolling.
#pragma once

#include <QScrollArea>

#include <memory>

#include "report/recorded_report.h"

namespace qx::ui {

class PreviewSheet;

class ReportPreview : public QScrollArea {
  Q_OBJECT

 public:
  static constexpr double kStartZoom = 50;  // percent
  static constexpr double kZoomStep = 10;   // percent points per Zoom In / Zoom Out
  static constexpr double kSmallestZoom = 10;
  static constexpr double kLargestZoom = 400;

  explicit ReportPreview(QWidget* parent = nullptr);
  ~ReportPreview() override;

  // Shows `report` (nullptr: an empty desk). The page number, zoom and scroll
  // position stay, the page clamped to the new report's pages.
  void SetReport(std::shared_ptr<const RecordedReport> report);
  const RecordedReport* report() const { return report_.get(); }

  int page_index() const { return page_index_; }  // 0-based
  int page_count() const { return report_ ? report_->PageCount() : 0; }
  // Shows page `index` (0-based, clamped to the report's pages) from its top.
  void ShowPage(int index);

  double zoom() const { return zoom_; }  // percent
  // Sets the zoom (clamped to the smallest and largest zoom), keeping the
  // point of the page at the middle of the view where it is.
  void SetZoom(double percent);

  // Dots per inch of the shown page: the screen's resolution times the zoom.
  double dots_per_inch() const;
  // The shown page's size on screen; empty when nothing is shown.
  QSize page_size() const;
  PreviewSheet* sheet() const { return sheet_; }

 public slots:
  void NextPage();
  void PreviousPage();
  void ZoomIn();
  void ZoomOut();

 signals:
  void PageChanged(int page_index, int page_count);
  void ZoomChanged(double percent);

 protected:
  // Half the wheel's turn in pixels (a notch of 120 moves 60), upward for a
  // forward turn.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Render();

  std::shared_ptr<const RecordedReport> report_;
  PreviewSheet* sheet_;
  int page_index_ = 0;
  double zoom_ = kStartZoom;
};

}  // namespace qx::ui

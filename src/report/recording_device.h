// The canvas device of every Qt output: records one report run into a
// RecordedReport and measures text in the fixed unit the renderers draw in.
#pragma once

#include <QImage>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/report/canvas_device.h"
#include "report/canvas_font.h"
#include "report/page_progress.h"
#include "report/recorded_report.h"

namespace qx {

// The resolution of a tiled fill for a picture `picture_width` pixels wide:
// 96 dpi under 50 pixels, 96 more for every further hundred.
int TileDotsPerInch(int picture_width);
// The longest side of a tiled fill's picture, in pixels.
inline constexpr double kMaxTiledFillPixels = 4000;

class RecordingDevice final : public CanvasDevice {
 public:
  // Needs a QGuiApplication (the font database). Starts with one empty page.
  explicit RecordingDevice(PageOrientation orientation = PageOrientation::kPortrait,
                           PaperSize paper = PaperSize::kLetter);

  double PageWidth() const override;
  double PageHeight() const override;
  PageOrientation Orientation() const override;

  // Page macros are measured as one digit each, the width of the page
  // numbers of nearly every report.
  double TextWidth(std::string_view utf8, const ReportFont& font) override;
  double LineHeight(const ReportFont& font) override;
  double Ascent(const ReportFont& font) override;

  void DrawText(double x, double baseline_y, std::string_view utf8,
                const ReportFont& font) override;
  void DrawLine(ReportPoint from, ReportPoint to, const ReportPen& pen) override;
  void DrawRectangle(ReportPoint top_left, ReportPoint bottom_right, const ReportPen& pen,
                     const ReportBrush& brush) override;
  void DrawEllipse(ReportPoint top_left, ReportPoint bottom_right, const ReportPen& pen,
                   const ReportBrush& brush) override;
  void DrawPolygon(const std::vector<ReportPoint>& points, const ReportPen& pen,
                   const ReportBrush& brush) override;
  // The picture is decoded once per file and run; the pages share it.
  bool DrawPicture(ReportPoint top_left, ReportPoint bottom_right,
                   const std::string& file_path) override;
  // Records the fill as one picture of the part of the rectangle that lies
  // on the page.
  bool DrawTiledPicture(ReportPoint top_left, ReportPoint bottom_right,
                        const std::string& file_path) override;

  void NewPage() override;
  // Told of every page after the first as the run starts it.
  void SetPageProgress(PageProgress progress) { page_progress_ = std::move(progress); }

  const RecordedReport& report() const { return report_; }
  // Hands over the recording; the device starts again with one empty page.
  RecordedReport TakeReport();

 private:
  void Add(DrawOperation operation);
  const QImage& Picture(const std::string& file_path);

  RecordedReport report_;
  FontCache fonts_;
  std::map<std::string, QImage> pictures_;
  PageProgress page_progress_;  // by file path; null when unreadable
};

}  // namespace qx

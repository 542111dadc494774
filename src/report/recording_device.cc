// Recording of report runs.
#include "report/recording_device.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QString>

#include <cassert>
#include <utility>

namespace qx {

RecordingDevice::RecordingDevice(PageOrientation orientation, PaperSize paper) {
  assert(QGuiApplication::instance() != nullptr && "text metrics need a QGuiApplication");
  report_.paper = paper;
  report_.orientation = orientation;
  report_.pages.emplace_back();
}

double RecordingDevice::PageWidth() const {
  return report_.PageWidth();
}
double RecordingDevice::PageHeight() const {
  return report_.PageHeight();
}
PageOrientation RecordingDevice::Orientation() const {
  return report_.orientation;
}

double RecordingDevice::TextWidth(std::string_view utf8, const ReportFont& font) {
  const std::string measured = HasPageMacros(utf8) ? FillPageMacros(utf8, 1, 1) : std::string(utf8);
  return fonts_.Metrics(font).horizontalAdvance(
             QString::fromUtf8(measured.data(), static_cast<qsizetype>(measured.size()))) /
         kUnitsPerInch;
}

double RecordingDevice::LineHeight(const ReportFont& font) {
  return fonts_.Metrics(font).lineSpacing() / kUnitsPerInch;
}

double RecordingDevice::Ascent(const ReportFont& font) {
  return fonts_.Metrics(font).ascent() / kUnitsPerInch;
}

void RecordingDevice::DrawText(double x, double baseline_y, std::string_view utf8,
                               const ReportFont& font) {
  if (utf8.empty()) return;
  Add(TextOperation{{x, baseline_y}, std::string(utf8), font});
}

void RecordingDevice::DrawLine(ReportPoint from, ReportPoint to, const ReportPen& pen) {
  Add(LineOperation{from, to, pen});
}

void RecordingDevice::DrawRectangle(ReportPoint top_left, ReportPoint bottom_right,
                                    const ReportPen& pen, const ReportBrush& brush) {
  Add(RectangleOperation{top_left, bottom_right, pen, brush});
}

void RecordingDevice::DrawEllipse(ReportPoint top_left, ReportPoint bottom_right,
                                  const ReportPen& pen, const ReportBrush& brush) {
  Add(EllipseOperation{top_left, bottom_right, pen, brush});
}

void RecordingDevice::DrawPolygon(const std::vector<ReportPoint>& points, const ReportPen& pen,
                                  const ReportBrush& brush) {
  if (points.size() < 2) return;
  Add(PolygonOperation{points, pen, brush});
}

bool RecordingDevice::DrawPicture(ReportPoint top_left, ReportPoint bottom_right,
                                  const std::string& file_path) {
  auto found = pictures_.find(file_path);
  if (found == pictures_.end()) {
    QImageReader reader(QString::fromStdString(file_path));
    reader.setAutoTransform(true);
    found = pictures_.emplace(file_path, reader.read()).first;
  }
  if (found->second.isNull()) return false;
  Add(PictureOperation{top_left, bottom_right, found->second, file_path});
  return true;
}

void RecordingDevice::NewPage() {
  report_.pages.emplace_back();
  if (page_progress_) page_progress_(static_cast<int>(report_.pages.size()), 0);
}

RecordedReport RecordingDevice::TakeReport() {
  RecordedReport taken = std::move(report_);
  report_ = RecordedReport{taken.paper, taken.orientation, {}, {}};
  report_.pages.emplace_back();
  pictures_.clear();
  return taken;
}

void RecordingDevice::Add(DrawOperation operation) {
  report_.pages.back().operations.push_back(std::move(operation));
}

}  // namespace qx

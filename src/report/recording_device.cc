// Recording of report runs.
#include "report/recording_device.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace qx {

// The first page exists from the start, so Add can always append to the last page.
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
  // Filling each macro with 1 measures it as one digit; text without macros skips the copy.
  const std::string measured = HasPageMacros(utf8) ? FillPageMacros(utf8, 1, 1) : std::string(utf8);
  // Font metrics come in kUnitsPerInch units, and dividing turns them into the inches the layout
  // uses.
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
  // A polygon of fewer than two points records nothing.
  if (points.size() < 2) return;
  Add(PolygonOperation{points, pen, brush});
}

const QImage& RecordingDevice::Picture(const std::string& file_path) {
  auto found = pictures_.find(file_path);
  // A failed read is cached too, as a null image, so an unreadable file is tried once per run and
  // every call still reports it.
  if (found == pictures_.end()) {
    QImageReader reader(QString::fromStdString(file_path));
    // Applies the orientation stored in the file, so a rotated photo is recorded upright.
    reader.setAutoTransform(true);
    found = pictures_.emplace(file_path, reader.read()).first;
  }
  return found->second;
}

bool RecordingDevice::DrawPicture(ReportPoint top_left, ReportPoint bottom_right,
                                  const std::string& file_path) {
  const QImage& picture = Picture(file_path);
  if (picture.isNull()) return false;
  Add(PictureOperation{top_left, bottom_right, picture, file_path});
  return true;
}

// With the default round-to-nearest mode, 320 pixels give 3.2, which rounds to 3, so the result is
// 96 times 4, or 384 dpi.
int TileDotsPerInch(int picture_width) {
  // Halves go to the even neighbour: 150 pixels give 288 dpi.
  return 96 * (static_cast<int>(std::nearbyint(picture_width / 100.0)) + 1);
}

bool RecordingDevice::DrawTiledPicture(ReportPoint top_left, ReportPoint bottom_right,
                                       const std::string& file_path) {
  const QImage& tile = Picture(file_path);
  if (tile.isNull()) return false;
  const double left = std::min(top_left.x, bottom_right.x);
  const double top = std::min(top_left.y, bottom_right.y);
  // Only the part on the page is rendered: a sheet drawn over two pages
  // reaches far below (or above) this one.
  const double x1 = std::max(left, 0.0);
  const double y1 = std::max(top, 0.0);
  const double x2 = std::min(std::max(top_left.x, bottom_right.x), PageWidth());
  const double y2 = std::min(std::max(top_left.y, bottom_right.y), PageHeight());
  // A rectangle wholly off the page or of no size records nothing but still counts as drawn; false
  // is kept for an unreadable picture.
  if (!(x2 > x1) || !(y2 > y1)) return true;
  const double dpi = TileDotsPerInch(tile.width());
  // A very large picture renders at a lower resolution; its tiles keep
  // their size on the page.
  const double scale = std::min(1.0, kMaxTiledFillPixels / (std::max(x2 - x1, y2 - y1) * dpi));
  // For a 500-pixel-wide tile (576 dpi) filling a whole Letter page, the 11 inches would take 6336
  // pixels, so the scale is 4000/6336, about 0.63.
  const int width = std::max(1, static_cast<int>(std::ceil((x2 - x1) * dpi * scale)));
  const int height = std::max(1, static_cast<int>(std::ceil((y2 - y1) * dpi * scale)));
  QImage fill(width, height, QImage::Format_RGB32);
  fill.fill(Qt::white);
  QPainter painter(&fill);
  // Drawing happens in unscaled tile pixels, and the painter's scale maps them onto the smaller
  // fill.
  painter.scale(scale, scale);
  // The tiles start at the rectangle's corner, also where the page cut it.
  const QPointF offset(std::fmod((x1 - left) * dpi, tile.width()),
                       std::fmod((y1 - top) * dpi, tile.height()));
  // A rectangle that starts one inch above the page, with a 100-pixel square tile at 192 dpi,
  // gives 192 mod 100, so tiling starts 92 pixels into the tile and the pattern continues from the
  // corner above.
  painter.drawTiledPixmap(QRectF(0, 0, (x2 - x1) * dpi, (y2 - y1) * dpi), QPixmap::fromImage(tile),
                          offset);
  painter.end();
  // The fill covers only the clipped part, so the recorded rectangle runs from (x1, y1) to (x2,
  // y2) rather than between the requested corners.
  Add(PictureOperation{{x1, y1}, {x2, y2}, fill, file_path});
  return true;
}

void RecordingDevice::NewPage() {
  report_.pages.emplace_back();
  // Reports the new page's number, 2 on the first call, with 0 as the second argument.
  if (page_progress_) page_progress_(static_cast<int>(report_.pages.size()), 0);
}

RecordedReport RecordingDevice::TakeReport() {
  RecordedReport taken = std::move(report_);
  // Paper and orientation carry over, the title is emptied and one empty page is restored;
  // clearing the cache makes the next run decode its pictures again.
  report_ = RecordedReport{taken.paper, taken.orientation, {}, {}};
  report_.pages.emplace_back();
  pictures_.clear();
  return taken;
}

void RecordingDevice::Add(DrawOperation operation) {
  // The constructor and TakeReport both leave at least one page, so back() always has an element.
  report_.pages.back().operations.push_back(std::move(operation));
}

}  // namespace qx

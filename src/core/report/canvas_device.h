// What the report canvas needs from an output: text metrics and a handful of
// primitive drawing operations, all in inches from the page's top-left
// corner with y growing downward. The Qt side implements it by recording the
// operations into pages; tests implement it with simple fixed metrics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/report/canvas_style.h"

namespace qx {

struct ReportPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const ReportPoint&, const ReportPoint&) = default;
};

// Placeholders that a device replaces, once the report is complete, by the
// current page number and the total number of pages.
inline constexpr std::string_view kCurrentPageMacro = "\x01PAGE\x01";
inline constexpr std::string_view kTotalPagesMacro = "\x01PAGES\x01";

class CanvasDevice {
 public:
  virtual ~CanvasDevice() = default;

  virtual double PageWidth() const = 0;   // inches
  virtual double PageHeight() const = 0;  // inches
  virtual PageOrientation Orientation() const = 0;

  // Width of a text, and the distance between two baselines, in a font.
  virtual double TextWidth(std::string_view utf8, const ReportFont& font) = 0;
  virtual double LineHeight(const ReportFont& font) = 0;
  // Height of the font above its baseline.
  virtual double Ascent(const ReportFont& font) = 0;

  // Text starting at x with its baseline at y (before the font's rotation,
  // which turns it about that point).
  virtual void DrawText(double x, double baseline_y, std::string_view utf8,
                        const ReportFont& font) = 0;
  virtual void DrawLine(ReportPoint from, ReportPoint to, const ReportPen& pen) = 0;
  virtual void DrawRectangle(ReportPoint top_left, ReportPoint bottom_right, const ReportPen& pen,
                             const ReportBrush& brush) = 0;
  virtual void DrawEllipse(ReportPoint top_left, ReportPoint bottom_right, const ReportPen& pen,
                           const ReportBrush& brush) = 0;
  virtual void DrawPolygon(const std::vector<ReportPoint>& points, const ReportPen& pen,
                           const ReportBrush& brush) = 0;
  // A picture file stretched into the rectangle. Returns false when the
  // picture cannot be loaded (nothing is drawn then).
  virtual bool DrawPicture(ReportPoint top_left, ReportPoint bottom_right,
                           const std::string& file_path) = 0;
  // A picture file repeated at its own size over the rectangle from its
  // top-left corner, cut at the rectangle's edges: rendered as a picture of
  // the rectangle's size at 96 x (round(picture width in pixels / 100) + 1)
  // dots per inch. A device that cannot tile stretches the picture instead.
  virtual bool DrawTiledPicture(ReportPoint top_left, ReportPoint bottom_right,
                                const std::string& file_path) {
    return DrawPicture(top_left, bottom_right, file_path);
  }

  // Ends the current page and starts the next one.
  virtual void NewPage() = 0;
};

}  // namespace qx

// A canvas device with fixed metrics that records what is drawn: every
// character is 0.01 x size inches wide (0.1 in at 10 pt), a line is
// size / 72 x 1.2 inches high and the ascent is size / 72.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/report/canvas_device.h"

namespace qx::testing {

// Records one call to DrawText: x and y are the start of the baseline in inches, and page is the
// count of NewPage calls made before it, so text drawn after two NewPage calls has page 2.
struct DrawnText {
  double x = 0;
  double y = 0;
  std::string text;
  ReportFont font;
  int page = 0;          // 0: the first page
  double Right() const;  // x + the text's width
};

struct DrawnLine {
  ReportPoint from;
  ReportPoint to;
  ReportPen pen;
};

// Shared by DrawRectangle and DrawEllipse: the corners bound the shape.
struct DrawnRectangle {
  ReportPoint top_left;
  ReportPoint bottom_right;
  ReportPen pen;
  ReportBrush brush;
};

struct DrawnPicture {
  ReportPoint top_left;
  ReportPoint bottom_right;
  std::string path;
  bool tiled = false;  // repeated at its own size rather than stretched
};

double FakeTextWidth(std::string_view text, double size);
double FakeLineHeight(double size);

// Reports a letter page of 8.5 x 11 inches, turned to 11 x 8.5 in landscape, and keeps each
// drawing call in the public vectors below for tests to inspect.
class FakeDevice final : public CanvasDevice {
 public:
  explicit FakeDevice(PageOrientation orientation = PageOrientation::kPortrait)
      : orientation_(orientation) {}

  double PageWidth() const override {
    return orientation_ == PageOrientation::kPortrait ? 8.5 : 11.0;
  }
  double PageHeight() const override {
    return orientation_ == PageOrientation::kPortrait ? 11.0 : 8.5;
  }
  PageOrientation Orientation() const override { return orientation_; }

  double TextWidth(std::string_view utf8, const ReportFont& font) override {
    return FakeTextWidth(utf8, font.size);
  }
  double LineHeight(const ReportFont& font) override { return FakeLineHeight(font.size); }
  // The ascent is the point size in inches, 0.25 in at 18 pt, while the line height is 1.2 times
  // that.
  double Ascent(const ReportFont& font) override { return font.size / 72.0; }

  void DrawText(double x, double baseline_y, std::string_view utf8,
                const ReportFont& font) override {
    texts.push_back({x, baseline_y, std::string(utf8), font, new_pages});
  }
  void DrawLine(ReportPoint from, ReportPoint to, const ReportPen& pen) override {
    lines.push_back({from, to, pen});
  }
  void DrawRectangle(ReportPoint top_left, ReportPoint bottom_right, const ReportPen& pen,
                     const ReportBrush& brush) override {
    rectangles.push_back({top_left, bottom_right, pen, brush});
  }
  void DrawEllipse(ReportPoint top_left, ReportPoint bottom_right, const ReportPen& pen,
                   const ReportBrush& brush) override {
    ellipses.push_back({top_left, bottom_right, pen, brush});
  }
  // Only the points are kept; the pen and brush of a polygon are dropped.
  void DrawPolygon(const std::vector<ReportPoint>& points, const ReportPen&,
                   const ReportBrush&) override {
    polygons.push_back(points);
  }
  bool DrawPicture(ReportPoint top_left, ReportPoint bottom_right,
                   const std::string& file_path) override {
    // A path listed in unloadable makes the draw fail and records nothing, so tests can check how
    // a picture that will not load is handled.
    if (unloadable.count(file_path) > 0) return false;
    pictures.push_back({top_left, bottom_right, file_path});
    return true;
  }
  bool DrawTiledPicture(ReportPoint top_left, ReportPoint bottom_right,
                        const std::string& file_path) override {
    if (unloadable.count(file_path) > 0) return false;
    pictures.push_back({top_left, bottom_right, file_path, true});
    return true;
  }
  // Only counts; texts drawn afterwards take the new count as their page.
  void NewPage() override { ++new_pages; }

  // The first text drawn that equals `text`, if any.
  std::optional<DrawnText> Find(std::string_view text) const;
  // The texts drawn, in order.
  std::vector<std::string> Texts() const;

  std::vector<DrawnText> texts;
  std::vector<DrawnLine> lines;
  std::vector<DrawnRectangle> rectangles;
  // Ellipses reuse the rectangle record for their bounding box.
  std::vector<DrawnRectangle> ellipses;
  std::vector<std::vector<ReportPoint>> polygons;
  std::vector<DrawnPicture> pictures;
  // Paths whose pictures fail to draw, set by the test.
  std::set<std::string> unloadable;
  int new_pages = 0;

 private:
  PageOrientation orientation_;
};

}  // namespace qx::testing

// One report run as recorded pages of drawing operations, in inches from the
// page's top-left corner. The preview, the printer, PDF and HTML all render
// from it, so every output shows the same pages.
#pragma once

#include <QImage>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/report/canvas_device.h"
#include "core/report/canvas_style.h"
#include "core/report/paper_size.h"

namespace qx {

struct PageSizeInches {
  double width = 0;
  double height = 0;
};

// The paper in inches, width and height swapped for landscape.
PageSizeInches PaperInches(PaperSize paper, PageOrientation orientation);

// Text starting at `position`, which is on its baseline; the font's rotation
// turns it about that point. The text may hold page macros.
struct TextOperation {
  ReportPoint position;
  std::string text;  // UTF-8
  ReportFont font;
};

struct LineOperation {
  ReportPoint from;
  ReportPoint to;
  ReportPen pen;
};

struct RectangleOperation {
  ReportPoint top_left;
  ReportPoint bottom_right;
  ReportPen pen;
  ReportBrush brush;
};

struct EllipseOperation {
  ReportPoint top_left;
  ReportPoint bottom_right;
  ReportPen pen;
  ReportBrush brush;
};

struct PolygonOperation {
  std::vector<ReportPoint> points;
  ReportPen pen;
  ReportBrush brush;
};

// A picture stretched into a rectangle, kept decoded: pictures that came
// from JPEG files are bitmaps again here.
struct PictureOperation {
  ReportPoint top_left;
  ReportPoint bottom_right;
  QImage image;
  std::string file_path;  // where it came from, for messages and tests
};

using DrawOperation = std::variant<TextOperation, LineOperation, RectangleOperation,
                                   EllipseOperation, PolygonOperation, PictureOperation>;

struct RecordedPage {
  std::vector<DrawOperation> operations;  // in drawing order
};

struct RecordedReport {
  PaperSize paper = PaperSize::kLetter;
  PageOrientation orientation = PageOrientation::kPortrait;
  std::vector<RecordedPage> pages;
  // The document title of print jobs and PDF files: the test's file name, or
  // the report title while the test is unsaved.
  std::string title;

  int PageCount() const { return static_cast<int>(pages.size()); }
  double PageWidth() const { return PaperInches(paper, orientation).width; }
  double PageHeight() const { return PaperInches(paper, orientation).height; }
};

bool HasPageMacros(std::string_view text);

// The text with the current-page macro replaced by `page_number` and the
// total-pages macro by `page_count`.
std::string FillPageMacros(std::string_view text, int page_number, int page_count);

}  // namespace qx

// The report canvas every report is drawn on: a cursor (x, y), a current font,
// pen and brush, tab stops and memo buffers over an output device. Units are
// inches from the page's top-left corner, y downward, margins 0.5 inch.
//
// Text lines: y is the baseline of the line being written. The line height is
// the device's distance between two baselines in the current font; CrLf moves
// y down by it. Home puts the baseline of the first line on the top margin.
// PrintMemo prints each wrapped line on the current baseline and then moves y
// down one line height, so afterwards y is the baseline of the line below the
// last one printed, as after Print and CrLf.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/report/canvas_device.h"
#include "core/report/canvas_style.h"
#include "core/report/canvas_tabs.h"
#include "core/report/memo_buffer.h"

namespace qx {

class ReportCanvas {
 public:
  static constexpr double kMargin = 0.5;

  explicit ReportCanvas(CanvasDevice& device);

  CanvasDevice& device() { return device_; }

  // Page and margins.
  double PageWidth() const { return device_.PageWidth(); }
  double PageHeight() const { return device_.PageHeight(); }
  PageOrientation Orientation() const { return device_.Orientation(); }
  bool Landscape() const { return Orientation() == PageOrientation::kLandscape; }
  double MarginLeft() const { return kMargin; }
  double MarginRight() const { return kMargin; }
  double MarginTop() const { return kMargin; }
  double MarginBottom() const { return kMargin; }

  // Cursor.
  double x() const { return x_; }
  double y() const { return y_; }
  void set_x(double x) { x_ = x; }
  void set_y(double y) { y_ = y; }
  void Home();
  double LineHeight();  // of the current font
  void CrLf();          // next line, at the left margin
  void Cr();            // back to the left margin

  // Font.
  const ReportFont& font() const { return font_; }
  void SetFont(const ReportFont& font) { font_ = font; }
  void SetFontColor(ReportColor color) { font_.color = color; }
  void SetFontSize(double points) { font_.size = points; }
  void SetBold(bool on) { font_.bold = on; }
  void SetItalic(bool on) { font_.italic = on; }
  void SetUnderline(bool on) { font_.underline = on; }
  void SetRotation(double degrees) { font_.rotation = degrees; }

  // Text on the current baseline. Each leaves x after the end of the text.
  void Print(std::string_view text);                        // from x
  void PrintLeft(std::string_view text, double x);          // starting at x
  void PrintCenter(std::string_view text, double x);        // centred on x
  void PrintRight(std::string_view text, double x);         // ending at x
  void PrintXY(double x, double y, std::string_view text);  // y is the baseline
  // Width in the current font. The page macros count as the current page
  // number; the output fills in the real numbers when the report is complete.
  double TextWidth(std::string_view text);

  // Tab stops: each PrintTab fills the next cell of the row on the current
  // line. A cell's box spans one line height, from the font's ascent above the
  // baseline; shade fills it grey before the text, box sides are drawn with the
  // current pen. CrLf, Cr and TabStart begin a new row at the first tab.
  void ClearTabs();
  void SetTab(std::optional<double> left, TextJustify justify, double width, double margin,
              BoxSides box = kBoxNone, int shade_percent = 0);
  void PrintTab(std::string_view text);
  void TabStart() { next_tab_ = 0; }
  int TabCount() const { return static_cast<int>(tabs_.size()); }
  double TabLeft(int index) const;  // resolved left side of a tab

  // Memo buffers, wrapped in the current font. PrintMemo prints the lines not
  // yet printed, at most `max_lines` of them (0: all). With `new_page`, a line
  // whose baseline would fall below the bottom margin goes to a new page first.
  void PrintMemo(MemoBuffer& buffer, int max_lines, bool new_page);
  int MemoLines(const MemoBuffer& buffer);                      // lines not yet printed
  std::vector<std::string> WrapMemo(const MemoBuffer& buffer);  // those lines
  // Lines of the current font whose baseline still fits between y and the
  // bottom margin, the line at y included. The canvas has a single column, so
  // ColumnLinesLeft is the same count.
  int LinesLeft();
  int ColumnLinesLeft() { return LinesLeft(); }
  int LinesLeftAbove(double lowest_baseline);

  // Pen widths: a negative width -N is N hundredths of an inch, a positive
  // width N is N pixels at 96 dots per inch, 0 the thinnest line.
  void SetPen(ReportColor color, double width, PenStyle style = PenStyle::kSolid);
  const ReportPen& pen() const { return pen_; }  // width in points, as the device takes it
  void SetBrush(ReportColor color, BrushStyle style = BrushStyle::kSolid);
  const ReportBrush& brush() const { return brush_; }
  static double PenWidthInPoints(double canvas_width);

  // Shapes: outlines with the pen, insides with the brush.
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void Rectangle(double x1, double y1, double x2, double y2);
  void Ellipse(double x1, double y1, double x2, double y2);
  void Polygon(const std::vector<ReportPoint>& points);
  void FillRect(double x1, double y1, double x2, double y2);  // brush only
  // False when the picture cannot be loaded (nothing is drawn).
  bool PrintBitmapRect(double x1, double y1, double x2, double y2, const std::string& picture);
  // The picture repeated at its own size over the rectangle (pattern fills).
  bool PrintTiledBitmapRect(double x1, double y1, double x2, double y2, const std::string& picture);

  void NewPage();  // the next page, position at home
  int PageNumber() const { return page_number_; }

 private:
  double JustifiedX(std::string_view text, double left, double right, TextJustify justify);
  void DrawTextAt(double x, std::string_view text);

  CanvasDevice& device_;
  double x_ = kMargin;
  double y_ = kMargin;
  ReportFont font_;
  ReportPen pen_;
  ReportBrush brush_;
  ReportPoint pen_position_;
  std::vector<TabStop> tabs_;
  int next_tab_ = 0;
  int page_number_ = 1;
};

}  // namespace qx

/*
 * A page cursor over a CanvasDevice that keeps x, y, the page number, the font, pen, brush and tab
 * stops, and turns text placement, tab cells, wrapped memos and shapes into device calls. Printing
 * text moves x past it, following the font's rotation; CrLf adds one line height of the current
 * font to y and returns x to the left margin, so spacing depends on the font set before it. Memos
 * are wrapped against the current font, and a MemoBuffer's printed count lets one memo be
 * continued over several calls. NewPage advances the device and the page count and homes the
 * cursor.
 */
#include "core/report/report_canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "core/report/text_wrap.h"

namespace qx {
namespace {

constexpr double kFitTolerance = 1e-9;

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
  return text;
}

ReportColor GreyForShade(int shade_percent) {
  const int percent = std::clamp(shade_percent, 0, 100);
  // The shade is a darkness percentage: 25 gives lround(255 * 75 / 100) = 191 in each of the three
  // bytes, 0 gives white and 100 black.
  const auto level = static_cast<ReportColor>(std::lround(255.0 * (100 - percent) / 100.0));
  return level | (level << 8) | (level << 16);
}

}  // namespace

ReportCanvas::ReportCanvas(CanvasDevice& device) : device_(device) {}

void ReportCanvas::Home() {
  x_ = MarginLeft();
  y_ = MarginTop();
  // Resetting the tab index makes the next PrintTab start at the first stop.
  next_tab_ = 0;
}

double ReportCanvas::LineHeight() {
  return device_.LineHeight(font_);
}

void ReportCanvas::CrLf() {
  y_ += LineHeight();
  Cr();
}

void ReportCanvas::Cr() {
  x_ = MarginLeft();
  next_tab_ = 0;
}

double ReportCanvas::TextWidth(std::string_view text) {
  // Text without a 0x01 byte is measured as is; otherwise both page macros are measured as the
  // current page's digits, so on page 7 each counts as "7".
  if (text.find('\x01') == std::string_view::npos) return device_.TextWidth(text, font_);
  const std::string page = std::to_string(page_number_);
  std::string measured = ReplaceAll(std::string(text), kCurrentPageMacro, page);
  measured = ReplaceAll(std::move(measured), kTotalPagesMacro, page);
  return device_.TextWidth(measured, font_);
}

void ReportCanvas::DrawTextAt(double x, std::string_view text) {
  // Empty text only moves x; nothing is drawn.
  if (text.empty()) {
    x_ = x;
    return;
  }
  device_.DrawText(x, y_, text, font_);
  const double width = TextWidth(text);
  // Rotation is in degrees and y grows downwards, so at 90 degrees x stays put and y goes up by
  // the text's width.
  const double radians = font_.rotation * std::numbers::pi / 180.0;
  x_ = x + width * std::cos(radians);
  y_ -= width * std::sin(radians);
}

void ReportCanvas::Print(std::string_view text) {
  DrawTextAt(x_, text);
}

void ReportCanvas::PrintLeft(std::string_view text, double x) {
  DrawTextAt(x, text);
}

void ReportCanvas::PrintCenter(std::string_view text, double x) {
  DrawTextAt(x - TextWidth(text) / 2, text);
}

void ReportCanvas::PrintRight(std::string_view text, double x) {
  DrawTextAt(x - TextWidth(text), text);
}

void ReportCanvas::PrintXY(double x, double y, std::string_view text) {
  y_ = y;
  DrawTextAt(x, text);
}

double ReportCanvas::JustifiedX(std::string_view text, double left, double right,
                                TextJustify justify) {
  switch (justify) {
    case TextJustify::kLeft:
      return left;
    case TextJustify::kCenter:
      // Left 1, right 3 and a text 1 wide start at 1.5.
      return (left + right - TextWidth(text)) / 2;
    case TextJustify::kRight:
      return right - TextWidth(text);
  }
  // Reached only for a value outside the three enumerators.
  return left;
}

// --- Tabs ---

void ReportCanvas::ClearTabs() {
  tabs_.clear();
  next_tab_ = 0;
}

void ReportCanvas::SetTab(std::optional<double> left, TextJustify justify, double width,
                          double margin, BoxSides box, int shade_percent) {
  tabs_.push_back(TabStop{left, justify, width, margin, box, shade_percent});
}

double ReportCanvas::TabLeft(int index) const {
  assert(index >= 0 && index < TabCount());
  const TabStop& tab = tabs_[static_cast<std::size_t>(index)];
  // A stop without its own left starts where the previous one ends, back to the margin: widths 1
  // and 2 with no lefts put stop 2 at the margin plus 3.
  if (tab.left) return *tab.left;
  if (index == 0) return MarginLeft();
  const TabStop& previous = tabs_[static_cast<std::size_t>(index - 1)];
  return TabLeft(index - 1) + previous.width;
}

void ReportCanvas::PrintTab(std::string_view text) {
  assert(next_tab_ < TabCount() && "PrintTab past the last tab stop");
  // With asserts off, cells past the last stop are dropped and x stays.
  if (next_tab_ >= TabCount()) return;
  const TabStop& tab = tabs_[static_cast<std::size_t>(next_tab_)];
  const double left = TabLeft(next_tab_);
  const double right = left + tab.width;
  // The cell reaches from the font's ascent above the baseline down one line height.
  const double top = y_ - device_.Ascent(font_);
  const double bottom = top + LineHeight();
  ++next_tab_;

  if (tab.shade_percent > 0) {
    device_.DrawRectangle({left, top}, {right, bottom}, ReportPen{kBlack, 0, PenStyle::kClear},
                          ReportBrush{GreyForShade(tab.shade_percent), BrushStyle::kSolid});
  }
  if (tab.box.left) device_.DrawLine({left, top}, {left, bottom}, pen_);
  if (tab.box.top) device_.DrawLine({left, top}, {right, top}, pen_);
  if (tab.box.right) device_.DrawLine({right, top}, {right, bottom}, pen_);
  if (tab.box.bottom) device_.DrawLine({left, bottom}, {right, bottom}, pen_);

  // The margin is kept only on the side the text is aligned to; centred text keeps it on both
  // sides.
  const double inner_left = left + (tab.justify == TextJustify::kRight ? 0 : tab.margin);
  const double inner_right = right - (tab.justify == TextJustify::kLeft ? 0 : tab.margin);
  if (!text.empty())
    device_.DrawText(JustifiedX(text, inner_left, inner_right, tab.justify), y_, text, font_);
  // x goes to the cell's right edge even when the text is empty, so the next cell follows.
  x_ = right;
}

// --- Memos ---

std::vector<std::string> ReportCanvas::WrapMemo(const MemoBuffer& buffer) {
  std::vector<std::string> lines =
      WrapText(buffer.text(), buffer.right() - buffer.left(),
               [this](std::string_view text) { return TextWidth(text); });
  // Lines already marked printed are dropped from the front; a negative count counts as zero, and
  // a count past the end leaves nothing.
  const auto printed =
      std::min(lines.size(), static_cast<std::size_t>(std::max(buffer.printed_lines(), 0)));
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(printed));
  return lines;
}

int ReportCanvas::MemoLines(const MemoBuffer& buffer) {
  return static_cast<int>(WrapMemo(buffer).size());
}

void ReportCanvas::PrintMemo(MemoBuffer& buffer, int max_lines, bool new_page) {
  const std::vector<std::string> lines = WrapMemo(buffer);
  std::size_t count = lines.size();
  // A max_lines of zero or less prints every remaining line.
  if (max_lines > 0) count = std::min(count, static_cast<std::size_t>(max_lines));
  for (std::size_t i = 0; i < count; ++i) {
    // A page is started only when the baseline has already passed the bottom margin, before the
    // line is drawn.
    if (new_page && y_ > PageHeight() - MarginBottom() + kFitTolerance) NewPage();
    const std::string& line = lines[i];
    device_.DrawText(JustifiedX(line, buffer.left(), buffer.right(), buffer.justify()), y_, line,
                     font_);
    y_ += LineHeight();
  }
  // Marking the lines makes the next WrapMemo of this buffer continue after them.
  buffer.MarkPrinted(static_cast<int>(count));
  Cr();
}

int ReportCanvas::LinesLeftAbove(double lowest_baseline) {
  if (y_ > lowest_baseline + kFitTolerance) return 0;
  // Baselines from y down to the lowest one, inclusive: y 9, lowest 10 and line height 0.2 give
  // floor(5) + 1 = 6; y equal to the lowest gives 1.
  return static_cast<int>(std::floor((lowest_baseline - y_) / LineHeight() + kFitTolerance)) + 1;
}

int ReportCanvas::LinesLeft() {
  return LinesLeftAbove(PageHeight() - MarginBottom());
}

// --- Pen, brush and shapes ---

double ReportCanvas::PenWidthInPoints(double canvas_width) {
  // Negative widths are hundredths of an inch (-10 gives 7.2 points), positive ones 96-per-inch
  // units (4 gives 3 points).
  if (canvas_width < 0) return -canvas_width / 100.0 * 72.0;
  return canvas_width * 72.0 / 96.0;
}

void ReportCanvas::SetPen(ReportColor color, double width, PenStyle style) {
  pen_ = ReportPen{color, PenWidthInPoints(width), style};
}

void ReportCanvas::SetBrush(ReportColor color, BrushStyle style) {
  brush_ = ReportBrush{color, style};
}

void ReportCanvas::MoveTo(double x, double y) {
  pen_position_ = {x, y};
}

void ReportCanvas::LineTo(double x, double y) {
  // The line starts at the last MoveTo or LineTo point, and its end becomes the start of the next
  // one.
  device_.DrawLine(pen_position_, {x, y}, pen_);
  pen_position_ = {x, y};
}

void ReportCanvas::Rectangle(double x1, double y1, double x2, double y2) {
  device_.DrawRectangle({x1, y1}, {x2, y2}, pen_, brush_);
}

void ReportCanvas::Ellipse(double x1, double y1, double x2, double y2) {
  device_.DrawEllipse({x1, y1}, {x2, y2}, pen_, brush_);
}

void ReportCanvas::Polygon(const std::vector<ReportPoint>& points) {
  device_.DrawPolygon(points, pen_, brush_);
}

void ReportCanvas::FillRect(double x1, double y1, double x2, double y2) {
  // A clear pen leaves only the brush's fill, with no outline.
  device_.DrawRectangle({x1, y1}, {x2, y2}, ReportPen{kBlack, 0, PenStyle::kClear}, brush_);
}

bool ReportCanvas::PrintBitmapRect(double x1, double y1, double x2, double y2,
                                   const std::string& picture) {
  return device_.DrawPicture({x1, y1}, {x2, y2}, picture);
}

bool ReportCanvas::PrintTiledBitmapRect(double x1, double y1, double x2, double y2,
                                        const std::string& picture) {
  return device_.DrawTiledPicture({x1, y1}, {x2, y2}, picture);
}

void ReportCanvas::NewPage() {
  device_.NewPage();
  // The page number is raised before anything is printed on the new page, so page macros are
  // measured with it.
  ++page_number_;
  Home();
}

}  // namespace qx

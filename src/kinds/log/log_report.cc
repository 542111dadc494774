/*
 * Draws the log sheet. A header band comes first, then the layout's columns in order, each running
 * from the header line h_ down to the sheet bottom s_, with depth mapped linearly onto that span.
 * PrintLogReportBody creates a Sheet; Draw sets t0_ and depth_, then h_ through Header, then the
 * legend and BottomBlock, which set s_, and only then k_ and g_, because every column method maps
 * depths through Y. All values are grid text parsed by Number, and cells that don't parse are
 * skipped. With two pages the sheet is drawn twice, spread over two page heights.
 */
#include "kinds/log/log_report.h"

#include <algorithm>
#include <cmath>

#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "core/report/page_frame.h"
#include "kinds/log/log_file.h"
#include "kinds/log/log_scale.h"

namespace qx::borehole {
namespace {

// Used only when a depth column's unit differs from the report's.
constexpr double kFeetPerMetre = 3.2808;
constexpr double kLegendHeight = 0.25;
constexpr double kMarker = 0.03;
constexpr ReportColor kVapourGrey = 0x808080;
// The most lines a single memo may print.
constexpr int kMaxMemoLines = 200;

// Text with blanks trimmed, parsed as a number. NaN and infinities count as no number, so they
// never reach the drawing arithmetic.
std::optional<double> Number(const std::string& text) {
  const auto value = ParseNumber(TrimBlanks(text));
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// The numeric values of one column from row 1 on. Rows that don't parse are dropped, so an empty
// result means the column has no usable data.
std::vector<double> ColumnValues(const Grid& grid, int col) {
  std::vector<double> values;
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (const auto v = Number(grid.Cell(col, row))) values.push_back(*v);
  }
  return values;
}

// Fills the rectangle with the picture repeated at its own size, cut at the
// rectangle's edges.
void TilePicture(ReportCanvas& c, double x1, double y1, double x2, double y2,
                 const std::string& picture) {
  // The y corners are ordered, so a bottom that lies above the top still gives a valid rectangle.
  c.PrintTiledBitmapRect(x1, std::min(y1, y2), x2, std::max(y1, y2), picture);
}

// Holds the page geometry shared by the column methods. Each method draws one layout column
// between x and x + w.
class Sheet {
 public:
  Sheet(ReportRun& run, const LogData& data, const LogPatterns& patterns)
      : run_(run), c_(run.canvas()), data_(data), patterns_(patterns) {}

  void Draw(double t0, double bottom);

 private:
  // Page y of a depth: the header line plus depth times page units per depth unit. It is valid
  // only after Draw has set h_ and k_.
  double Y(double depth) const { return h_ + depth * k_; }
  void SetFont(bool system) {
    c_.SetFont(system ? run_.fonts().SystemTextFont() : run_.fonts().UserTextFont());
  }
  // The pen takes the current font's colour, so the SetFont call before it decides the line
  // colour.
  void SolidPen(double width = -1) { c_.SetPen(c_.font().color, width); }
  void Line(double x1, double y1, double x2, double y2) {
    c_.MoveTo(x1, y1);
    c_.LineTo(x2, y2);
  }
  double Memo(const std::string& text, double left, double right, double y) {
    // The right edge is kept at least 0.1 past the left, so a very narrow column still gives the
    // memo room. The returned canvas y lets callers stack the next text under it.
    MemoBuffer memo(text, left, std::max(right, left + 0.1));
    c_.set_y(y);
    c_.PrintMemo(memo, kMaxMemoLines, false);
    return c_.y();
  }
  // Top and bottom of a sample's symbol.
  std::optional<std::pair<double, double>> SampleExtent(int row, double w) const;

  void Legend(double& bottom);
  void BottomBlock(double bottom);
  void Header();
  void DepthScale(double x, double w, bool feet);
  void Moistures(double x, double w);
  void Descriptions(double x, double w);
  void SoilSymbols(double x, double w);
  void Classification(double x, double w);
  void SampleSymbols(double x, double w);
  void SampleTexts(double x, double w, int col);
  void Vapours(double x, double w);
  void Well(double x, double w);
  void Comments(double x, double w, bool water_level);
  void HorizontalLines(double x, double w);

  ReportRun& run_;
  ReportCanvas& c_;
  const LogData& data_;
  const LogPatterns& patterns_;
  // t0_ is the sheet top and h_ the header line, both set by Draw and Header. s_ is the sheet
  // bottom from BottomBlock, k_ is (s_ - h_) / depth_, and g_ is the depth step of the horizontal
  // lines.
  double t0_ = 0, h_ = 0, s_ = 0, depth_ = kDefaultHoleDepth, k_ = 1, g_ = 1;
};

void Sheet::Legend(double& bottom) {
  // Runs only when the sample symbols column is on. Each list entry used by at least one sample
  // row is shown once, in list order.
  if (!data_.layout.row(kSampleSymbols).on) return;
  SetFont(false);
  double x = c_.MarginLeft() + 0.02;
  bool first = true;
  for (const PatternEntry& entry : patterns_.samples.entries) {
    bool used = false;
    for (int row = 1; row < data_.samples.RowCount() && !used; ++row)
      used = data_.samples.Cell(kSSymbol, row) == entry.file_name;
    if (!used) continue;
    // The frame is drawn and bottom moved up only at the first used entry; with no used entry,
    // bottom is unchanged.
    if (first) {
      SolidPen();
      c_.SetBrush(kWhite, BrushStyle::kClear);
      c_.Rectangle(c_.MarginLeft(), bottom - kLegendHeight, c_.PageWidth() - c_.MarginRight(),
                   bottom);
      bottom -= kLegendHeight;
      first = false;
    }
    c_.PrintBitmapRect(x, bottom + 0.02, x + kLegendHeight, bottom + kLegendHeight - 0.02,
                       entry.picture_path);
    c_.set_y(bottom + kLegendHeight * 2 / 3);
    c_.PrintLeft(entry.description, x + kLegendHeight + 0.02);
    // Entries sit 1.5 apart on one row, with no wrapping.
    x += 1.5;
  }
  if (!first) bottom -= 0.05;
}

void Sheet::BottomBlock(double bottom) {
  SetFont(false);
  const double lh = c_.LineHeight();
  const std::string& plate = data_.plate_number;
  // An empty plate number, or one starting with "*", gets no line here.
  const bool plate_line = !plate.empty() && plate.front() != '*';
  const int memo_lines = static_cast<int>(run_.document().headings().Lines(kRemarksSlot).size());
  s_ = bottom;
  // One line for the plate number or the first remark line, then one per further remark line. A
  // plate number with three remark lines moves s_ up three line heights.
  if (plate_line || memo_lines >= 1) s_ -= lh;
  if (memo_lines > 1) s_ -= (memo_lines - 1) * lh;
  // Long remarks must not leave the sheet without height.
  s_ = std::max(s_, h_ + kMinSheetHeight);
  // The plate number's panel starts 2 from the page's right edge.
  const double side_panel = c_.PageWidth() - 2;
  c_.set_y(s_ + lh);
  if (plate_line) {
    c_.PrintLeft("Plate Number", side_panel);
    c_.PrintRight(plate, c_.PageWidth() - c_.MarginRight());
  }
  // The remarks keep clear of the plate number's side panel.
  if (memo_lines > 0) {
    Memo(run_.document().headings().Text(kRemarksSlot), c_.MarginLeft(),
         plate_line ? side_panel - 0.1 : c_.PageWidth() - c_.MarginRight(), s_ + lh);
  }
}

void Sheet::Header() {
  c_.set_y(t0_);
  SetFont(true);
  const double lh = c_.LineHeight();
  // The header is at least 0.5 deep. Moisture data needs four lines, the title plus three legend
  // entries, and SPT and shear each add one line for their legend entry.
  double y = t0_ + 0.5;
  const bool moisture = !ColumnValues(data_.moisture, kMMoisture).empty() ||
                        !ColumnValues(data_.moisture, kMPlastic).empty() ||
                        !ColumnValues(data_.moisture, kMLiquid).empty();
  if (moisture) y = std::max(y, t0_ + 4 * lh);
  if (!ColumnValues(data_.moisture, kMSpt).empty()) y += lh;
  if (!ColumnValues(data_.moisture, kMShear).empty()) y += lh;
  h_ = y;
}

void Sheet::HorizontalLines(double x, double w) {
  SolidPen();
  // Horizontal lines every g_ depth units across the column.
  for (double d : DepthMarks(depth_, g_))
    Line(x, Y(d), x + w, Y(d));
}

void Sheet::DepthScale(double x, double w, bool feet) {
  SetFont(true);
  double depth = depth_;
  // The scale is converted only when the column's unit differs from the report's. A feet column on
  // a metric report spans depth_ × 3.2808.
  if (feet != run_.inputs().imperial)
    depth = feet ? depth_ * kFeetPerMetre : depth_ / kFeetPerMetre;
  // k is per unit of this column's own scale, so both depth columns span h_ to s_ whatever their
  // unit.
  const double k = (s_ - h_) / depth;
  const double step = DepthStep(k, c_.LineHeight());
  SolidPen();
  for (double d : DepthMarks(depth, step)) {
    const double y = h_ + d * k;
    Line(x, y, x + w, y);
    // Each label sits just above its line.
    c_.set_y(y - 0.02);
    c_.PrintCenter(FormatGeneral(d), x + w / 2);
  }
}

void Sheet::Moistures(double x, double w) {
  SetFont(true);
  c_.SetBold(false);
  c_.SetBrush(kWhite, BrushStyle::kClear);
  const double lh = c_.LineHeight();
  const Grid& g = data_.moisture;
  // Moisture, plastic and liquid values share one % axis, so its maximum is taken over all three.
  std::vector<double> limits = ColumnValues(g, kMMoisture);
  for (int col : {kMPlastic, kMLiquid}) {
    const auto more = ColumnValues(g, col);
    limits.insert(limits.end(), more.begin(), more.end());
  }
  const auto mmax = MoistureAxisMax(limits);
  const auto nmax = SptAxisMax(ColumnValues(g, kMSpt));
  const auto smax = ShearAxisMax(ColumnValues(g, kMShear));
  const ReportColor color = c_.font().color;
  double y = h_ + lh;
  // Axes, one text line each, with the data rows' grid below.
  if (nmax) {
    c_.SetPen(color, 1, PenStyle::kDashDot);
    c_.set_y(y);
    c_.PrintLeft("N", x + 0.02);
    // Nine labels at tenths of the width, each floor(nmax / 10) × p. With nmax 50 the labels run
    // 5, 10, … 45.
    for (int p = 1; p <= 9; ++p) {
      c_.PrintCenter(FormatGeneral(std::floor(*nmax / 10) * p), x + p * w / 10);
      // Vertical grid lines come from one axis only: moisture if present, else shear, else N.
      if (!smax && !mmax) Line(x + p * w / 10, y + 0.02, x + p * w / 10, s_);
    }
    y += lh;
  }
  if (smax) {
    c_.SetPen(color, 1, PenStyle::kDot);
    c_.set_y(y);
    c_.PrintLeft("MPa", x + 0.02);
    // One label per whole MPa below smax, placed at p / smax of the width.
    for (int p = 1; p < *smax; ++p) {
      c_.PrintCenter(std::to_string(p), x + p * w / *smax);
      if (!mmax) Line(x + p * w / *smax, y + 0.02, x + p * w / *smax, s_);
    }
    y += lh;
  }
  if (mmax) {
    // One interval per 5 %, with labels on every other line. An mmax of 60 gives 12 intervals
    // labelled 10, 20, … 50.
    const int intervals = static_cast<int>(*mmax / 10 * 2);
    c_.SetPen(color, 1, PenStyle::kDash);
    c_.set_y(y);
    c_.PrintLeft("%", x + 0.02);
    for (int p = 1; p < intervals; ++p) {
      const double px = x + p * w / intervals;
      if (p % 2 == 0) c_.PrintCenter(std::to_string(p * 5), px);
      Line(px, y + 0.02, px, s_);
    }
  }
  // Legend, upwards from just above the header line.
  c_.SetBrush(color, BrushStyle::kSolid);
  double ly = h_ + lh - 0.02;
  auto entry = [&](const std::string& text, auto symbol) {
    // Each entry first moves up one line, so the first sits just above h_ and later entries stack
    // upward into the header band.
    ly -= lh;
    symbol(x + 0.06, ly - 0.04);
    c_.set_y(ly);
    c_.PrintLeft(text, x + 0.12);
  };
  auto circle = [&](double px, double py) {
    c_.Ellipse(px - kMarker, py - kMarker, px + kMarker, py + kMarker);
  };
  auto square = [&](double px, double py) {
    c_.Rectangle(px - kMarker, py - kMarker, px + kMarker, py + kMarker);
  };
  auto triangle = [&](double px, double py) {
    c_.Polygon({{px, py - kMarker}, {px + kMarker, py + kMarker}, {px - kMarker, py + kMarker}});
  };
  auto cross = [&](double px, double py) {
    Line(px - kMarker, py - kMarker, px + kMarker, py + kMarker);
    Line(px + kMarker, py - kMarker, px - kMarker, py + kMarker);
  };
  auto n_mark = [&](double px, double py) {
    Line(px - kMarker, py - kMarker, px - kMarker, py + kMarker);
    Line(px - kMarker, py - kMarker, px + kMarker, py + kMarker);
    Line(px + kMarker, py - kMarker, px + kMarker, py + kMarker);
  };
  SolidPen();
  if (mmax) {
    entry("Plastic Limit (%)", triangle);
    entry("Natural Moisture (%)", circle);
    entry("Liquid Limit (%)", square);
  }
  c_.SetPen(color, -2, PenStyle::kDash);
  if (nmax) entry("SPT Blow Count", n_mark);
  if (smax) entry("Shear Strength (MPa)", cross);

  HorizontalLines(x, w);
  SolidPen();
  if (mmax) {
    std::optional<ReportPoint> last;
    for (int row = 1; row < g.RowCount(); ++row) {
      const auto depth = Number(g.Cell(kMDepth, row));
      if (!depth) continue;
      const double py = Y(*depth);
      // Values above the axis maximum are skipped, not clipped to the edge.
      if (const auto m = Number(g.Cell(kMMoisture, row)); m && *m <= *mmax) {
        const ReportPoint point{x + w * *m / *mmax, py};
        circle(point.x, point.y);
        // When join_values is on, each moisture point joins the previous plotted one, passing over
        // rows without a value.
        if (data_.join_values && last) Line(last->x, last->y, point.x, point.y);
        last = point;
      }
      std::optional<double> plastic_x;
      if (const auto pl = Number(g.Cell(kMPlastic, row)); pl && *pl <= *mmax) {
        plastic_x = x + w * *pl / *mmax;
        triangle(*plastic_x, py);
      }
      if (const auto ll = Number(g.Cell(kMLiquid, row)); ll && *ll <= *mmax) {
        square(x + w * *ll / *mmax, py);
        // Limits are joined only within a row, from plastic to liquid, and only when both lie on
        // the axis.
        if (data_.join_limits && plastic_x) Line(*plastic_x, py, x + w * *ll / *mmax, py);
      }
    }
  }
  // Shear and SPT are plotted the same way, each joined to its own previous point. Nothing is
  // drawn for a column that has no axis.
  auto plot = [&](int col, std::optional<double> top, auto marker) {
    if (!top) return;
    std::optional<ReportPoint> last;
    for (int row = 1; row < g.RowCount(); ++row) {
      const auto depth = Number(g.Cell(kMDepth, row));
      const auto v = Number(g.Cell(col, row));
      if (!depth || !v || *v > *top) continue;
      const ReportPoint point{x + w * *v / *top, Y(*depth)};
      // Markers use the -2 pen, and joining lines go back to the default solid pen.
      SolidPen(-2);
      marker(point.x, point.y);
      SolidPen();
      if (data_.join_values && last) Line(last->x, last->y, point.x, point.y);
      last = point;
    }
  };
  plot(kMShear, smax, cross);
  plot(kMSpt, nmax, n_mark);
  SolidPen();
  c_.SetBrush(kWhite, BrushStyle::kClear);
}

void Sheet::Descriptions(double x, double w) {
  SetFont(false);
  const double lh = c_.LineHeight();
  // Each description's memo starts one line below where the previous bracket ended, so long text
  // pushes later descriptions down.
  double previous = h_;
  for (int row = 1; row < data_.soils.RowCount(); ++row) {
    const auto depth = Number(data_.soils.Cell(kLDepthTo, row));
    if (!depth) continue;
    const double last_line =
        Memo(data_.soils.Cell(kLDescription, row), x + 0.05 * w, x + w - 0.05 * w, previous + lh);
    const double yb = Y(*depth);
    // The bracket's flat part sits at the layer depth or just below the text's last line,
    // whichever is lower, so the text is never crossed. Its ends slant back to the true depth at
    // the column edges.
    const double next = std::max(yb, last_line - lh + 0.03);
    SolidPen();
    c_.MoveTo(x, yb);
    c_.LineTo(x + 0.05 * w, next);
    c_.LineTo(x + w - 0.05 * w, next);
    c_.LineTo(x + w, yb);
    previous = next;
  }
}

void Sheet::SoilSymbols(double x, double w) {
  double previous = h_;
  for (int row = 1; row < data_.soils.RowCount(); ++row) {
    const auto depth = Number(data_.soils.Cell(kLDepthTo, row));
    if (!depth) continue;
    const double yb = Y(*depth);
    const PatternEntry* entry = FindPattern(patterns_.soils, data_.soils.Cell(kLPattern, row));
    // A layer is filled only when its pattern is in the soils list and it has height. Either way,
    // the next layer starts at this depth.
    if (entry && yb != previous) {
      TilePicture(c_, x, previous, x + w, yb, entry->picture_path);
      SolidPen();
      c_.SetBrush(kWhite, BrushStyle::kClear);
      c_.Rectangle(x, previous, x + w, yb);
    }
    previous = yb;
  }
}

void Sheet::Classification(double x, double w) {
  SetFont(false);
  double previous = h_;
  for (int row = 1; row < data_.soils.RowCount(); ++row) {
    const auto depth = Number(data_.soils.Cell(kLDepthTo, row));
    if (!depth) continue;
    const double yb = Y(*depth);
    SolidPen();
    Line(x, yb, x + w, yb);
    if (!data_.soils.Cell(kLUsc, row).empty()) {
      // The USC code is centred between the previous boundary and this one.
      c_.set_y((previous + yb) / 2);
      c_.PrintCenter(data_.soils.Cell(kLUsc, row), x + w / 2);
    }
    previous = yb;
  }
}

std::optional<std::pair<double, double>> Sheet::SampleExtent(int row, double w) const {
  const std::string& cell = data_.samples.Cell(kSDepth, row);
  // "a-b" gives a depth range. A dash at position 0 is a minus sign, so "-1" falls through as a
  // single depth.
  if (const auto dash = cell.find('-'); dash != std::string::npos && dash > 0) {
    const auto start = Number(cell.substr(0, dash));
    const auto end = Number(cell.substr(dash + 1));
    if (!start || !end) return std::nullopt;
    return std::make_pair(Y(*start), Y(*end));
  }
  const auto depth = Number(cell);
  if (!depth) return std::nullopt;
  const auto height = Number(data_.options.spt_height);
  // A single depth with the SAMPLE4.BMP symbol and a positive SPT height spans that height
  // downward from the depth. Any other single depth gets a box as tall as w, centred on the depth.
  if (EqualsIgnoreCase(data_.samples.Cell(kSSymbol, row), "SAMPLE4.BMP") && height && *height > 0) {
    return std::make_pair(Y(*depth), Y(*depth) + *height * k_);
  }
  return std::make_pair(Y(*depth) - w / 2, Y(*depth) + w / 2);
}

void Sheet::SampleSymbols(double x, double w) {
  for (int row = 1; row < data_.samples.RowCount(); ++row) {
    const auto extent = SampleExtent(row, w);
    if (!extent) continue;
    const PatternEntry* entry = FindPattern(patterns_.samples, data_.samples.Cell(kSSymbol, row));
    // The outline box is drawn when the symbol isn't in the list or its picture doesn't print.
    if (entry && c_.PrintBitmapRect(x, extent->first, x + w, extent->second, entry->picture_path))
      continue;
    SolidPen();
    c_.SetBrush(kWhite, BrushStyle::kClear);
    c_.Rectangle(x, extent->first, x + w, extent->second);
  }
}

void Sheet::SampleTexts(double x, double w, int col) {
  SetFont(false);
  // Extents use the symbol column's width, so each text is centred on the same box as its sample's
  // symbol even when this column is wider or narrower.
  const double symbol_width = data_.layout.row(kSampleSymbols).width.empty()
                                  ? w
                                  : Number(data_.layout.row(kSampleSymbols).width).value_or(w);
  for (int row = 1; row < data_.samples.RowCount(); ++row) {
    if (data_.samples.Cell(col, row).empty()) continue;
    const auto extent = SampleExtent(row, symbol_width);
    if (!extent) continue;
    // The text is placed a little below the box's centre.
    c_.set_y((extent->first + extent->second) / 2 + 0.05);
    c_.PrintCenter(data_.samples.Cell(col, row), x + w / 2);
  }
}

void Sheet::Vapours(double x, double w) {
  SetFont(false);
  // Four decades across the width, 10 to 100K ppm, one quarter each.
  const double q = w / 4;
  const double lh = c_.LineHeight();
  c_.set_y(h_ - 0.02);
  c_.PrintLeft("10", x);
  c_.PrintCenter("100", x + q);
  c_.PrintCenter("1K", x + 2 * q);
  c_.PrintCenter("10K", x + 3 * q);
  c_.PrintRight("100K", x + w);
  SolidPen();
  for (int j = 0; j < 4; ++j) {
    for (int i = 1; i <= 9; ++i) {
      // Log-spaced lines for i = 1..9 within each decade; i = 1 marks the decade's start.
      const double px = x + j * q + std::log10(i) * q;
      Line(px, h_, px, s_);
    }
  }
  HorizontalLines(x, w);
  c_.SetBrush(kVapourGrey, BrushStyle::kSolid);
  for (int row = 1; row < data_.vapours.RowCount(); ++row) {
    const auto depth = Number(data_.vapours.Cell(kVDepth, row));
    const auto ppm = Number(data_.vapours.Cell(kVPpm, row));
    if (!depth || !ppm) continue;
    const auto decades = VapourDecades(*ppm);
    // Rows whose value gives no bar length are skipped.
    if (!decades) continue;
    const double y = Y(*depth);
    // The bar is one line high, centred on the depth, and decades quarters long.
    c_.Rectangle(x, y - lh / 2, x + *decades * q, y + lh / 2);
    c_.set_y(y + lh / 4);
    c_.PrintLeft(data_.vapours.Cell(kVPpm, row), x + 0.05);
  }
  c_.SetBrush(kWhite, BrushStyle::kClear);
}

void Sheet::Well(double x, double w) {
  SetFont(false);
  const bool notes = data_.print_well_comments;
  const std::string unit = run_.inputs().imperial ? " feet" : " meters";
  double x1, x2, x3, x4;
  // The fill strips are x1..x2 and x3..x4, with the pipe between them. With notes they are narrow
  // fixed strips and the rest of the width holds the notes; without notes they take the second and
  // fourth fifths.
  if (notes) {
    x1 = x + 0.135;
    x2 = x1 + 0.125;
    x3 = x2 + 0.15;
    x4 = x3 + 0.125;
  } else {
    x1 = x + w / 5;
    x2 = x + 2 * w / 5;
    x3 = x + 3 * w / 5;
    x4 = x + 4 * w / 5;
  }
  const auto slot = Number(data_.slot_depth);
  const auto water = Number(data_.water_level);
  std::string last_depth_text;
  double previous = h_;
  double note_y = h_ + c_.LineHeight();
  bool slotted_noted = false, water_noted = false;
  auto note = [&](const std::string& text) {
    // Notes stack downward from one line below the header, each starting where the last one ended,
    // whatever their depth.
    if (notes) note_y = Memo(text, x4 + 0.05, x + w, note_y);
  };
  for (int row = 1; row < data_.well.RowCount(); ++row) {
    const std::string& depth_text = data_.well.Cell(kWDepthTo, row);
    const std::string& fill = data_.well.Cell(kWFill, row);
    const auto depth = Number(depth_text);
    if (!depth) continue;
    last_depth_text = depth_text;
    const double yb = Y(*depth);
    // The fill is looked up first in the soils list, then as the bentonite picture. An unknown
    // fill gets only the outlines.
    if (const auto file = FillPatternFile(fill)) {
      std::string picture;
      if (const PatternEntry* entry = FindPattern(patterns_.soils, *file)) {
        picture = entry->picture_path;
      } else if (*file == "bentonite.bmp") {
        picture = patterns_.bentonite;
      }
      if (!picture.empty()) {
        TilePicture(c_, x1, previous, x2, yb, picture);
        TilePicture(c_, x3, previous, x4, yb, picture);
      }
    }
    SolidPen();
    c_.SetBrush(kWhite, BrushStyle::kClear);
    c_.Rectangle(x1, previous, x2, yb);
    c_.Rectangle(x3, previous, x4, yb);
    if (!fill.empty()) note(":" + fill + " to " + depth_text + unit);
    // The solid pipe note is added only at row 1, so it needs a numeric depth in row 1 and a slot
    // depth that parses.
    if (row == 1 && slot && !data_.options.solid_pipe_comment.empty())
      note(":" + data_.options.solid_pipe_comment + " to " + data_.slot_depth + unit);
    // The slotted note goes with the first interval whose bottom passes the slot depth.
    if (!slotted_noted && slot && *depth > *slot && !data_.options.slotted_pipe_comment.empty()) {
      note(":" + data_.options.slotted_pipe_comment + " from " + data_.slot_depth + unit);
      slotted_noted = true;
    }
    // The water marker is drawn once, at the first interval reaching below the water level; if
    // none does, there is no marker and no note.
    if (!water_noted && water && *depth > *water) {
      water_noted = true;
      // The triangle is at most 0.25 wide. When water_in_well it is limited by the pipe's width
      // and sits in the pipe; otherwise it is limited by the fill strip's width and sits at the
      // column's left edge.
      const double s = std::min(0.25, data_.water_in_well ? x3 - x2 : x2 - x1);
      const double x0 = data_.water_in_well ? x2 : x;
      const double y = Y(*water);
      c_.SetBrush(c_.font().color, BrushStyle::kSolid);
      c_.Polygon({{x0, y - s}, {x0 + s, y - s}, {x0 + s / 2, y}});
      c_.SetBrush(kWhite, BrushStyle::kClear);
      Line(x0, y, x0 + s, y);
      if (!data_.water_date.empty())
        note(":Water level on " + data_.water_date + ", " + data_.water_level + unit);
    }
    previous = yb;
  }
  SolidPen();
  // Closes the bottom of the well at the last drawn depth.
  Line(x1, previous, x4, previous);
  if (slot) {
    const double ys = Y(*slot);
    Line(x2, ys, x3, ys);
    const double pipe = x3 - x2;
    int steps = 0;
    // Slot dashes every 0.05 from just below the slot depth to the well bottom, alternating from
    // the pipe's left and right walls, with at most 2000 of them.
    for (double y = ys + 0.05; y < previous && steps < 2000; y += 0.05, ++steps) {
      if (steps % 2 == 0) {
        Line(x2, y, x2 + 0.8 * pipe, y);
      } else {
        Line(x3, y, x3 - 0.8 * pipe, y);
      }
    }
  }
  // last_depth_text always parses here, so this compares the last well depth numerically with the
  // hole depth.
  if (!last_depth_text.empty() && Number(last_depth_text) != depth_)
    note(":Well depth " + last_depth_text + unit);
}

void Sheet::Comments(double x, double w, bool water_level) {
  SetFont(false);
  for (int row = 1; row < data_.comments.RowCount(); ++row) {
    const auto depth = Number(data_.comments.Cell(kCDepth, row));
    if (!depth) continue;
    // Each comment starts at its own depth; comments aren't pushed apart.
    Memo(data_.comments.Cell(kCComment, row), x + 0.05 * w, x + w - 0.05 * w, Y(*depth));
  }
  const auto water = Number(data_.water_level);
  // Draw passes water_level only when the well column is off, so the water level is marked in only
  // one column.
  if (!water_level || !water) return;
  const double y = Y(*water);
  c_.SetBrush(c_.font().color, BrushStyle::kSolid);
  c_.Polygon({{x, y - 0.1}, {x + 0.125, y - 0.1}, {x + 0.0625, y}});
  c_.SetBrush(kWhite, BrushStyle::kClear);
  SolidPen();
  Line(x, y, x + 0.125, y);
  Memo("Water Level " + data_.water_date + ", " + data_.water_level + " " +
           (run_.inputs().imperial ? "feet" : "meters"),
       x + 0.05 * w + 0.125, x + w - 0.05 * w, y - 0.1 + c_.LineHeight());
}

void Sheet::Draw(double t0, double bottom) {
  t0_ = t0;
  // The order matters. Header sets h_, Legend moves bottom up, BottomBlock sets s_ from it, and
  // only then can k_ be computed.
  depth_ = HoleDepth(run_.document().headings().Text(kHoleDepthSlot));
  Header();
  Legend(bottom);
  BottomBlock(bottom);
  k_ = (s_ - h_) / depth_;
  g_ = DepthStep(k_, 1.0);

  const LogLayout& layout = data_.layout;
  double x = c_.MarginLeft();
  for (int r : layout.ColumnsInOrder()) {
    double w = 0.5;
    // Widths that don't parse or lie outside (0, 100) fall back to 0.5.
    if (const auto width = Number(layout.row(r).width); width && *width > 0 && *width < 100)
      w = *width;
    SolidPen();
    c_.SetBrush(kWhite, BrushStyle::kClear);
    c_.Rectangle(x, t0_, x + w, s_);
    Line(x, h_, x + w, h_);
    SetFont(true);
    // The moisture title sits a fifth of the way down the header, leaving room for its legend
    // below; other titles are centred.
    c_.set_y(r == kMoistures ? t0_ + (h_ - t0_) / 5 : t0_ + (h_ - t0_) / 2);
    const std::string& title = layout.row(r).title;
    // A title wider than 95 % of the column is printed rotated by 90 degrees.
    if (c_.TextWidth(title) > 0.95 * w) {
      c_.SetRotation(90);
      c_.PrintCenter(title, x + (w + c_.LineHeight()) / 2);
      c_.SetRotation(0);
    } else {
      c_.PrintCenter(title, x + w / 2);
    }
    switch (r) {
      case kDepthMeters:
        DepthScale(x, w, false);
        break;
      case kDepthFeet:
        DepthScale(x, w, true);
        break;
      case kMoistures:
        Moistures(x, w);
        break;
      case kDescriptions:
        Descriptions(x, w);
        break;
      case kSoilSymbols:
        SoilSymbols(x, w);
        break;
      case kClassification:
        Classification(x, w);
        break;
      case kSampleSymbols:
        SampleSymbols(x, w);
        break;
      case kSampleIds:
        SampleTexts(x, w, kSId);
        break;
      case kBlowCounts:
        SampleTexts(x, w, kSBlows);
        break;
      case kVapors:
        Vapours(x, w);
        break;
      case kWellConstruction:
        Well(x, w);
        break;
      case kComments:
        Comments(x, w, !layout.row(kWellConstruction).on);
        break;
      default:
        break;
    }
    x += w;
  }
  SetFont(false);
  SolidPen();
}

}  // namespace

void PrintLogReportBody(ReportRun& run, const LogData& data, const LogPatterns& patterns) {
  ReportCanvas& c = run.canvas();
  const double t0 = c.y();
  const double one_page_bottom = c.PageHeight() - c.MarginBottom() - 0.01;
  Sheet sheet(run, data, patterns);
  // On one page the sheet runs from the current y to just above the bottom margin.
  if (!data.two_pages) {
    sheet.Draw(t0, one_page_bottom);
    return;
  }
  const double printable = c.PageHeight() - c.MarginTop() - c.MarginBottom();
  // On the first page the sheet is laid out as if it reached twice the printable height, so only
  // its upper part shows. The second page draws a fresh Sheet whose top lies printable - t0 above
  // the page top, so the lower part falls on that page.
  sheet.Draw(t0, 2 * printable);
  c.NewPage();
  Sheet(run, data, patterns).Draw(-(printable - t0), one_page_bottom);
}

}  // namespace qx::borehole

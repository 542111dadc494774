// HTML rendering of recorded pages. Positions are written in inches and
// points with a fixed number of decimals; the text's top is placed one
// ascent above its baseline with a line height of ascent plus descent, which
// puts the browser's baseline where the report put it.
#include "report/html_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontInfo>
#include <QImage>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string_view>
#include <variant>

#include "core/base/safe_save.h"
#include "report/canvas_font.h"

namespace qx {
namespace {

// Locale-independent decimals (the program runs with the user's locale).
std::string Number(double value, int decimals = 4) {
  // Any value that would round to zero at `decimals` places is set to exactly 0 first, so the sign
  // cannot survive: with 4 decimals, −0.00004 lies below 0.00005 and prints as "0".
  if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0.0000"
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // Trailing zeros are stripped only when there is a decimal point, so 1200 keeps its zeros,
  // 2.5000 becomes "2.5" and 3.0000 becomes "3".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0')
      text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// A CSS length for positions and sizes that are kept in inches, to four decimals.
std::string Inches(double value) {
  return Number(value) + "in";
}
// Converts inches to points, the user units of the viewBox that OpenSvg writes, so shape
// coordinates keep the page's scale: 8.5 inches gives "612".
std::string Points(double inches) {
  return Number(inches * 72, 3);
}  // SVG user units

std::string CssColor(ReportColor color) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "#";
  // The red byte sits lowest in a ReportColor, so it is written first: 0x0000FF gives "#ff0000",
  // and 0x00FF0000 gives "#0000ff".
  for (const int shift : {0, 8, 16}) {  // 0x00BBGGRR to #rrggbb
    const unsigned byte = (color >> shift) & 0xFF;
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
  }
  return text;
}

// Escapes the characters that would end text or a quoted attribute. Bytes of 0x80 and above pass
// through unchanged, so UTF-8 sequences survive intact.
void AppendEscaped(std::string& html, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      // Text blocks use white-space: pre, so a tab would be laid out by the browser rather than at
      // the report's width; it is replaced by a single space.
      case '\t':
        html += ' ';
        break;
      default:
        // Other control characters are not allowed in HTML text.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) html += c;
    }
  }
}

// A family name usable inside a quoted CSS string.
std::string CssFamily(const QString& family) {
  // Drops quotes, backslashes, angle brackets and semicolons, so the name can neither close the
  // single-quoted CSS string nor close the double-quoted style attribute it sits in.
  std::string name;
  for (const char c : family.toStdString()) {
    if (c != '"' && c != '\'' && c != '\\' && c != '<' && c != '>' && c != ';') name += c;
  }
  return "'" + name + "'";
}

// Builds a fallback chain: first the requested name, then the face Qt actually resolved if it
// differs ignoring case, then a generic family taken from the style hint that ToQFont set. A
// "Times" face resolved to a substitute gives 'Times','substitute',serif.
std::string FontFamilies(const ReportFont& font, const QFont& qfont) {
  std::string families = CssFamily(QString::fromStdString(font.name));
  const QString resolved = QFontInfo(qfont).family();
  if (resolved.compare(QString::fromStdString(font.name), Qt::CaseInsensitive) != 0) {
    // Apart: GCC 12 at -O3 wrongly warns (-Wrestrict) about "," + std::string.
    families += ',';
    families += CssFamily(resolved);
  }
  switch (qfont.styleHint()) {
    case QFont::Serif:
      families += ",serif";
      break;
    case QFont::TypeWriter:
      families += ",monospace";
      break;
    default:
      families += ",sans-serif";
      break;
  }
  return families;
}

// Stroke widths are in points, which match the SVG user units. Dash lengths are multiples of the
// width: a 2-point dashed pen gives "8 4".
std::string SvgStroke(const ReportPen& pen) {
  if (pen.style == PenStyle::kClear) return " stroke=\"none\"";
  std::string attributes = " stroke=\"" + CssColor(pen.color) + "\"";
  double width_points = pen.width;
  if (pen.width > 0) {
    attributes += " stroke-width=\"" + Number(pen.width, 3) + "\"";
  } else {
    // The thinnest line: one pixel whatever the zoom.
    attributes += " stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"";
    // A hairline is one pixel, which is 0.75 point at CSS's 96 pixels per inch; dash lengths for
    // it are computed from that width.
    width_points = 0.75;
  }
  const auto dash = [&](std::initializer_list<double> pattern) {
    std::string text = " stroke-dasharray=\"";
    bool first = true;
    for (const double length : pattern) {
      if (!first) text += ' ';
      text += Number(length * width_points, 3);
      first = false;
    }
    return text + "\"";
  };
  switch (pen.style) {
    case PenStyle::kDash:
      attributes += dash({4, 2});
      break;
    case PenStyle::kDot:
      attributes += dash({1, 2});
      break;
    case PenStyle::kDashDot:
      attributes += dash({4, 2, 1, 2});
      break;
    default:
      break;
  }
  // Round caps and joins match the pens that the painter uses, so dashes and corners look the same
  // as on the PDF.
  return attributes + " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

std::string SvgFill(const ReportBrush& brush) {
  if (brush.style == BrushStyle::kClear) return " fill=\"none\"";
  return " fill=\"" + CssColor(brush.color) + "\"";
}

// Visits the draw operations of a single page in order and appends markup to the shared document.
// The font cache and PNG cache are owned by RenderHtml and reused across pages. svg_open_ records
// whether consecutive shapes are still being written into one SVG layer.
class PageWriter {
 public:
  PageWriter(std::string& html, const RecordedReport& report, int page_number, FontCache& fonts,
             std::map<qint64, std::string>& png_uris)
      : html_(html),
        report_(report),
        page_number_(page_number),
        fonts_(fonts),
        png_uris_(png_uris) {}

  // Closing the layer after the last operation keeps every page block balanced, even when the page
  // ends with shapes.
  void Write(const RecordedPage& page) {
    html_ += "<div class=\"page\">\n";
    for (const DrawOperation& operation : page.operations)
      std::visit(*this, operation);
    CloseSvg();
    html_ += "</div>\n";
  }

  // Closing the SVG layer first puts the text above the shapes drawn before it. Metrics are in
  // units: a 900-unit ascent is 900 / 7200 = 0.125 inch, and the line height is converted to
  // points.
  void operator()(const TextOperation& text) {
    CloseSvg();
    const QFontMetricsF& metrics = fonts_.Metrics(text.font);
    const double ascent = metrics.ascent() / kUnitsPerInch;
    const double line_height = (metrics.ascent() + metrics.descent()) / kUnitsPerPoint;
    const ReportFont& font = text.font;
    // The literal apart: GCC 12 at -O3 wrongly warns (-Wrestrict) about a
    // literal + std::string.
    html_ += "<div class=\"t\" style=\"left:";
    // The block's top is placed one ascent above the baseline, so the browser's baseline falls at
    // text.position.y.
    html_ += Inches(text.position.x) + ";top:" + Inches(text.position.y - ascent) +
             ";font-family:" + FontFamilies(font, fonts_.Font(font)) +
             ";font-size:" + Number(font.size, 2) + "pt;line-height:" + Number(line_height, 3) +
             "pt";
    if (font.bold) html_ += ";font-weight:bold";
    if (font.italic) html_ += ";font-style:italic";
    if (font.underline || font.strike_out) {
      html_ += ";text-decoration:";
      html_ += font.underline && font.strike_out ? "underline line-through"
               : font.underline                  ? "underline"
                                                 : "line-through";
    }
    // Black is already the default of the .t class, so a colour is written only when it differs.
    if (font.color != kBlack) html_ += ";color:" + CssColor(font.color);
    if (font.rotation != 0) {
      // The turning point is the left end of the baseline, one ascent below the block's top, as in
      // the painter. The angle is negated because CSS turns clockwise.
      html_ += ";transform-origin:0 " + Inches(ascent) + ";transform:rotate(" +
               Number(-font.rotation, 3) + "deg)";
    }
    html_ += "\">";
    // Page macros are filled with the 1-based page number and the total page count; text without
    // macros is copied as it is.
    AppendEscaped(html_, HasPageMacros(text.text)
                             ? FillPageMacros(text.text, page_number_, report_.PageCount())
                             : text.text);
    html_ += "</div>\n";
  }

  void operator()(const LineOperation& line) {
    OpenSvg();
    html_ += "<line x1=\"" + Points(line.from.x) + "\" y1=\"" + Points(line.from.y) + "\" x2=\"" +
             Points(line.to.x) + "\" y2=\"" + Points(line.to.y) + "\"" + SvgStroke(line.pen) +
             "/>\n";
  }

  void operator()(const RectangleOperation& rectangle) {
    OpenSvg();
    // BoxOf orders the corners, so width and height are never negative: corners (2,3) and (1,1)
    // give left 1, top 1, width 1, height 2.
    const Box box = BoxOf(rectangle.top_left, rectangle.bottom_right);
    html_ += "<rect x=\"" + Points(box.left) + "\" y=\"" + Points(box.top) + "\" width=\"" +
             Points(box.width) + "\" height=\"" + Points(box.height) + "\"" +
             SvgFill(rectangle.brush) + SvgStroke(rectangle.pen) + "/>\n";
  }

  void operator()(const EllipseOperation& ellipse) {
    OpenSvg();
    const Box box = BoxOf(ellipse.top_left, ellipse.bottom_right);
    html_ += "<ellipse cx=\"" + Points(box.left + box.width / 2) + "\" cy=\"" +
             Points(box.top + box.height / 2) + "\" rx=\"" + Points(box.width / 2) + "\" ry=\"" +
             Points(box.height / 2) + "\"" + SvgFill(ellipse.brush) + SvgStroke(ellipse.pen) +
             "/>\n";
  }

  void operator()(const PolygonOperation& polygon) {
    OpenSvg();
    html_ += "<polygon points=\"";
    bool first = true;
    for (const ReportPoint& point : polygon.points) {
      if (!first) html_ += ' ';
      html_ += Points(point.x) + "," + Points(point.y);
      first = false;
    }
    // Even-odd filling matches the Qt::OddEvenFill that the painter uses, so self-crossing
    // polygons leave the same holes.
    html_ += "\" fill-rule=\"evenodd\"" + SvgFill(polygon.brush) + SvgStroke(polygon.pen) + "/>\n";
  }

  void operator()(const PictureOperation& picture) {
    // Images are absolutely placed blocks, like the texts, so they end the current SVG layer to
    // keep the drawing order.
    CloseSvg();
    const Box box = BoxOf(picture.top_left, picture.bottom_right);
    html_ += "<img alt=\"\" style=\"left:" + Inches(box.left) + ";top:" + Inches(box.top) +
             ";width:" + Inches(box.width) + ";height:" + Inches(box.height) + "\" src=\"" +
             PngUri(picture.image) + "\">\n";
  }

 private:
  struct Box {
    double left, top, width, height;
  };
  static Box BoxOf(ReportPoint a, ReportPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

  // Shapes drawn one after another share one SVG layer; a text or picture
  // between them starts a new layer, so everything overlaps in drawing order.
  void OpenSvg() {
    if (svg_open_) return;
    // Each layer spans the whole page: its size is in inches, and its viewBox is in points,
    // matching the coordinates that Points writes.
    const double width = report_.PageWidth();
    const double height = report_.PageHeight();
    html_ += "<svg width=\"" + Inches(width) + "\" height=\"" + Inches(height) +
             "\" viewBox=\"0 0 " + Points(width) + " " + Points(height) + "\">\n";
    svg_open_ = true;
  }
  void CloseSvg() {
    if (!svg_open_) return;
    html_ += "</svg>\n";
    svg_open_ = false;
  }

  const std::string& PngUri(const QImage& image) {
    // Images are keyed by QImage::cacheKey, so an image drawn on several pages is encoded once.
    // The returned reference stays valid because std::map nodes do not move.
    auto found = png_uris_.find(image.cacheKey());
    if (found != png_uris_.end()) return found->second;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png_uris_[image.cacheKey()] = "data:image/png;base64," + png.toBase64().toStdString();
  }

  std::string& html_;
  const RecordedReport& report_;
  int page_number_;
  FontCache& fonts_;
  std::map<qint64, std::string>& png_uris_;
  bool svg_open_ = false;
};

}  // namespace

// Writes the document head with the page size taken from the report, then uses one PageWriter per
// page, all sharing one font cache and one PNG cache.
std::string RenderHtml(const RecordedReport& report, const std::string& title) {
  const std::string width = Inches(report.PageWidth());
  const std::string height = Inches(report.PageHeight());
  std::string html =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<meta name=\"generator\" "
      "content=\"Quarnix\">\n<title>";
  AppendEscaped(html, title);
  // @page sets the paper size with no margin. Each page block forces a break after it except the
  // last, and the grey surround and the gaps between pages are removed in print.
  html += "</title>\n<style>\n@page { size: " + width + " " + height +
          "; margin: 0; }\n"
          "body { margin: 0; background: #808080; }\n"
          ".page { position: relative; overflow: hidden; background: #ffffff; width: " +
          width + "; height: " + height +
          "; margin: 0.25in auto; break-after: page; page-break-after: always; }\n"
          ".page:last-child { break-after: auto; page-break-after: auto; }\n"
          ".page > * { position: absolute; margin: 0; }\n"
          ".page > svg { left: 0; top: 0; overflow: visible; pointer-events: none; }\n"
          ".t { white-space: pre; color: #000000; }\n"
          "@media print { body { background: none; } .page { margin: 0; } }\n"
          "</style>\n</head>\n<body>\n";
  FontCache fonts;
  std::map<qint64, std::string> png_uris;
  for (int page = 0; page < report.PageCount(); ++page) {
    PageWriter(html, report, page + 1, fonts, png_uris)
        .Write(report.pages[static_cast<std::size_t>(page)]);
  }
  html += "</body>\n</html>\n";
  return html;
}

Status ExportHtml(const RecordedReport& report, const std::filesystem::path& path) {
  // The title is the file name without its extension: "soil.html" gives "soil".
  return SaveFileSafely(path, RenderHtml(report, path.stem().string()));
}

}  // namespace qx

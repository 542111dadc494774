/*
 * Turns a recorded report into a text listing for golden comparison. ListReport writes a paper
 * line, then each page's drawing operations one per line, then the messages. OperationText
 * dispatches on the kind of operation, and small helpers format points, pens, brushes and fonts
 * with fixed decimals, so the same drawing always gives the same text. Text has its page macros
 * filled with the page number and count, and fonts are named by the report font roles they match
 * through FontRoles.
 */
#include "golden/report_listing.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace qx::testing {
namespace {

// The pieces one after the other. The listing is built by appending, since
// GCC 12 at -O3 wrongly warns (-Wrestrict) about sums of literals and strings.
std::string Cat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces)
    text += piece;
  return text;
}

// Red is in the low byte: 0x00336699 prints as "#996633". The 8 chars hold '#', six hex digits and
// the terminator.
std::string Colour(ReportColor color) {  // 0x00BBGGRR as #RRGGBB
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                (color >> 16) & 0xFF);
  return text;
}

// A negative value that rounds to zero loses its sign: -0.004 to 2 decimals gives "-0.00", which
// becomes "0.00".
std::string Number(double value, int decimals) {
  char text[64];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  std::string written(text, result.ptr);
  if (written.starts_with('-') && written.find_first_not_of("-0.") == std::string::npos) {
    written.erase(0, 1);
  }
  return written;
}

// Quotes and backslashes get a backslash, and control bytes and bytes from 0x7F up become \xHH.
// UTF-8 text therefore shows as its bytes ("°" becomes "\xC2\xB0"), and the listing stays ASCII.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      quoted += '\\';
      quoted += ch;
    } else if (byte < 0x20 || byte >= 0x7F) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      quoted += escape;
    } else {
      quoted += ch;
    }
  }
  return quoted + "\"";
}

// Prints x then y, each to 0.01 inch: (1.5, 2) gives "1.50 2.00".
std::string Point(ReportPoint point) {
  return Cat({Inches(point.x), " ", Inches(point.y)});
}

std::string Box(ReportPoint top_left, ReportPoint bottom_right) {
  return Cat({Point(top_left), " ", Point(bottom_right)});
}

std::string PenText(const ReportPen& pen) {
  // The style's integer value indexes this array, so the names must follow the order of the style
  // enumeration.
  static constexpr const char* kStyles[] = {"solid", "dash", "dot", "dash-dot", "clear"};
  return Cat({"pen ", Colour(pen.color), " ", Number(pen.width, 2), "pt ",
              kStyles[static_cast<int>(pen.style)]});
}

std::string BrushText(const ReportBrush& brush) {
  // A clear brush shows no colour, so its colour field never changes the listing.
  return brush.style == BrushStyle::kClear ? "brush clear" : Cat({"brush ", Colour(brush.color)});
}

std::string FontText(const ReportFont& font, const ReportFonts& fonts) {
  // The size is given to one decimal, and the style words follow in a fixed order, so equal fonts
  // always list alike.
  std::string text = Cat({"[", FontRoles(font, fonts), ": ", font.name, " ", Number(font.size, 1)});
  if (font.bold) text += " bold";
  if (font.italic) text += " italic";
  if (font.underline) text += " underline";
  if (font.strike_out) text += " strike";
  // Colour and rotation are listed only when they differ from black and 0; a rotation of 90 adds "
  // rotated 90".
  if (font.color != kBlack) text += Cat({" ", Colour(font.color)});
  if (font.rotation != 0) text += Cat({" rotated ", Number(font.rotation, 0)});
  return text + "]";
}

std::string OperationText(const DrawOperation& operation, const ReportFonts& fonts, int page_number,
                          int page_count) {
  return std::visit(
      [&](const auto& op) -> std::string {
        using Op = std::decay_t<decltype(op)>;
        if constexpr (std::is_same_v<Op, TextOperation>) {
          return Cat({"text ", Point(op.position), " ", FontText(op.font, fonts), " ",
                      Quoted(FillPageMacros(op.text, page_number, page_count))});
        } else if constexpr (std::is_same_v<Op, LineOperation>) {
          return Cat({"line ", Point(op.from), " ", Point(op.to), " ", PenText(op.pen)});
        } else if constexpr (std::is_same_v<Op, RectangleOperation>) {
          return Cat({"rectangle ", Box(op.top_left, op.bottom_right), " ", PenText(op.pen), " ",
                      BrushText(op.brush)});
        } else if constexpr (std::is_same_v<Op, EllipseOperation>) {
          return Cat({"ellipse ", Box(op.top_left, op.bottom_right), " ", PenText(op.pen), " ",
                      BrushText(op.brush)});
        } else if constexpr (std::is_same_v<Op, PolygonOperation>) {
          std::string text = Cat({"polygon ", PenText(op.pen), " ", BrushText(op.brush), ":"});
          for (const ReportPoint& point : op.points)
            text += Cat({" ", Point(point)});
          return text;
        } else {
          static_assert(std::is_same_v<Op, PictureOperation>);
          // The path's bytes are taken as UTF-8, and only the file name is kept, so the workspace
          // copy's folder never appears in the listing.
          const std::u8string name =
              std::filesystem::path(std::u8string(op.file_path.begin(), op.file_path.end()))
                  .filename()
                  .u8string();
          return Cat({"picture ", Box(op.top_left, op.bottom_right), " ",
                      Quoted(std::string(name.begin(), name.end()))});
        }
      },
      operation);
}

}  // namespace

std::string Inches(double value) {
  return Number(value, 2);
}

// Every role is checked in kAllFontRoles order, so shared roles are always joined in the same
// order. The drawn font's colour and rotation are copied onto each role font before comparing.
std::string FontRoles(const ReportFont& font, const ReportFonts& fonts) {
  std::string roles;
  for (const FontRole role : kAllFontRoles) {
    ReportFont face = fonts.Font(role);
    face.color = font.color;
    face.rotation = font.rotation;
    if (face != font) continue;
    if (!roles.empty()) roles += "|";
    roles += FontRoleName(role);
  }
  return roles.empty() ? "-" : roles;
}

std::string ListReport(const RecordedReport& report, const ReportFonts& fonts,
                       const std::vector<std::string>& messages) {
  std::string listing =
      Cat({"paper ", report.paper == PaperSize::kLetter ? "letter" : "A4", " ",
           report.orientation == PageOrientation::kPortrait ? "portrait" : "landscape", " ",
           Inches(report.PageWidth()), " x ", Inches(report.PageHeight()), "\n"});
  for (int page = 0; page < report.PageCount(); ++page) {
    listing += Cat({"page ", std::to_string(page + 1), "\n"});
    // Pages are numbered from 1, both in the "page n" line and in the page macros of their text.
    for (const DrawOperation& operation : report.pages[static_cast<std::size_t>(page)].operations) {
      listing += Cat({"  ", OperationText(operation, fonts, page + 1, report.PageCount()), "\n"});
    }
  }
  // Messages come after all pages, each quoted like drawn text.
  for (const std::string& message : messages)
    listing += Cat({"message ", Quoted(message), "\n"});
  return listing;
}

}  // namespace qx::testing

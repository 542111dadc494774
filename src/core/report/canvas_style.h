// Fonts, pens and brushes of the report canvas. Colours are 0x00BBGGRR
// values, as the report font files store them.
#pragma once

#include <cstdint>
#include <string>

namespace qx {

using ReportColor = std::uint32_t;  // 0x00BBGGRR
inline constexpr ReportColor kBlack = 0x000000;
inline constexpr ReportColor kWhite = 0xFFFFFF;
inline constexpr ReportColor kRed = 0x0000FF;

struct ReportFont {
  std::string name = "Arial";
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  ReportColor color = kBlack;
  double rotation = 0;  // degrees, counter-clockwise; 90 writes upward
  friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

enum class PenStyle { kSolid, kDash, kDot, kDashDot, kClear };

struct ReportPen {
  ReportColor color = kBlack;
  // Width in points; 0 or less draws the thinnest line the device can show.
  double width = 0;
  PenStyle style = PenStyle::kSolid;
  friend bool operator==(const ReportPen&, const ReportPen&) = default;
};

enum class BrushStyle { kSolid, kClear };

struct ReportBrush {
  ReportColor color = kWhite;
  BrushStyle style = BrushStyle::kClear;
  friend bool operator==(const ReportBrush&, const ReportBrush&) = default;
};

enum class PageOrientation { kPortrait, kLandscape };

}  // namespace qx

// The six report fonts: one per role of the page frame (company name and
// address, captions, values, disclaimer, title). Each test kind keeps its own
// set in a font file; the Report page's "<" and ">" change the text sizes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/report/canvas_style.h"

namespace qx {

// In the order of the font file's records.
enum class FontRole { kName, kAddress, kSystemText, kUserText, kDisclaimer, kTitle };
inline constexpr int kFontRoleCount = 6;
inline constexpr std::array<FontRole, kFontRoleCount> kAllFontRoles = {
    FontRole::kName,     FontRole::kAddress,    FontRole::kSystemText,
    FontRole::kUserText, FontRole::kDisclaimer, FontRole::kTitle};

std::string_view FontRoleName(FontRole role);  // "System Text"

enum class FontPitch { kDefault = 0, kVariable = 1, kFixed = 2 };

// A role's font as the font dialog and the font file know it: the canvas font
// (face, size, style, colour) plus the height in pixels and the pitch.
struct RoleFont {
  ReportFont font;
  // Pixels at 96 dots per inch; negative: character height, positive: cell
  // height (character height and internal leading), 0: none given.
  int height = 0;
  FontPitch pitch = FontPitch::kDefault;
  friend bool operator==(const RoleFont&, const RoleFont&) = default;
};

// The character height (negative pixels) of a size in points, as a font
// dialog gives it: 10 pt is -13.
int HeightForSize(double points);
// The whole-point size of a pixel height. A cell height is taken as 1.15
// character heights, the ratio of the usual report faces.
double SizeForHeight(int height);

// A role font of face, size and bold; its height follows the size.
RoleFont MakeRoleFont(std::string_view face, double points, bool bold);

class ReportFonts {
 public:
  // Arial 18 bold, 8, 10 bold, 10, 8, 18 bold, black.
  ReportFonts();

  const RoleFont& role(FontRole role) const { return roles_[Index(role)]; }
  void SetRole(FontRole role, RoleFont font) { roles_[Index(role)] = std::move(font); }

  const ReportFont& Font(FontRole role) const { return roles_[Index(role)].font; }
  const ReportFont& NameFont() const { return Font(FontRole::kName); }
  const ReportFont& AddressFont() const { return Font(FontRole::kAddress); }
  const ReportFont& SystemTextFont() const { return Font(FontRole::kSystemText); }
  const ReportFont& UserTextFont() const { return Font(FontRole::kUserText); }
  const ReportFont& DisclaimerFont() const { return Font(FontRole::kDisclaimer); }
  const ReportFont& TitleFont() const { return Font(FontRole::kTitle); }

  // Sets a role's size and keeps its pixel height in step, so that a saved
  // and reloaded set comes back with the new size.
  void SetSize(FontRole role, double points);

  // "<" (step -1) and ">" (+1): System Text and User Text take System Text's
  // size plus the step, only when that lies within 6..14 points. Gives the new
  // size, or nullopt when nothing changed.
  std::optional<double> StepTextSize(int step);

  friend bool operator==(const ReportFonts&, const ReportFonts&) = default;

 private:
  static std::size_t Index(FontRole role) { return static_cast<std::size_t>(role); }
  std::array<RoleFont, kFontRoleCount> roles_;
};

inline constexpr double kSmallestTextSize = 6;
inline constexpr double kLargestTextSize = 14;

// The tool tip of the "<" and ">" buttons: "Font Size 10" (sizes are whole
// points).
std::string FontSizeToolTip(double points);

}  // namespace qx

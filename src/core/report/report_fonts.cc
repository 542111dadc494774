/*
 * Keeps the six role fonts in an array indexed by the role's enum value and converts between point
 * sizes and pixel heights at 96 dots per inch. The constructor's defaults and every SetSize go
 * through HeightForSize, so a role's stored height stays the negative character height of its
 * size. StepTextSize moves System Text and User Text together and only within the smallest and
 * largest text sizes.
 */
#include "core/report/report_fonts.h"

#include <cmath>

namespace qx {
namespace {

constexpr double kPixelsPerInch = 96;
constexpr double kPointsPerInch = 72;
constexpr double kCellToCharacterHeight = 1.15;

}  // namespace

std::string_view FontRoleName(FontRole role) {
  switch (role) {
    case FontRole::kName:
      return "Name";
    case FontRole::kAddress:
      return "Address";
    case FontRole::kSystemText:
      return "System Text";
    case FontRole::kUserText:
      return "User Text";
    case FontRole::kDisclaimer:
      return "Disclaimer";
    case FontRole::kTitle:
      return "Title";
  }
  return "";
}

int HeightForSize(double points) {
  // Points become pixels by 96 / 72, rounded and negated: 10 pt gives 13.33, rounded to 13, stored
  // as -13.
  return -static_cast<int>(std::lround(points * kPixelsPerInch / kPointsPerInch));
}

double SizeForHeight(int height) {
  double points = std::abs(height) * kPointsPerInch / kPixelsPerInch;
  // A positive height is a cell height, so it is first shrunk to a character height: 23 px gives
  // 17.25 pt, then divided by 1.15 gives 15 pt.
  if (height > 0) points /= kCellToCharacterHeight;
  return static_cast<double>(std::lround(points));
}

RoleFont MakeRoleFont(std::string_view face, double points, bool bold) {
  RoleFont role;
  role.font.name = std::string(face);
  role.font.size = points;
  role.font.bold = bold;
  role.height = HeightForSize(points);
  return role;
}

ReportFonts::ReportFonts()
    : roles_{MakeRoleFont("Arial", 18, true), MakeRoleFont("Arial", 8, false),
             MakeRoleFont("Arial", 10, true), MakeRoleFont("Arial", 10, false),
             MakeRoleFont("Arial", 8, false), MakeRoleFont("Arial", 18, true)} {}

void ReportFonts::SetSize(FontRole role, double points) {
  RoleFont& font = roles_[Index(role)];
  font.font.size = points;
  font.height = HeightForSize(points);
}

std::optional<double> ReportFonts::StepTextSize(int step) {
  const double size = SystemTextFont().size + step;
  // The check comes before either role changes, so a step past the range leaves both sizes as they
  // were: at 14 pt, step +1 gives 15 and nullopt.
  if (size < kSmallestTextSize || size > kLargestTextSize) return std::nullopt;
  SetSize(FontRole::kSystemText, size);
  SetSize(FontRole::kUserText, size);
  return size;
}

std::string FontSizeToolTip(double points) {
  return "Font Size " + std::to_string(std::lround(points));
}

}  // namespace qx

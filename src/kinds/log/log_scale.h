// The numbers of the log sheet that depend only on the data: the depth of
// the hole, the depth scale's steps and the plot axes' maxima. Each is
// bounded, so no input can make the drawing loop for long or divide by zero.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qx::borehole {

// A hole depth that does not read, or is 0 or less, draws a sheet this deep.
inline constexpr double kDefaultHoleDepth = 27.5;
// The sheet keeps at least this height (inches) whatever sits under it.
inline constexpr double kMinSheetHeight = 1.0;
// Axis maxima beyond these are not drawn (a value above is left out).
inline constexpr double kMaxMoistureAxis = 1000;
inline constexpr double kMaxShearAxis = 100;
// At most this many depth lines or labels are drawn on a scale.
inline constexpr int kMaxDepthLines = 2000;

double HoleDepth(const std::string& text);

// The smallest whole number c >= 1 with `length` <= c * k (k inches per
// depth unit); for a grid line at most every inch, length is 1.
double DepthStep(double k, double length);

// The whole depths 1..floor(depth) divisible by `step`, at most kMaxDepthLines.
std::vector<double> DepthMarks(double depth, double step);

// Smallest of 50, 60, 70 ... not below any value; nullopt without values.
std::optional<double> MoistureAxisMax(const std::vector<double>& values);
// Smallest multiple of 10, at least 10, not below any value.
std::optional<double> SptAxisMax(const std::vector<double>& values);
// Smallest whole number, at least 3, not below any value.
std::optional<double> ShearAxisMax(const std::vector<double>& values);

// The vapour bar's length in decades from 10 ppm; nullopt for ppm <= 0.
std::optional<double> VapourDecades(double ppm);

// The fill pattern file of a well fill material: sand, bentonite, cuttings.
std::optional<std::string> FillPatternFile(const std::string& material);

}  // namespace qx::borehole

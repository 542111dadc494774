/*
 * Turns the log sheet's raw inputs into bounded drawing numbers: a usable hole depth, a whole-unit
 * step between depth marks, the marks themselves, the rounded maxima of the moisture, SPT and
 * shear axes, the vapour bar's length and the fill tile of a well material. Each function stands
 * alone, and a non-finite or non-positive input falls back to a fixed value or nullopt.
 */
#include "kinds/log/log_scale.h"

#include <algorithm>
#include <cmath>

#include "core/base/number_format.h"
#include "core/base/text_util.h"

namespace qx::borehole {

double HoleDepth(const std::string& text) {
  const auto depth = ParseNumber(text);
  // Text such as "abc", "0" or "-3" all give kDefaultHoleDepth.
  if (!depth || !std::isfinite(*depth) || *depth <= 0) return kDefaultHoleDepth;
  return *depth;
}

double DepthStep(double k, double length) {
  if (!(k > 0) || !std::isfinite(k)) return 1;
  // The 1e-9 stops a quotient that is whole up to rounding from being raised by one: k = 0.5 gives
  // 2 - 1e-9, so ceil gives 2, while k = 0.3 gives 3.33, so ceil gives 4.
  const double step = std::ceil(length / k - 1e-9);
  return std::isfinite(step) ? std::max(1.0, step) : 1;
}

std::vector<double> DepthMarks(double depth, double step) {
  std::vector<double> marks;
  if (!(step >= 1) || !std::isfinite(depth)) return marks;
  for (int i = 1; i <= kMaxDepthLines; ++i) {
    const double d = step * i;
    // Marks stop at the last whole depth: depth 27.5 with step 2 gives 2, 4, ... 26.
    if (d > std::floor(depth)) break;
    marks.push_back(d);
  }
  return marks;
}

std::optional<double> MoistureAxisMax(const std::vector<double>& values) {
  if (values.empty()) return std::nullopt;
  const double top = *std::max_element(values.begin(), values.end());
  // A top of 43 gives 50 after the clamp, and a top of 123 gives 130.
  return std::clamp(std::ceil(top / 10) * 10, 50.0, kMaxMoistureAxis);
}

std::optional<double> SptAxisMax(const std::vector<double>& values) {
  if (values.empty()) return std::nullopt;
  const double top = *std::max_element(values.begin(), values.end());
  return std::clamp(std::ceil(top / 10) * 10, 10.0, 1e9);
}

std::optional<double> ShearAxisMax(const std::vector<double>& values) {
  if (values.empty()) return std::nullopt;
  const double top = *std::max_element(values.begin(), values.end());
  return std::clamp(std::ceil(top), 3.0, kMaxShearAxis);
}

std::optional<double> VapourDecades(double ppm) {
  if (!(ppm > 0) || !std::isfinite(ppm)) return std::nullopt;
  // 10 ppm gives 0 decades and 1000 ppm gives 2; below 10 ppm the result is negative.
  return std::log10(ppm / 10);
}

std::optional<std::string> FillPatternFile(const std::string& material) {
  const std::string upper = ToUpperAscii(material);
  // The checks run in this order on upper-cased text, so a material naming both sand and bentonite
  // gets the sand tile.
  if (upper.find("SAND") != std::string::npos) return "soil2.bmp";
  if (upper.find("BENTONITE") != std::string::npos) return "bentonite.bmp";
  if (upper.find("CUTTINGS") != std::string::npos) return "soil9.bmp";
  return std::nullopt;
}

}  // namespace qx::borehole

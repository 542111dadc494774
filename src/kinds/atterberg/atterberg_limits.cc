/*
 * Turns the weighings in the trial grids into the figures shown on the page. RecalculateColumn
 * fills one column's computed rows, and PlasticLimit and ComputeLiquidLimit then read the moisture
 * content rows those calls wrote, so a column must be recalculated before a limit taken from it is
 * current. FlowPoints and FlowLine serve both the liquid limit and the report's flow chart. The
 * limits pass on as text, so the index, chart point and group symbol are built from the same whole
 * numbers the page shows.
 */
#include "kinds/atterberg/atterberg_limits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/number_format.h"
#include "numeric/least_squares.h"

namespace qx::atterberg {
namespace {

// The A-line of the plasticity chart: PI = 0.75 × (LL − 20).
constexpr double kALineSlope = 0.75;
constexpr double kALineOffset = 20.0;
// Blow counts closer than this fraction of the larger count are the same.
constexpr double kSameBlows = 1e-9;

}  // namespace

void RecalculateColumn(Grid& grid, TrialGrid which, int col) {
  if (col < kFirstTrialCol || col > kLastTrialCol) return;
  // The computed rows are Wt. of Moisture, Wt. of Dry Soil and Moisture Content %: rows 4-6 in the
  // plastic grid and 5-7 in the liquid one.
  const int moisture_row = FirstComputedRow(which);
  const int dry_soil_row = moisture_row + 1;
  const int content_row = moisture_row + 2;
  for (int row = moisture_row; row <= content_row; ++row)
    grid.SetCell(col, row, "");

  const auto tare = CellNumber(grid, col, kTareWeightRow);
  const auto wet = CellNumber(grid, col, kWetRow);
  const auto dry = CellNumber(grid, col, kDryRow);
  // Wt. of Moisture needs only the wet and dry weighings, so it can appear before a tare weight is
  // entered.
  if (!wet || !dry) return;
  grid.SetCell(col, moisture_row, FormatDecimals(*wet - *dry, 2));
  if (!tare) return;
  grid.SetCell(col, dry_soil_row, FormatDecimals(*dry - *tare, 2));

  // From the rounded texts, so that the figures on the page agree.
  const auto water = CellNumber(grid, col, moisture_row);
  const auto soil = CellNumber(grid, col, dry_soil_row);
  if (!water || !soil || *soil == 0) return;
  // Example: wet 45.67, dry 40.12 and tare 20.00 give "5.55" and "20.12", so 5.55 / 20.12 × 100 =
  // 27.58..., written with one decimal as 27.6.
  grid.SetCell(col, content_row, FormatDecimals(*water / *soil * 100.0, 1));
}

std::string PlasticLimit(const Grid& plastic) {
  double sum = 0;
  int count = 0;
  for (int col = kFirstTrialCol; col <= kLastPlasticTrialCol; ++col) {
    if (const auto w = CellNumber(plastic, col, MoistureRow(TrialGrid::kPlastic))) {
      sum += *w;
      ++count;
    }
  }
  if (count == 0) return "";
  // Trials reading 21, 22 and 23 give 66 / 3 = 22, written "22"; a trial that does not read as a
  // number is skipped and lowers the count, not the average.
  return FormatDecimals(sum / count, 0);
}

std::optional<FlowPoint> TrialPoint(const Grid& liquid, int col) {
  const auto blows = CellNumber(liquid, col, kBlowsRow);
  const auto moisture = CellNumber(liquid, col, MoistureRow(TrialGrid::kLiquid));
  // Written as !(x > 0) so that a NaN blow count is turned away as well as zero and negatives.
  if (!blows || !moisture || !(*blows > 0)) return std::nullopt;
  return FlowPoint{*blows, *moisture};
}

std::vector<FlowPoint> FlowPoints(const Grid& liquid) {
  std::vector<FlowPoint> points;
  for (int col = kFirstTrialCol; col <= kLastTrialCol; ++col) {
    if (const auto point = TrialPoint(liquid, col)) points.push_back(*point);
  }
  return points;
}

std::optional<numeric::StraightLine> FlowLine(const Grid& liquid) {
  const std::vector<FlowPoint> points = FlowPoints(liquid);
  if (points.size() < 2) return std::nullopt;
  const auto [low, high] =
      std::minmax_element(points.begin(), points.end(),
                          [](const FlowPoint& a, const FlowPoint& b) { return a.blows < b.blows; });
  // Example: blows 25 and 25.00000001 differ by 1e-8, which is not above 1e-9 × 25.00000001 ≈
  // 2.5e-8, so no line is fitted.
  if (high->blows - low->blows <= kSameBlows * high->blows) return std::nullopt;
  numeric::LeastSquares list;
  for (const FlowPoint& point : points)
    list.AddPoint(point.blows, point.moisture);
  const auto line = list.Line();
  if (!line) return std::nullopt;
  return *line;
}

LiquidLimit ComputeLiquidLimit(const Grid& liquid) {
  LiquidLimit result;
  // The branch follows the number of usable points, not whether a line exists, so two trials at
  // one blow count never fall back to Method B.
  if (FlowPoints(liquid).size() >= 2) {
    // Trials at one number of blows give no line; the limit stays empty
    // rather than showing a figure no line supports.
    const auto line = FlowLine(liquid);
    if (!line) return result;
    result.value = FormatDecimals(line->At(kStandardBlows), 0);
    // The method is set only with a non-empty value, so the two fields stay empty together.
    if (!result.value.empty()) result.method = "Method A";
    return result;
  }

  const auto first = TrialPoint(liquid, kFirstTrialCol);
  if (!first) return result;
  // Example: trial 1 at 20 blows and 30.0 % gives 30 × 0.8^0.121 ≈ 30 × 0.973 ≈ 29.2 before it is
  // formatted as a whole number.
  const double limit = first->moisture * std::pow(first->blows / kStandardBlows, kOnePointExponent);
  result.value = FormatDecimals(limit, 0);
  if (!result.value.empty()) result.method = "Method B";
  return result;
}

std::optional<long long> PlasticityIndex(std::string_view liquid_limit,
                                         std::string_view plastic_limit) {
  const auto ll = ParseInteger(liquid_limit);
  const auto pl = ParseInteger(plastic_limit);
  // Example: "45" and "25" give 20, while a plastic limit of 45 or more gives nothing, shown as
  // non-plastic.
  if (!ll || !pl || *pl >= *ll) return std::nullopt;
  return *ll - *pl;
}

std::string PlasticityIndexText(std::string_view liquid_limit, std::string_view plastic_limit) {
  const auto pi = PlasticityIndex(liquid_limit, plastic_limit);
  return pi ? std::to_string(*pi) : "NP";
}

std::string Classify(double liquid_limit, double plasticity_index) {
  const double ll = liquid_limit;
  const double pi = plasticity_index;
  // The point lies above the A-line. Example: LL 40 and PI 20 give 20 / 0.75 + 20 ≈ 46.7, above
  // 40; PI is at least 7 and LL below 50, so the symbol is CI.
  if (ll < pi / kALineSlope + kALineOffset) {
    if (pi < 4) return "ML";
    if (pi < 7) return "CL-ML";
    if (ll < 30) return "CL";
    if (ll < 50) return "CI";
    return "CH";
  }
  // On or below the A-line. Example: LL 60 and PI 15 give 15 / 0.75 + 20 = 40, not above 60, so
  // this returns OH.
  if (ll < 50) return "ML";
  if (ll < 70) return "OH";
  return "MH";
}

std::optional<ChartPoint> SamplePoint(std::string_view liquid_limit,
                                      std::string_view plastic_limit) {
  const auto pi = PlasticityIndex(liquid_limit, plastic_limit);
  if (!pi) return std::nullopt;
  // An index exists only when this same text parsed, so ll holds a value here.
  const auto ll = ParseInteger(liquid_limit);
  return ChartPoint{static_cast<double>(*ll), static_cast<double>(*pi)};
}

std::string GroupSymbol(std::string_view liquid_limit, std::string_view plastic_limit) {
  const auto point = SamplePoint(liquid_limit, plastic_limit);
  return point ? Classify(point->liquid_limit, point->plasticity_index) : "";
}

}  // namespace qx::atterberg

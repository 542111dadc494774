/*
 * Fills the computed rows of a Proctor point column from the masses and volume typed in it. A
 * column helper reads typed cells, recording a message for each unreadable one, and writes
 * formatted results. RecalculatePoint clears every computed row and then derives wet mass, wet
 * density, water, dry mass, moisture and dry density in turn, each from unrounded earlier results,
 * stopping where an input is missing. RecalculatePoints runs it over each point column and joins
 * the messages.
 */
#include "kinds/proctor/point_calculation.h"

#include <optional>

#include "core/base/number_format.h"
#include "kinds/proctor/proctor_grid.h"

namespace qx::proctor {
namespace {

bool IsBlank(const std::string& text) {
  // A cell of spaces counts as empty, not as a number that fails to read.
  return text.find_first_not_of(' ') == std::string::npos;
}

// One point column: reads the typed numbers, writes the formatted results.
class PointColumn {
 public:
  PointColumn(Grid& points, int col) : points_(points), col_(col) {}

  // The typed number; nothing when the cell is empty, and nothing (named in
  // `problems`) when it does not read as a number.
  std::optional<double> Typed(int row, std::vector<std::string>& problems) const {
    const std::string& text = points_.Cell(col_, row);
    if (IsBlank(text)) return std::nullopt;
    const auto number = ParseNumber(text);
    if (!number) {
      // The row is named by the text in the label column of the same row.
      problems.push_back("Point " + std::to_string(col_) + ", " + points_.Cell(kLabelCol, row) +
                         " \"" + text + "\" is not a number.");
    }
    // An unreadable cell gives nullopt like an empty one, so the calculation skips it; only the
    // message differs.
    return number;
  }

  void Set(int row, double value, int decimals) {
    points_.SetCell(col_, row, FormatDecimals(value, decimals));
  }
  void Clear(int row) { points_.SetCell(col_, row, ""); }

 private:
  Grid& points_;
  int col_;
};

}  // namespace

std::vector<std::string> RecalculatePoint(Grid& points, int col,
                                          const ProctorPrecision& precision) {
  std::vector<std::string> problems;
  // A column outside the point range leaves the grid untouched and reports nothing.
  if (col < kFirstPoint || col > kLastPoint) return problems;
  const int mass = precision.mass_decimals;
  PointColumn point(points, col);
  // All six inputs are read before anything stops the calculation, so every unreadable typed cell
  // is reported.
  const auto wet_mould = point.Typed(kWetMouldRow, problems);
  const auto mould = point.Typed(kMouldRow, problems);
  const auto volume = point.Typed(kVolumeRow, problems);
  const auto wet_tare = point.Typed(kWetTareRow, problems);
  const auto dry_tare = point.Typed(kDryTareRow, problems);
  const auto tare = point.Typed(kTareRow, problems);
  // Clearing first means no result from an earlier calculation survives once its inputs are gone.
  for (int row : kComputedRows) {
    point.Clear(row);
  }

  // Equal masses hold no soil: no wet mass.
  std::optional<double> wet;
  if (wet_mould && mould && *wet_mould != *mould) {
    wet = *wet_mould - *mould;
    point.Set(kWetMassRow, *wet, mass);
  }

  // Nothing else is computed without a volume.
  if (!volume || *volume == 0) return problems;

  // The ratio of water densities converts mass per volume into the output unit: metric in and out
  // gives 1, and metric in with pcf out gives 62.43 / 1000.
  const double factor =
      WaterDensity(precision.output_metric) / WaterDensity(precision.input_metric);
  std::optional<double> wet_density;
  if (wet) {
    // For example, 1900 g in 0.944 L with a factor of 1 gives about 2012.7.
    wet_density = *wet / *volume * factor;
    point.Set(kWetDensityRow, *wet_density, precision.density_decimals);
  }
  std::optional<double> water;
  std::optional<double> dry;
  if (wet_tare && dry_tare) {
    water = *wet_tare - *dry_tare;
    point.Set(kWaterRow, *water, mass);
  }
  if (dry_tare && tare) {
    dry = *dry_tare - *tare;
    point.Set(kDryMassRow, *dry, mass);
  }

  if (!water || !dry || *dry == 0) return problems;
  // With 25 g of water and 200 g of dry soil, this gives 12.5 %.
  const double moisture = *water / *dry * 100;
  point.Set(kMoistureRow, moisture, precision.moisture_decimals);

  // A moisture of -100 % would make the divisor zero, so dry density is left empty.
  if (!wet_density || moisture / 100 + 1 == 0) return problems;
  // Continuing the example, 2012.7 / 1.125 gives about 1789.1.
  point.Set(kDryDensityRow, *wet_density / (moisture / 100 + 1), precision.density_decimals);
  return problems;
}

std::vector<std::string> RecalculatePoints(Grid& points, const ProctorPrecision& precision) {
  std::vector<std::string> problems;
  for (int col = kFirstPoint; col <= kLastPoint; ++col) {
    auto found = RecalculatePoint(points, col, precision);
    // Messages are appended in column order.
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}

}  // namespace qx::proctor

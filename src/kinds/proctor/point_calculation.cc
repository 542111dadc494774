#include "kinds/proctor/point_calculation.h"

#include <optional>

#include "core/base/number_format.h"
#include "kinds/proctor/proctor_grid.h"

namespace qx::proctor {
namespace {

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

class PointColumn {
 public:
  PointColumn(Grid& points, int col) : points_(points), col_(col) {}

  // Rewrites a typed value under `decimals`; names it when it does not read.
  void Normalise(int row, int decimals, std::vector<std::string>& problems) {
    const std::string& text = points_.Cell(col_, row);
    if (IsBlank(text)) return;
    if (const auto number = ParseNumber(text)) {
      points_.SetCell(col_, row, FormatDecimals(*number, decimals));
    } else {
      problems.push_back("Point " + std::to_string(col_) + ", " + points_.Cell(kLabelCol, row) +
                         " \"" + text + "\" is not a number.");
    }
  }

  // The cell's number; nothing when it is empty or does not read.
  std::optional<double> Value(int row) const { return ParseNumber(points_.Cell(col_, row)); }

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
  if (col < kFirstPoint || col > kLastPoint) return problems;
  const int mass = precision.mass_decimals;
  PointColumn point(points, col);
  for (int row : {kWetMouldRow, kMouldRow, kVolumeRow, kWetTareRow, kDryTareRow, kTareRow}) {
    point.Normalise(row, row == kVolumeRow ? precision.volume_decimals : mass, problems);
  }
  for (int row : kComputedRows) {
    point.Clear(row);
  }

  const auto wet_mould = point.Value(kWetMouldRow);
  const auto mould = point.Value(kMouldRow);
  // Equal masses hold no soil: no wet mass.
  if (wet_mould && mould && *wet_mould != *mould) {
    point.Set(kWetMassRow, *wet_mould - *mould, mass);
  }

  // Nothing else is computed without a volume (a volume that rounds to 0
  // under its precision counts as none).
  const auto volume = point.Value(kVolumeRow);
  if (!volume || *volume == 0) return problems;

  const double factor =
      WaterDensity(precision.output_metric) / WaterDensity(precision.input_metric);
  if (const auto wet = point.Value(kWetMassRow)) {
    point.Set(kWetDensityRow, *wet / *volume * factor, precision.density_decimals);
  }
  const auto wet_tare = point.Value(kWetTareRow);
  const auto dry_tare = point.Value(kDryTareRow);
  const auto tare = point.Value(kTareRow);
  if (wet_tare && dry_tare) point.Set(kWaterRow, *wet_tare - *dry_tare, mass);
  if (dry_tare && tare) point.Set(kDryMassRow, *dry_tare - *tare, mass);

  const auto water = point.Value(kWaterRow);
  const auto dry = point.Value(kDryMassRow);
  if (!water || !dry || *dry == 0) return problems;
  point.Set(kMoistureRow, *water / *dry * 100, precision.moisture_decimals);

  const auto wet_density = point.Value(kWetDensityRow);
  const auto moisture = point.Value(kMoistureRow);
  if (!wet_density || !moisture || *moisture / 100 + 1 == 0) return problems;
  point.Set(kDryDensityRow, *wet_density / (*moisture / 100 + 1), precision.density_decimals);
  return problems;
}

std::vector<std::string> RecalculatePoints(Grid& points, const ProctorPrecision& precision) {
  std::vector<std::string> problems;
  for (int col = kFirstPoint; col <= kLastPoint; ++col) {
    auto found = RecalculatePoint(points, col, precision);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}

}  // namespace qx::proctor

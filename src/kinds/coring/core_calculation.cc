/*
 * Fills the computed columns of the coring grid from the typed ones. CalculateCores empties each
 * core row's computed columns, skips rows with nothing typed, and hands the rest to CalculateRow.
 * CalculateRow writes the temperature factor first, then air voids, the measured and corrected
 * densities and the percentage, each through CheckedDivide or Finite, so one failing step leaves
 * only its own cell empty. The percentage reads the measured density back from its cell, so it
 * depends on that cell being written first.
 */
#include "kinds/coring/core_calculation.h"

#include "core/base/checked_result.h"
#include "core/base/number_format.h"
#include "core/files/grid_block.h"
#include "kinds/coring/coring_grid.h"

namespace qx::coring {
namespace {

// Water's density in the unit system's density unit.
double DensityConstant(UnitSystem units) {
  return units == UnitSystem::kMetric ? 1000.0 : 62.427960841;
}

int DensityDecimals(UnitSystem units) {
  return units == UnitSystem::kMetric ? 0 : 3;
}

std::optional<double> Number(const Grid& grid, int col, int row) {
  return ParseNumber(grid.Cell(col, row));
}

// Dry / (Dry - Immersed) x K.
std::optional<double> MeasuredDensity(const Grid& grid, int row, UnitSystem units) {
  const auto dry = Number(grid, kDryCol, row);
  const auto immersed = Number(grid, kImmersedCol, row);
  if (!dry || !immersed) return std::nullopt;
  // Dry equal to Immersed makes the divisor zero; CheckedDivide gives nothing and the measured and
  // corrected cells stay empty.
  const auto ratio = CheckedDivide(*dry, *dry - *immersed);
  if (!ratio) return std::nullopt;
  return Finite(*ratio * DensityConstant(units));
}

void CalculateRow(Grid& grid, int row, UnitSystem units, const tables::LookupTable& table) {
  const auto factor = TemperatureFactor(grid.Cell(kTemperatureCol, row), units, table);
  grid.SetCell(kFactorCol, row, ResultText(factor, 5));

  const auto dry = Number(grid, kDryCol, row);
  const auto saturated = Number(grid, kSaturatedCol, row);
  const auto immersed2 = Number(grid, kImmersed2Col, row);
  // The air voids cell is written only when all three masses parse. Example: dry 2000, saturated
  // 2020, immersed 1170 give 20 / 850 x 100, about 2.35.
  if (dry && saturated && immersed2) {
    const auto voids = CheckedDivide(*saturated - *dry, *saturated - *immersed2);
    grid.SetCell(kAirVoidsCol, row, ResultText(voids ? Finite(*voids * 100) : std::nullopt, 1));
  }

  const int decimals = DensityDecimals(units);
  const auto measured = MeasuredDensity(grid, row, units);
  grid.SetCell(kMeasuredCol, row, ResultText(measured, decimals));
  // Corrected density needs both a measured density and a factor; an empty correction table leaves
  // it empty.
  if (measured && factor)
    grid.SetCell(kCorrectedCol, row, ResultText(Finite(*measured * *factor), decimals));

  // The percentage is of the measured density as shown.
  const auto shown = Number(grid, kMeasuredCol, row);
  const auto reference = Number(grid, kReferenceCol, row);
  if (shown && reference) {
    const auto percent = CheckedDivide(*shown, *reference);
    grid.SetCell(kPercentCol, row, ResultText(percent ? Finite(*percent * 100) : std::nullopt, 1));
  }
}

}  // namespace

std::optional<double> TemperatureFactor(std::string_view temperature, UnitSystem units,
                                        const tables::LookupTable& table) {
  const auto typed = ParseNumber(temperature);
  // An empty or non-numeric temperature gives factor 1, so the corrected density equals the
  // measured one.
  if (!typed) return 1.0;
  double t = RoundHalfEven(*typed);
  // Rounding happens before and after converting: 77.4 F rounds to 77, and (77 - 32) x 5/9 gives
  // 25 C for the lookup.
  if (units == UnitSystem::kImperial) t = RoundHalfEven((t - 32) * 0.5555555555555556);
  return tables::StepLookup(table, t);
}

void CalculateCores(Grid& grid, UnitSystem units, const tables::LookupTable& temperature_table) {
  for (int row = 1; row <= kCoreRows && row < grid.RowCount(); ++row) {
    for (int col = kFirstComputedCol; col < kCoreCols; ++col)
      grid.SetCell(col, row, "");
    // Rows with nothing typed stay entirely empty, as just cleared.
    if (!RowHasContent(grid, row)) continue;
    CalculateRow(grid, row, units, temperature_table);
  }
}

std::string_view DensityUnit(UnitSystem units) {
  return units == UnitSystem::kMetric ? "KG/M\u00B3" : "LB/FT\u00B3";
}

}  // namespace qx::coring

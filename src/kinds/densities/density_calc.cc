/*
 * Implements the row calculation over the density grid's text cells. Each value is parsed from a
 * cell, and each result is formatted and written back, so later steps read what earlier ones
 * printed. RowCalculation runs five steps in a fixed order for one row: the dry density, the
 * corrected density, the corrected optimum, the corrected maximum, and the percent of maximum with
 * its marks. The setup's roles say which grid column plays each part, and heading values are used
 * in place of hidden Proctor columns.
 */
#include "kinds/densities/density_calc.h"

#include <cmath>
#include <optional>

#include "core/base/number_format.h"

namespace qx::densities {
namespace {

using Value = std::optional<double>;

class RowCalculation {
 public:
  RowCalculation(Grid& grid, int row, const DensitySetup& setup)
      : grid_(grid), row_(row), setup_(setup), roles_(setup.roles) {}

  // The order matters. The corrected density reads the dry density the first step wrote, and the
  // percent step reads the corrected cells at their printed precision.
  void Run() {
    DryDensity();
    CorrectedDensity();
    CorrectedOptimum();
    CorrectedMaximum();
    PercentOfMaximum();
  }

 private:
  Value Cell(int col) const { return ParseNumber(grid_.Cell(col, row_)); }
  bool HasId() const { return !grid_.Cell(kIdCol, row_).empty(); }
  double Water() const { return setup_.metric ? kMetricWater : kImperialWater; }

  void Put(int col, Value value, int decimals) {
    grid_.SetCell(col, row_, value ? FormatDecimals(*value, decimals) : std::string());
  }

  // The per-row column when it is shown, else the heading.
  Value Proctor(int col, const std::string& heading) const {
    return setup_.Visible(col) ? Cell(col) : ParseNumber(heading);
  }

  void DryDensity() {
    if (!setup_.Visible(roles_.wetdensity)) return;
    if (!Cell(roles_.wetdensity)) return;
    grid_.SetCell(roles_.drydensity, row_,
                  DryDensityText(grid_.Cell(roles_.wetdensity, row_),
                                 grid_.Cell(roles_.moisture, row_), setup_));
  }

  void CorrectedDensity() {
    Put(roles_.cordensity, CorrectedDensityValue(), setup_.precision.density);
  }

  Value CorrectedDensityValue() const {
    const Value dry = Cell(roles_.drydensity);
    // Under any other method the corrected density is the dry density, printed again at the
    // density precision.
    if (setup_.method != CorrectionMethod::kDryDensity) return dry;
    const Value p = Cell(roles_.percentover);
    const Value gs = Cell(roles_.specificgravity);
    if (!dry || !p || !gs) return std::nullopt;
    // Example, metric: dry 2000, p 10 and gs 2.65 give (110 × 2000 − 10 × 0.9 × 2.65 × 1000) / 100
    // = 1961.5.
    return ((*p + 100) * *dry - *p * 0.9 * *gs * Water()) / 100;
  }

  void CorrectedOptimum() {
    const Value opt = Proctor(roles_.optmoisture, setup_.optimum_moisture);
    Value corrected;
    if (setup_.method == CorrectionMethod::kNone) {
      // With no correction, the optimum is copied only when its column is shown or the row has an
      // ID, so rows without an ID stay blank when the value would come from the heading.
      if (setup_.Visible(roles_.optmoisture) || HasId()) corrected = opt;
    } else {
      const Value p = Cell(roles_.percentover);
      // Example: an optimum of 12 and p of 20 give 0.8 × 12 + 0.2 × 1.5 = 9.9.
      if (opt && p) corrected = (1 - *p / 100) * *opt + (*p / 100) * 1.5;
    }
    Put(roles_.coropt, corrected, setup_.precision.moisture);
  }

  void CorrectedMaximum() {
    const Value maxd = Proctor(roles_.maxdry, setup_.proctor_density);
    Value corrected;
    if (setup_.method == CorrectionMethod::kMaximumDensity) {
      const Value p = Cell(roles_.percentover);
      const Value gs = Cell(roles_.specificgravity);
      // Example, metric: a maximum of 1900, p 10 and gs 2.65 give (90 × 1900 + 23850) / 100 =
      // 1948.5.
      if (maxd && p && gs) corrected = ((100 - *p) * *maxd + *p * 0.9 * *gs * Water()) / 100;
    } else if (setup_.Visible(roles_.maxdry) || HasId()) {
      corrected = maxd;
    }
    Put(roles_.cormax, corrected, setup_.precision.density);
  }

  // A number as printed under `decimals`, read back.
  static Value AsPrinted(double value, int decimals) {
    return ParseNumber(FormatDecimals(value, decimals));
  }

  void PercentOfMaximum() {
    const int decimals = setup_.precision.percent;
    // A missing required percentage counts as 100 and a missing tolerance as 0.
    const double required = ParseNumber(setup_.compaction_required).value_or(100);
    const double tolerance = ParseNumber(setup_.moisture_tolerance).value_or(0);
    std::string text;
    std::string marks;
    const Value density = Cell(roles_.cordensity);
    const Value maximum = Cell(roles_.cormax);
    if (density && maximum && *maximum != 0) {
      const double pct = *density / *maximum * 100;
      text = FormatDecimals(pct, decimals);
      const Value printed = AsPrinted(pct, decimals);
      const Value printed_required = AsPrinted(required, decimals);
      // The comparison is made on printed values, so a percent that displays as equal to the
      // requirement is not marked. With one decimal, 97.96 prints as 98.0 and passes a requirement
      // of 98.
      if (printed && printed_required && *printed_required > *printed) marks += "*";
    }
    const Value optimum = Cell(roles_.coropt);
    const Value moisture = Cell(roles_.moisture);
    // Example: a corrected optimum of 9.9 and a moisture of 12.5 differ by 2.6, which passes a
    // tolerance of 2 and adds the mark.
    if (optimum && moisture && std::fabs(*optimum - *moisture) > tolerance) marks += "*";
    // A space always separates the number from up to two marks, as in "96.5 **". A percent that
    // cannot be computed leaves only " " or the moisture mark.
    grid_.SetCell(kPercentCol, row_, text + " " + marks);
  }

  Grid& grid_;
  int row_;
  const DensitySetup& setup_;
  const ColumnRoles& roles_;
};

}  // namespace

Grid NewDensityGrid(const LayoutTable& layout) {
  Grid grid(kColumnCount, 2);
  for (int col = 0; col < kColumnCount; ++col)
    grid.SetCell(col, 0, layout[col].grid_title);
  return grid;
}

std::string DryDensityText(const std::string& wet, const std::string& moisture,
                           const DensitySetup& setup) {
  const Value w = ParseNumber(wet);
  const Value m = ParseNumber(moisture);
  // A moisture of −100 would divide by zero, so it gives an empty cell. Example: wet 2200 at 10%
  // moisture gives 2200 / 1.1 = 2000.
  if (!w || !m || *m / 100 + 1 == 0) return {};
  return FormatDecimals(*w / (*m / 100 + 1), setup.precision.density);
}

void RecalculateRow(Grid& grid, int row, const DensitySetup& setup) {
  // Rows outside 1 to LastRow are ignored, so the title row is never overwritten.
  if (row < 1 || row > grid.LastRow()) return;
  RowCalculation(grid, row, setup).Run();
}

void RecalculateAll(Grid& grid, const DensitySetup& setup) {
  for (int row = 1; row <= grid.LastRow(); ++row)
    RecalculateRow(grid, row, setup);
}

}  // namespace qx::densities

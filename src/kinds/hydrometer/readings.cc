/*
 * Computes the Hydrometer's derived cells from the text held in HydrometerData's grids and boxes.
 * SampleQuantities gathers Gs, the mass divided by the #10 share, and factor a once per
 * recalculation. RecalculateReadings then empties and refills each readings row's computed cells,
 * reading back values it has just written: the corrected reading feeds the percent finer, and K
 * and L feed the diameter. The hygroscopic Corrected Weight can replace the air-dried mass, so
 * RecalculateHygroscopic's result feeds both the readings and the specified sieves.
 */
#include "kinds/hydrometer/readings.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/base/number_format.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::hydrometer {
namespace {

constexpr int kReadingDecimals = 6;  // Correction, Corr.Rdng., K
constexpr int kDepthDecimals = 2;
constexpr int kDiameterDecimals = 4;
constexpr int kFinerDecimals = 3;
constexpr int kFactorDecimals = 4;
constexpr int kDrySoilDecimals = 2;

std::optional<double> Number(const std::string& text) {
  return ParseNumber(text);
}
double NumberOr0(const std::string& text) {
  return ParseNumber(text).value_or(0.0);
}

// Writes the value, or empties the cell when it is not finite.
void Put(Grid& grid, int col, int row, double value, int decimals) {
  grid.SetCell(col, row, FormatDecimals(value, decimals));
}

// The defaults (mass 0, share 1, a 1) stand when Gs or the mass does not read. A mass of 0 then
// makes PercentFiner return nothing.
struct Sample {
  double gravity = 0;
  double mass = 0;  // W, already divided by the #10 share
  double share = 1;
  double a = 1;
  bool gravity_reads = false;
};

Sample SampleQuantities(const HydrometerData& data) {
  Sample sample;
  sample.share = FractionPassing10(data);
  const std::optional<double> gravity = Number(data.gravity);
  const std::optional<double> mass = SpecimenMass(data);
  if (gravity && mass) {
    sample.gravity = *gravity;
    sample.gravity_reads = true;
    // For example, a mass of 50 with a share of 0.8 gives 62.5. A share of 0 or less leaves the
    // mass at 0.
    sample.mass = sample.share > 0 ? *mass / sample.share : 0;
  }
  // This runs even when Gs did not read and is 0; the percent finer is then still skipped, because
  // the mass stays 0.
  sample.a = CorrectionFactorA(sample.gravity);
  return sample;
}

std::optional<double> PercentFiner(const Sample& sample, HydrometerType type, double corrected) {
  if (sample.mass == 0 || sample.share <= 0) return std::nullopt;
  if (type == HydrometerType::k151H) {
    // For example, with mass 62.5, Gs 2.65 and corrected reading 1.020: 1600 × 1.6061 × 0.020 ≈
    // 51.39.
    return (100000.0 / sample.mass) * (sample.gravity / (sample.gravity - 1.0)) * (corrected - 1.0);
  }
  // For example, a corrected reading of 30 with a = 1 and mass 50 gives 60.
  return corrected * sample.a / sample.mass * 100.0;
}

}  // namespace

double FractionPassing10(const HydrometerData& data) {
  // "85" gives 0.85, while text that does not read counts as 100 and gives 1.0.
  if (!data.passing10.empty()) return Number(data.passing10).value_or(100.0) / 100.0;
  // The search runs bottom-up, so the finest row with a readable %Passing wins.
  for (int row = data.sieve.LastRow(); row >= 1; --row) {
    if (const auto passing = Number(data.sieve.Cell(sieve::kPassingCol, row)))
      return *passing / 100.0;
  }
  return 1.0;
}

std::optional<double> SpecimenMass(const HydrometerData& data) {
  const std::string& corrected = data.hygroscopic.Cell(kValueCol, kCorrectedWeightRow);
  // When the switch is on and the cell holds unreadable text, the result is nothing; there is no
  // fall back to the air-dried mass.
  if (data.switches.hygroscopic && !corrected.empty()) return Number(corrected);
  return Number(data.mass);
}

numeric::tLinRegressObj TemperatureCorrections(const Grid& temperature) {
  std::map<double, double> rows;
  for (int row = 1; row < temperature.RowCount(); ++row) {
    const auto t = Number(temperature.Cell(kTemperatureCol, row));
    const auto c = Number(temperature.Cell(kTemperatureCorrectionCol, row));
    // The map keeps the rows sorted by temperature, which is the order they are added to the
    // table.
    if (t && c) rows.emplace(*t, *c);  // the first row of a temperature wins
  }
  numeric::tLinRegressObj table;
  for (const auto& [t, c] : rows)
    table.addCoord(t, c);
  return table;
}

std::optional<std::string> DuplicateTemperatureMessage(const Grid& temperature) {
  std::map<double, int> seen;
  for (int row = 1; row < temperature.RowCount(); ++row) {
    const std::string& text = temperature.Cell(kTemperatureCol, row);
    const auto t = Number(text);
    if (!t) continue;
    // emplace fails on a repeat. The message quotes the text as typed, so "20.0" after "20" is
    // still reported.
    if (!seen.emplace(*t, row).second) {
      return "The temperature " + text +
             " is in the temperature correction table twice. Only its first row is used; "
             "please remove the other.";
    }
  }
  return std::nullopt;
}

std::vector<CellMark> RecalculateReadings(HydrometerData& data) {
  std::vector<CellMark> marks;
  Grid& grid = data.readings;
  // The sample quantities are the same for every row, so they are worked out once before the loop.
  const Sample sample = SampleQuantities(data);
  const numeric::tLinRegressObj corrections = TemperatureCorrections(data.temperature);
  // The meniscus counts as 0 when the box is empty or does not read.
  const double meniscus = NumberOr0(data.meniscus);

  for (int row = 1; row < grid.RowCount(); ++row) {
    // Every computed cell is cleared first, so values from earlier inputs cannot survive.
    // Corr.Rdng starts as the raw reading.
    grid.SetCell(kCorrectionCol, row, "");
    grid.SetCell(kCorrectedCol, row, grid.Cell(kReadingCol, row));
    for (int col : {kKCol, kLCol, kDiameterCol, kFinerCol})
      grid.SetCell(col, row, "");

    const std::string& temp_text = grid.Cell(kTempCol, row);
    const std::string& reading_text = grid.Cell(kReadingCol, row);
    const std::optional<double> temp = Number(temp_text);

    // No correction at all is applied unless the Temp. cell holds text.
    if (!temp_text.empty()) {
      std::optional<double> correction;
      if (data.switches.composite) {
        const auto m = Number(data.slope);
        const auto b = Number(data.intercept);
        // For example, m = 0.5, b = -2 and T = 20 give (10 - 2) / 1000 = 0.008.
        if (m && b && temp) correction = (*m * *temp + *b) / 1000.0;
      }
      // A non-empty box turns the correction on even when it does not read, adding or subtracting
      // 0.
      if (!data.meniscus.empty()) correction = correction.value_or(0) + meniscus;
      if (!data.dispersing.empty())
        correction = correction.value_or(0) - NumberOr0(data.dispersing);
      if (data.switches.temperature && temp) {
        // An empty table leaves this part out and marks the Correction cell instead.
        if (corrections.Count() == 0) {
          marks.push_back({kCorrectionCol, row});
        } else {
          correction = correction.value_or(0) +
                       corrections.GetY(*temp, numeric::tMethod::Interpolation).value();
        }
      }
      if (correction) Put(grid, kCorrectionCol, row, *correction, kReadingDecimals);
      // For example, a correction of 0.008 with a reading of 1.020 gives 1.028; an unreadable
      // reading counts as 0.
      Put(grid, kCorrectedCol, row, correction.value_or(0) + NumberOr0(reading_text),
          kReadingDecimals);
    }
    if (const auto corrected = Number(grid.Cell(kCorrectedCol, row)); corrected && *corrected == 0)
      marks.push_back({kCorrectedCol, row});

    if (!reading_text.empty()) {
      if (const auto reading = Number(reading_text)) {
        // L uses the raw reading plus the meniscus, not the corrected reading.
        Put(grid, kLCol, row, EffectiveDepth(data.type, *reading + meniscus), kDepthDecimals);
      }
      if (const auto corrected = Number(grid.Cell(kCorrectedCol, row))) {
        // The percent finer is based on the corrected reading just written to this row.
        if (const auto finer = PercentFiner(sample, data.type, *corrected))
          Put(grid, kFinerCol, row, *finer, kFinerDecimals);
      }
    }

    // K is computed only when the temperature reads. An unreadable Gs leaves K empty and marks the
    // cell.
    if (!temp_text.empty() && temp) {
      const std::optional<double> k =
          sample.gravity_reads ? ConstantK(*temp, sample.gravity) : std::nullopt;
      if (k) {
        Put(grid, kKCol, row, *k, kReadingDecimals);
        if (*k == 0) marks.push_back({kKCol, row});
      } else {
        marks.push_back({kKCol, row});
      }
    }

    // K and L are read back from their cells, so their values rounded to 6 and 2 decimals are what
    // the diameter uses.
    const auto k = Number(grid.Cell(kKCol, row));
    const auto depth = Number(grid.Cell(kLCol, row));
    if (k && depth) {
      if (*k == 0 || *depth == 0) {
        // A diameter of 0 would read as a number and be plotted.
        marks.push_back({kDiameterCol, row});
      } else if (const auto t = Number(grid.Cell(kElapsedCol, row)); t && *t > 0) {
        // For example, K 0.0131, L 10 and t 4 give 0.0131 × √2.5 ≈ 0.0207. An elapsed time of 0 or
        // less, or one that does not read, leaves the cell empty and unmarked.
        Put(grid, kDiameterCol, row, *k * std::sqrt(*depth / *t), kDiameterDecimals);
      }
    }
  }
  return marks;
}

void RecalculateHygroscopic(HydrometerData& data) {
  Grid& grid = data.hygroscopic;
  // Both results are cleared first, so a failed input leaves them empty rather than stale.
  grid.SetCell(kValueCol, kFactorRow, "");
  grid.SetCell(kValueCol, kCorrectedWeightRow, "");
  const auto air = Number(grid.Cell(kValueCol, kAirDryRow));
  const auto oven = Number(grid.Cell(kValueCol, kOvenDryRow));
  const auto tare = Number(grid.Cell(kValueCol, kHygroTareRow));
  const auto mass = Number(data.mass);
  if (!air || !oven || !tare || !mass || *oven == *tare) return;
  // For example, A 120, O 115 and T 15 give 1 - 5/100 = 0.95. A mass of 50 then gives 47.5.
  const double factor = 1.0 - (*air - *oven) / (*oven - *tare);
  Put(grid, kValueCol, kFactorRow, factor, kFactorDecimals);
  Put(grid, kValueCol, kCorrectedWeightRow, *mass * factor, kFactorDecimals);
}

void RecalculateSpecifiedSieves(HydrometerData& data) {
  Grid& grid = data.specified;
  const double share = FractionPassing10(data);
  const std::string& corrected = data.hygroscopic.Cell(kValueCol, kCorrectedWeightRow);
  // The whole mass counts as 0 when it does not read, which leaves every Percent Passing empty.
  const double whole = (data.switches.hygroscopic && !corrected.empty()) ? NumberOr0(corrected)
                                                                         : NumberOr0(data.mass);
  double retained_above = 0;
  for (int col : {kFirstSieveCol, kSecondSieveCol}) {
    grid.SetCell(col, kDrySoilRow, "");
    grid.SetCell(col, kSievePassingRow, "");
    // An empty cell counts as 0. Text that does not read skips that sieve entirely, and it adds
    // nothing to the retained total.
    const auto gross = grid.IsEmpty(col, kDrySoilTareRow) ? std::optional<double>(0)
                                                          : Number(grid.Cell(col, kDrySoilTareRow));
    const auto tare = grid.IsEmpty(col, kSieveTareRow) ? std::optional<double>(0)
                                                       : Number(grid.Cell(col, kSieveTareRow));
    if (!gross || !tare) continue;
    const double retained = *gross - *tare;
    // The total grows before the zero check, so the second sieve's passing subtracts everything
    // held by both sieves.
    retained_above += retained;
    if (retained == 0) continue;
    Put(grid, col, kDrySoilRow, retained, kDrySoilDecimals);
    if (whole == 0) continue;
    // For example, with whole 50, retained 2 and then 3, and share 0.9: the first gives 48/50 × 90
    // = 86.4, and the second gives 45/50 × 90 = 81.
    Put(grid, col, kSievePassingRow, (whole - retained_above) / whole * share * 100.0,
        kDrySoilDecimals);
  }
}

}  // namespace qx::hydrometer

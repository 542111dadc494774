/*
 * Each step parses the cells it needs as shown and writes its results back as text rounded to
 * fixed decimals. A later step that reads those cells therefore sees the rounded values. A missing
 * input, a failed checked division or a non-finite value gives the no-value result text. The steps
 * do not call each other, yet several read what others write. Vma reads the percent of mix. Vfa
 * reads the VMA and air voids cells. FilmThickness reads the percent of aggregate and the
 * total_surface_area kept by SurfaceArea. The caller's order must therefore put writers first.
 */
#include "kinds/asphalt/asphalt_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/checked_result.h"
#include "core/base/number_format.h"
#include "kinds/sieve/percent_passing.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::asphalt {
namespace {

using Value = std::optional<double>;

Value Number(const Grid& grid, int col, int row) {
  return ParseNumber(grid.Cell(col, row));
}

// A missing operand gives no value. Otherwise the result is whatever CheckedDivide returns.
Value Divide(Value a, Value b) {
  if (!a || !b) return std::nullopt;
  return CheckedDivide(*a, *b);
}

void Put(Grid& grid, int col, int row, Value value, int decimals) {
  // Non-finite values go through Finite before formatting, so a division that overflows does not
  // print as a number.
  grid.SetCell(col, row, ResultText(value ? Finite(*value) : std::nullopt, decimals));
}

Value Extraction(const AsphaltData& data, int row) {
  return Number(data.extraction, kValueCol, row);
}

Value Measured(const AsphaltData& data, int row) {
  return Number(data.mix, kValueCol, row);
}

Value Calculated(const AsphaltData& data, int row) {
  return Number(data.results, kValueCol, row);
}

// MC as a fraction, from the moisture cell as shown.
Value MoistureFraction(const AsphaltData& data) {
  // The cell holds MC already rounded to six decimals by MoistureContent, so the ignition steps
  // use that rounded value.
  const Value mc = Number(data.moisture, kValueCol, kMoistureRow);
  if (!mc) return std::nullopt;
  return *mc / 100;
}

Value AverageDensity(const AsphaltData& data) {
  return Number(data.specimens, kAverageCol, kDensityRow);
}

struct Content {
  double aggregate;
  double mix;
};

// Example: initial weight 1200, MC 2.0, weight loss 80, factor 0.5. Then ciw 1176, cwl 56, caw
// 1120 and ratio 5.0, so aggregate is 4.5. Next a_agg 50.4, a_plus_agg 1170.4, tam 1176 and tm
// 2296. mru is 100 × tam / tm and mcf subtracts the same quotient, so the two cancel. The mix
// share comes out as 100 × a_agg / a_plus_agg, about 4.31.
std::optional<Content> IgnitionContent(const AsphaltData& data) {
  const Value iw = Measured(data, kInitialWeightRow);
  const Value mc = MoistureFraction(data);
  const Value wl = Extraction(data, kWeightLossRow);
  const Value cf = Extraction(data, kCalibrationRow);
  if (!iw || !mc || !wl || !cf) return std::nullopt;
  const double ciw = *iw - *iw * *mc;
  const double cwl = *wl - (*iw - ciw);
  const double caw = ciw - cwl;
  const Value ratio = CheckedDivide(100 * cwl, ciw - cwl);
  if (!ratio) return std::nullopt;
  // The factor is subtracted with its sign in both results (a negative
  // factor must not raise one and lower the other).
  const double aggregate = *ratio - *cf;
  const double a_agg = aggregate / 100 * caw;
  const double a_plus_agg = caw + a_agg;
  const double fa = *cf / 100 * caw;
  const double tam = fa + a_plus_agg;
  const double tm = tam + caw;
  const Value mru = CheckedDivide(100 * tam, tm);
  const Value share = CheckedDivide(a_agg, a_plus_agg);
  const Value tam_tm = CheckedDivide(tam, tm);
  if (!mru || !share || !tam_tm) return std::nullopt;
  const double mcf = 100 * (*share - *tam_tm);
  return Content{aggregate, *mru + mcf};
}

// Example: basket 500, basket + ash 1700, after tare 1640, crucible fines difference 0.5 and fluid
// 100. The fines term is 0.5 × 0.02 × 100 = 1, so the loss is 59. The aggregate share is 5900 /
// 1140 ≈ 5.18 and the mix share is 5900 / 1200 ≈ 4.92.
std::optional<Content> RefluxContent(const AsphaltData& data) {
  const Value b = Extraction(data, kBasketRow);
  const Value ba = Extraction(data, kBasketAshRow);
  const Value at = Extraction(data, kAfterTareRow);
  const Value ac = Extraction(data, kAsphaltCrucibleRow);
  const Value cfab = Extraction(data, kCrucibleFinesRow);
  const Value tef = Extraction(data, kFluidRow);
  if (!b || !ba || !at || !ac || !cfab || !tef) return std::nullopt;
  const double loss = (*ba - *at) - (*cfab - *ac) * 0.02 * *tef;
  // Of the aggregate (after the asphalt is gone) and of the whole mix.
  const Value aggregate = CheckedDivide(100 * loss, *at - *b);
  const Value mix = CheckedDivide(100 * loss, *ba - *b);
  if (!aggregate || !mix) return std::nullopt;
  return Content{*aggregate, *mix};
}

// Example: basket 500, basket + ash 1700, tube 50, tube + fines 52, dry aggregate + basket 1642.
// The loss is 56, the aggregate share is 5600 / 1144 ≈ 4.90 and the mix share is 5600 / 1200 ≈
// 4.67.
std::optional<Content> SpinContent(const AsphaltData& data) {
  const Value b = Extraction(data, kBasketRow);
  const Value ba = Extraction(data, kBasketAshRow);
  const Value t = Extraction(data, kTubeRow);
  const Value tf = Extraction(data, kTubeFinesRow);
  const Value dab = Extraction(data, kDryAggBasketRow);
  if (!b || !ba || !t || !tf || !dab) return std::nullopt;
  const double loss = *ba - *dab - *tf + *t;
  const Value aggregate = CheckedDivide(100 * loss, (*dab - *b) + (*tf - *t));
  const Value mix = CheckedDivide(100 * loss, *ba - *b);
  if (!aggregate || !mix) return std::nullopt;
  return Content{*aggregate, *mix};
}

struct AreaFactor {
  double sieve;
  double factor;
};
// The table must stay in ascending sieve order, because AreaFactorOf takes the first row whose
// sieve is at least the size.
constexpr std::array<AreaFactor, 7> kAreaFactors = {{{0.08, 29.00},
                                                     {0.16, 12.18},
                                                     {0.315, 5.40},
                                                     {0.63, 2.90},
                                                     {1.25, 1.55},
                                                     {2.5, 0.78},
                                                     {5, 0.38}}};
constexpr double kLargestFactorSieve = 5;

// Examples: 0.2 gives 5.40 (the 0.315 row), 3 gives 0.38, 0.05 gives 29.00, and 6 gives no factor.
Value AreaFactorOf(double size) {
  if (size > kLargestFactorSieve) return std::nullopt;
  for (const AreaFactor& row : kAreaFactors) {
    if (row.sieve >= size) return row.factor;
  }
  return std::nullopt;
}

}  // namespace

void MoistureContent(AsphaltData& data) {
  const Value wet = Number(data.moisture, kValueCol, kWetRow);
  const Value dry = Number(data.moisture, kValueCol, kDryRow);
  const Value tare = Number(data.moisture, kValueCol, kTareRow);
  Value mc;
  // Example: wet 250, dry 240, tare 40 gives 10 × 100 / 200 = 5.0, written with six decimals.
  if (wet && dry && tare) mc = CheckedDivide((*wet - *dry) * 100, *dry - *tare);
  Put(data.moisture, kValueCol, kMoistureRow, mc, 6);
}

void FinalWeight(AsphaltData& data) {
  Value fw;
  // With the sample inputs above, Reflux gives 1700 − 500 = 1200.0 and Spin gives 1142 − 50 + 2 =
  // 1094.0. Ignition gives 1200 − 56 = 1144.0.
  switch (data.method) {
    case Method::kReflux: {
      const Value b = Extraction(data, kBasketRow);
      const Value ba = Extraction(data, kBasketAshRow);
      if (b && ba) fw = *ba - *b;
      break;
    }
    case Method::kSpin: {
      const Value b = Extraction(data, kBasketRow);
      const Value t = Extraction(data, kTubeRow);
      const Value tf = Extraction(data, kTubeFinesRow);
      const Value dab = Extraction(data, kDryAggBasketRow);
      if (b && t && tf && dab) fw = (*dab - *b) - *t + (*tf - *t);
      break;
    }
    case Method::kIgnition: {
      const Value iw = Measured(data, kInitialWeightRow);
      const Value mc = MoistureFraction(data);
      const Value wl = Extraction(data, kWeightLossRow);
      if (iw && mc && wl) {
        const double ciw = *iw - *iw * *mc;
        const double cwl = *wl - (*iw - ciw);
        fw = *iw - cwl;
      }
      break;
    }
  }
  Put(data.results, kValueCol, kFinalWeightRow, fw, 1);
}

void AsphaltContent(AsphaltData& data) {
  std::optional<Content> content;
  switch (data.method) {
    case Method::kReflux:
      content = RefluxContent(data);
      break;
    case Method::kSpin:
      content = SpinContent(data);
      break;
    case Method::kIgnition:
      content = IgnitionContent(data);
      break;
  }
  Put(data.results, kValueCol, kPercentAggregateRow,
      content ? Value(content->aggregate) : std::nullopt, 2);
  Put(data.results, kValueCol, kPercentMixRow, content ? Value(content->mix) : std::nullopt, 2);
}

void PercentPassing(AsphaltData& data, int percent_decimals) {
  sieve::calcgrid(data.gradation, SieveGridModes{}, percent_decimals);
}

void SurfaceArea(AsphaltData& data) {
  Grid& grid = data.gradation;
  bool constant_used = false;
  double total = 0;
  // The scan runs from the last row up. With sizes descending down the grid, the first size above
  // 5 it meets is the smallest one.
  for (int row = grid.LastRow(); row >= 1; --row) {
    const Value size = Number(grid, sieve::kSizeCol, row);
    const Value factor = size ? AreaFactorOf(*size) : std::nullopt;
    // The factor column is written for every row that has a size, whatever its passing value.
    Put(grid, kFactorCol, row, factor, 4);

    const Value passing = Number(grid, sieve::kPassingCol, row);
    std::string area;
    // A row that passes 100 % or more, or has no passing value or size, gets an empty area and
    // adds nothing to the total.
    if (passing && *passing < 100 && size) {
      if (*size > kLargestFactorSieve) {
        // Only the smallest sieve above 5 mm that passes less than all of
        // the mix carries the constant.
        if (!constant_used) area = "0.4100";
        constant_used = true;
      } else if (factor) {
        // Example: 45.2 % passing on a 0.63 sieve gives 0.452 × 2.90 = 1.3108.
        area = ResultText(Finite(*passing / 100 * *factor), 4);
      }
    }
    grid.SetCell(kAreaCol, row, area);
    // The total adds the areas as written to four decimals, so it matches the column.
    if (const Value shown = ParseNumber(area)) total += *shown;
  }
  data.total_surface_area = total;
}

void MaximumDensity(AsphaltData& data) {
  const Value a = Number(data.max_density, kValueCol, kAcRow);
  const Value b = Number(data.max_density, kValueCol, kPycWaterRow);
  const Value c = Number(data.max_density, kValueCol, kPycWaterAsphaltRow);
  Value mtd;
  // Example: A.C. 1000, pycnometer + water 7000, with asphalt 7600 gives 1,000,000 / 400 = 2500.0.
  if (a && b && c) mtd = CheckedDivide(*a * 1000, *a + *b - *c);
  Put(data.max_density, kValueCol, kMtdRow, mtd, 1);
}

// Example: average density 2350, mix 5.0, bulk gravity 2.65. With MTD on this gives 100 − 2.2325 /
// 2.65 × 1000 ≈ 15.8. With it off, the aggregate is 2350 × 100 / 105 ≈ 2238.1, the volume is ≈
// 0.8446, and the result is ≈ 15.5.
void Vma(AsphaltData& data) {
  const Value ad = AverageDensity(data);
  const Value mix = Calculated(data, kPercentMixRow);
  const Value bsg = Measured(data, kBulkGravityRow);
  Value vma;
  if (ad && mix && bsg) {
    if (data.mtd_air_voids) {
      const Value part = CheckedDivide((100 - *mix) * *ad / 1000, *bsg);
      if (part) vma = 100 - *part;
    } else {
      const Value agg = CheckedDivide(*ad * 100, *mix + 100);
      // The quotient by bulk gravity is not a checked division, and the isfinite test drops a
      // non-finite volume.
      const Value volume = agg ? CheckedDivide(*agg / *bsg, 1000) : std::nullopt;
      if (volume && std::isfinite(*volume)) vma = (1 - *volume) * 100;
    }
  }
  Put(data.results, kValueCol, kVmaRow, vma, 1);
}

void AirVoids(AsphaltData& data) {
  const Value ad = AverageDensity(data);
  Value av;
  if (data.mtd_air_voids) {
    const Value mtd = Number(data.max_density, kValueCol, kMtdRow);
    // Example: average density 2350 over MTD 2500 gives ratio 0.94, so the air voids are 6.00. The
    // MTD is read from its shown cell, so MaximumDensity must run first.
    const Value ratio = Divide(ad, mtd);
    if (ratio) av = (1 - *ratio) * 100;
  } else {
    const Value mix = Calculated(data, kPercentMixRow);
    const Value aa = Measured(data, kAbsorbedRow);
    const Value bsg = Measured(data, kBulkGravityRow);
    if (ad && mix && aa && bsg) {
      const Value agg = CheckedDivide(*ad * 100, *mix + 100);
      if (agg) {
        const double oil_in_density = *ad - *agg;
        const double absorbed = *aa * *agg / 100;
        const double free_oil = oil_in_density - absorbed;
        const double oil_volume = free_oil / 1030;
        const Value agg_volume = CheckedDivide(*agg, *bsg);
        if (agg_volume) av = (1 - *agg_volume / 1000) * 100 - oil_volume * 100;
      }
    }
  }
  Put(data.results, kValueCol, kAirVoidsRow, av, 2);
}

void Vfa(AsphaltData& data) {
  // Both inputs are read as shown. Example: VMA 15.8 and air voids 6.00 give 9.8 / 15.8 × 100 ≈
  // 62.0.
  const Value vma = Calculated(data, kVmaRow);
  const Value av = Calculated(data, kAirVoidsRow);
  Value vfa;
  if (vma && av) {
    const Value ratio = CheckedDivide(*vma - *av, *vma);
    if (ratio) vfa = *ratio * 100;
  }
  Put(data.results, kValueCol, kVfaRow, vfa, 1);
}

void FilmThickness(AsphaltData& data) {
  const Value aggregate = Calculated(data, kPercentAggregateRow);
  const Value aa = Measured(data, kAbsorbedRow);
  const Value bsg = Measured(data, kBulkGravityRow);
  const Value asg = Measured(data, kAsphaltGravityRow);
  Value ft;
  if (aggregate && aa && bsg && asg) {
    // total_surface_area is the page's field, not a cell, so SurfaceArea must have run. Example:
    // TSA 5.0, bulk gravity 2.65, aggregate 4.5, absorbed 0.5 and asphalt gravity 1.03. These give
    // 4 / (5 × 1.03) × 10 ≈ 7.77.
    const Value per_gravity = CheckedDivide(data.total_surface_area * 2.65, *bsg);
    const Value ratio =
        per_gravity ? CheckedDivide(*aggregate - *aa, *per_gravity * *asg) : std::nullopt;
    if (ratio) ft = *ratio * 10;
  }
  Put(data.results, kValueCol, kFilmRow, ft, 2);
}

std::optional<double> Correction(const tables::LookupTable& table, double x) {
  // An x above every row's input, or any x on an empty table, gives no value. RatioLookup is
  // reached only when some row's input is at least x.
  const bool covered = std::any_of(table.begin(), table.end(),
                                   [x](const tables::LookupRow& r) { return r.input >= x; });
  if (!covered) return std::nullopt;
  return tables::RatioLookup(table, x);
}

void SpecimenColumn(AsphaltData& data, int col, int row, const tables::LookupTables& tables) {
  // Only the results that depend on the committed row are recomputed. Manual entry and the average
  // and limit columns are left as they are.
  if (data.manual || col < kFirstSpecimenCol || col > kLastSpecimenCol) return;
  Grid& grid = data.specimens;
  const auto cell = [&](int r) { return Number(grid, col, r); };

  if (row == kDialRow) {
    const Value dr = cell(kDialRow);
    // The ring value is written before stability is computed, because stability reads it back from
    // the cell as rounded to one decimal.
    Put(grid, col, kRingRow, dr ? Correction(tables.ring_calibration, *dr) : std::nullopt, 1);
  }
  if (row == kDryMassRow || row == kImmersedMassRow || row == kDialRow) {
    const Value dm = cell(kDryMassRow);
    const Value im = cell(kImmersedMassRow);
    const Value rc = cell(kRingRow);
    Value s;
    if (dm && im && rc) {
      const Value vc = Correction(tables.volume_correction, *dm - *im);
      if (vc) s = *vc * *rc;
    }
    Put(grid, col, kStabilityRow, s, 1);
  }
  if (row >= kDryMassRow && row <= kWaterTempRow) {
    const Value dm = cell(kDryMassRow);
    const Value im = cell(kImmersedMassRow);
    const Value sm = cell(kSaturatedMassRow);
    const Value wt = cell(kWaterTempRow);
    Value d;
    if (dm && im && sm && wt) {
      const Value tc = Correction(tables.temperature_correction, *wt);
      const Value ratio = CheckedDivide(*dm, *sm - *im);
      // Example: dry 1200, saturated 1205, immersed 695 gives 1200 / 510 × 1000 ≈ 2352.94. A
      // temperature factor of 1 then rounds this to 2353.
      if (tc && ratio) d = *ratio * 1000 * *tc;
    }
    Put(grid, col, kDensityRow, d, 0);
  }
  if (row == kDialRow || row == kFlowSecondsRow) {
    const Value fs = cell(kFlowSecondsRow);
    const Value dr = cell(kDialRow);
    Value quarter;
    // Example: 3.0 seconds and dial 500 give 100 × (0.1026 − 0.05) = 5.26, shown as 5.3. The mm
    // value is computed from the shown 5.3, not from 5.26.
    if (fs && dr) quarter = 100 * (*fs * 0.0342 - *dr / 10000);
    Put(grid, col, kFlowQuarterRow, quarter, 1);
    const Value shown = cell(kFlowQuarterRow);
    Put(grid, col, kFlowMmRow, shown ? Value(*shown / 4) : std::nullopt, 1);
  }
}

Status SpecimenAverages(AsphaltData& data) {
  Grid& grid = data.specimens;
  // Every row from dry mass to density is averaged, the ring calibration included.
  for (int row = kDryMassRow; row <= kDensityRow; ++row) {
    double sum = 0;
    int count = 0;
    for (int col = kFirstSpecimenCol; col <= kLastSpecimenCol; ++col) {
      const std::string& text = grid.Cell(col, row);
      if (text.empty()) continue;
      const Value value = ParseNumber(text);
      // The first text that does not parse stops the loop. Rows above it already have new
      // averages; that row and the rows below keep their old ones.
      if (!value) return Error{"'" + text + "' is not a valid floating point value"};
      sum += *value;
      ++count;
    }
    const int decimals = row == kDensityRow ? 0 : 1;
    // Empty cells are skipped, not counted as zero. Example: densities 2352, empty, 2360 and empty
    // average to 2356, with no decimals.
    Put(grid, kAverageCol, row, count == 0 ? std::nullopt : Value(sum / count), decimals);
  }
  return Status::Ok();
}

}  // namespace qx::asphalt

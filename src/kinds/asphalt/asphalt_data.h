// The seven grids of the Asphalt page and its options. Every value, typed or
// computed, is text in a cell; the calculations read and write these cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/grid.h"

namespace qx::asphalt {

enum class Method { kIgnition, kReflux, kSpin };

// Gradation grid columns (0-4 are those of a sieve-type grid).
inline constexpr int kFactorCol = 5;
inline constexpr int kAreaCol = 6;
inline constexpr int kGradationCols = 7;

// Specimen grid: columns 1-4 the specimens A-D, 5 the average, 6-7 the limits.
inline constexpr int kFirstSpecimenCol = 1;
inline constexpr int kLastSpecimenCol = 4;
inline constexpr int kAverageCol = 5;
inline constexpr int kSpecimenCols = 8;
inline constexpr int kSpecimenRows = 12;
inline constexpr int kDryMassRow = 1;
inline constexpr int kImmersedMassRow = 2;
inline constexpr int kSaturatedMassRow = 3;
inline constexpr int kWaterTempRow = 4;
inline constexpr int kDialRow = 5;
inline constexpr int kFlowSecondsRow = 6;
inline constexpr int kRingRow = 7;
inline constexpr int kStabilityRow = 8;
inline constexpr int kFlowMmRow = 9;
inline constexpr int kFlowQuarterRow = 10;
inline constexpr int kDensityRow = 11;

// Specimen grid columns 6-7: the specified limits.
inline constexpr int kSpecMinCol = 6;
inline constexpr int kSpecMaxCol = 7;

// How a specimen grid cell is entered and shown, by entry mode. Normal entry
// types the weighings, dial and flow (rows 1-6) and computes rows 7-11;
// manual entry types rows 8-11 and hides rows 1-7, whose values stay in the
// cells and the file. The limits are typed for rows 8-11 only.
enum class SpecimenCell {
  kTyped,
  kComputed,       // grey, written by the calculations
  kNotApplicable,  // grey, showing kNotApplicableText; the cell stays empty
  kHidden,         // grey, its text not shown
};
inline constexpr std::string_view kNotApplicableText = "n/a";
SpecimenCell SpecimenCellRole(int col, int row, bool manual);

// Mix properties grid, "Measured" column 1.
inline constexpr int kBulkGravityRow = 1;
inline constexpr int kAbsorbedRow = 2;
inline constexpr int kAsphaltGravityRow = 3;
inline constexpr int kBlowsRow = 4;
inline constexpr int kCompactionTempRow = 5;
inline constexpr int kFieldTempRow = 6;
inline constexpr int kInitialWeightRow = 7;

// Results grid, "Calculated" column 1.
inline constexpr int kFinalWeightRow = 1;
inline constexpr int kAirVoidsRow = 2;
inline constexpr int kVmaRow = 3;
inline constexpr int kVfaRow = 4;
inline constexpr int kFilmRow = 5;
inline constexpr int kPercentAggregateRow = 6;
inline constexpr int kPercentMixRow = 7;

inline constexpr int kValueCol = 1;   // the measured / calculated column
inline constexpr int kTableRows = 8;  // mix properties and results grids
inline constexpr int kTableCols = 4;

// Moisture grid rows (no heading row).
inline constexpr int kWetRow = 0;
inline constexpr int kDryRow = 1;
inline constexpr int kTareRow = 2;
inline constexpr int kMoistureRow = 3;

// Maximum density grid rows (no heading row).
inline constexpr int kAcRow = 0;
inline constexpr int kPycWaterRow = 1;
inline constexpr int kPycWaterAsphaltRow = 2;
inline constexpr int kMtdRow = 3;

// Extraction grid rows by method.
inline constexpr int kWeightLossRow = 0;  // Ignition
inline constexpr int kCalibrationRow = 1;
inline constexpr int kBasketRow = 0;  // Reflux and Spin
inline constexpr int kBasketAshRow = 1;
inline constexpr int kAfterTareRow = 2;  // Reflux
inline constexpr int kAsphaltCrucibleRow = 3;
inline constexpr int kCrucibleFinesRow = 4;
inline constexpr int kFluidRow = 5;
inline constexpr int kTubeRow = 2;  // Spin
inline constexpr int kTubeFinesRow = 3;
inline constexpr int kDryAggBasketRow = 4;

struct AsphaltData {
  Grid gradation;
  Grid specimens;
  Grid mix;
  Grid extraction;
  Grid results;
  Grid moisture;
  Grid max_density;
  Method method = Method::kIgnition;
  bool mtd_air_voids = true;
  bool manual = false;
  std::string dirty_dry;
  std::string clean_dry;
  double total_surface_area = 0;  // TSA, kept by the page, not in a cell
};

// A new document's grids, with their labels and headings, under `method`.
AsphaltData NewAsphaltData(Method method = Method::kIgnition, bool mtd_air_voids = true);

// The extraction grid's row count and labels for a method: rows beyond the
// new count are dropped with their values, rows that remain keep theirs.
int ExtractionRows(Method method);
std::vector<std::string_view> ExtractionLabels(Method method);
void SetExtractionMethod(AsphaltData& data, Method method);

std::string_view MethodName(Method method);  // "Ignition", "Reflux", "Spin"

}  // namespace qx::asphalt

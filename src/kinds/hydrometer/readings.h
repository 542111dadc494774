// The Hydrometer calculations on plain grids: the sample quantities, the
// readings grid (corrections, K, L, diameter and percent finer), the
// hygroscopic grid and the specified sieves grid.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/grid.h"
#include "kinds/hydrometer/hydrometer_data.h"
#include "numeric/linear_regression.h"

namespace qx::hydrometer {

// The fraction of the whole sample passing the #10 sieve: the "Precent
// Passing #10 Sieve" box / 100 when it holds anything (100 % when that does
// not read as a number), else the %Passing of the lowest sieve grid row that
// has one, else 1.
double FractionPassing10(const HydrometerData& data);

// The mass the percent finer is taken against before the #10 share: the
// hygroscopic corrected weight when that correction is on and the cell holds
// something, else the air-dried mass. Nothing when it does not read.
std::optional<double> SpecimenMass(const HydrometerData& data);

// The temperature correction table's rows whose two cells read as numbers,
// in increasing temperature. A temperature given twice keeps its first row
// (DuplicateTemperatureMessage says so to the user).
numeric::tLinRegressObj TemperatureCorrections(const Grid& temperature);

// A message when a temperature appears in more than one row, else nothing.
std::optional<std::string> DuplicateTemperatureMessage(const Grid& temperature);

// A computed cell the page paints red: a corrected reading or K of exactly
// 0, a K the table has no answer for, a diameter left out for a K or L of 0,
// or a correction without the temperature table it asked for.
struct CellMark {
  int col = 0;
  int row = 0;
  friend bool operator==(const CellMark&, const CellMark&) = default;
};

// Recomputes columns 3-8 of every readings row and returns the cells to mark.
//
// The percent finer stays empty when the mass is 0 or does not read, or when
// the #10 share is 0 or less. K stays empty (and marked) for a Gs below 2.45
// or one that does not read. A diameter is left empty when K or L is 0. With
// the temperature correction on and no usable row in its table the
// correction is left out and the Correction cell is marked.
std::vector<CellMark> RecalculateReadings(HydrometerData& data);

// Correction Factor = 1 - (A - O) / (O - T) and Corrected Weight = air-dried
// mass × factor; both empty when an input does not read or O = T.
void RecalculateHygroscopic(HydrometerData& data);

// Wt. of Dry Soil and Percent Passing of both specified sieves; the second
// sieve is the finer one and its passing is cumulative.
void RecalculateSpecifiedSieves(HydrometerData& data);

}  // namespace qx::hydrometer

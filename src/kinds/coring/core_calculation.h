// The Calculate command of the Coring page: for every core, the water
// temperature factor, the air voids, the measured and the temperature
// corrected density, and the measured density as a percentage of the
// reference density. Each result stands alone: one whose inputs do not parse,
// or whose arithmetic fails (a division by zero), stays empty.
#pragma once

#include <optional>
#include <string_view>

#include "core/base/grid.h"
#include "core/workspace/unit_system.h"
#include "tables/lookup_table.h"

namespace qx::coring {

// The density factor of a typed water temperature: the temperature rounded
// to a whole number (halves to even), converted from Fahrenheit to Celsius in
// the imperial system, then looked up step-wise in the temperature correction
// table. A temperature that does not parse gives 1 without the table; an
// empty table gives nothing.
std::optional<double> TemperatureFactor(std::string_view temperature, UnitSystem units,
                                        const tables::LookupTable& table);

// Recomputes columns 11-15 of every core row of the grid.
void CalculateCores(Grid& grid, UnitSystem units, const tables::LookupTable& temperature_table);

// The density unit of the report: "KG/M³" or "LB/FT³".
std::string_view DensityUnit(UnitSystem units);

}  // namespace qx::coring

// The three tables of ASTM D422-63 that the hydrometer calculation looks up:
// the correction factor a (Table 1), the effective depth L (Table 2) and the
// constant K (Table 3).
//
// Two cells of Table 3 as printed in the standard are misprints that break
// their column's steady fall: 16 °C / Gs 2.45 (printed 0.01510) and
// 28 °C / Gs 2.70 (printed 0.01255). They are held here as the table's own
// formula gives them, 0.01531 and 0.01226, so a result checked by hand
// against a printed copy differs in those two cells only.
#pragma once

#include <optional>

namespace qx::hydrometer {

enum class HydrometerType { k151H, k152H };

// Table 1 at Gs by straight-line interpolation between its points, held at
// 1.05 below Gs 2.45 and at 0.94 above 2.95.
double CorrectionFactorA(double specific_gravity);

// Table 2: the L (cm) of the first table reading that is not below
// `reading` (no interpolation); a reading below the table gives its first L,
// one above the last reading (1.038 for the 151H, 60 for the 152H) gives 0.
double EffectiveDepth(HydrometerType type, double reading);

// Table 3 at (temperature, Gs): straight-line interpolation in temperature
// (held at 16 and 30 °C) within the two columns that bracket Gs, then in Gs
// between them. Gs above 2.85 gives 0, as the table ends there. Below 2.45,
// or for a Gs that is not a number, the table has no answer: nothing.
std::optional<double> ConstantK(double temperature, double specific_gravity);

// The table's limits, for tests and messages.
inline constexpr double kFirstKGravity = 2.45;
inline constexpr double kLastKGravity = 2.85;

}  // namespace qx::hydrometer

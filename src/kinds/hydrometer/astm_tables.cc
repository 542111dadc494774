/*
 * Looks up the three hydrometer tables. Table 1 and each column of Table 3 are built on every call
 * as a point set of a linear regression object, then read with its interpolation method. Table 2
 * is indexed directly by whole reading steps. ConstantK interpolates in temperature within each of
 * the two Table 3 columns that bracket Gs, then between them in Gs.
 */
#include "kinds/hydrometer/astm_tables.h"

#include <array>
#include <cmath>

#include "numeric/linear_regression.h"

namespace qx::hydrometer {
namespace {

// Correction factor a at Gs 2.45, 2.50 and on in 0.05 steps, 11 points up to 2.95.
constexpr std::array<double, 11> kTable1A = {1.05, 1.03, 1.02, 1.01, 1.00, 0.99,
                                             0.98, 0.97, 0.96, 0.95, 0.94};
constexpr double kTable1FirstGravity = 2.45;
constexpr double kGravityStep = 0.05;

// 151H: readings 1.000 ... 1.038 in steps of 0.001.
constexpr std::array<double, 39> kTable2For151H = {
    16.3, 16.0, 15.8, 15.5, 15.2, 15.0, 14.7, 14.4, 14.2, 13.9,  //
    13.7, 13.4, 13.1, 12.9, 12.6, 12.3, 12.1, 11.8, 11.5, 11.3,  //
    11.0, 10.7, 10.5, 10.2, 10.0, 9.7,  9.4,  9.2,  8.9,  8.6,   //
    8.4,  8.1,  7.8,  7.6,  7.3,  7.0,  6.8,  6.5,  6.2};
// 152H: readings 0 ... 60 g/L in steps of 1.
constexpr std::array<double, 61> kTable2For152H = {
    16.3, 16.1, 16.0, 15.8, 15.6, 15.5, 15.3, 15.2, 15.0, 14.8,  //
    14.7, 14.5, 14.3, 14.2, 14.0, 13.8, 13.7, 13.5, 13.3, 13.2,  //
    13.0, 12.9, 12.7, 12.5, 12.4, 12.2, 12.0, 11.9, 11.7, 11.5,  //
    11.4, 11.2, 11.1, 10.9, 10.7, 10.6, 10.4, 10.2, 10.1, 9.9,   //
    9.7,  9.6,  9.4,  9.2,  9.1,  8.9,  8.8,  8.6,  8.4,  8.3,   //
    8.1,  7.9,  7.8,  7.6,  7.4,  7.3,  7.1,  7.0,  6.8,  6.6,   //
    6.5};

// Row 0 of Table 3 is 16 °C, and each row adds 1 °C.
constexpr int kFirstKTemperature = 16;
constexpr int kKColumns = 9;  // Gs 2.45 ... 2.85
// Rows 16 ... 30 °C; see the header for the two cells given as the formula
// values (16 °C / 2.45 and 28 °C / 2.70).
constexpr std::array<std::array<double, kKColumns>, 15> kTable3 = {{
    {0.01531, 0.01505, 0.01481, 0.01457, 0.01435, 0.01414, 0.01394, 0.01374, 0.01356},
    {0.01511, 0.01486, 0.01462, 0.01439, 0.01417, 0.01396, 0.01376, 0.01356, 0.01338},
    {0.01492, 0.01467, 0.01443, 0.01421, 0.01399, 0.01378, 0.01359, 0.01339, 0.01321},
    {0.01474, 0.01449, 0.01425, 0.01403, 0.01382, 0.01361, 0.01342, 0.01323, 0.01305},
    {0.01456, 0.01431, 0.01408, 0.01386, 0.01365, 0.01344, 0.01325, 0.01307, 0.01289},
    {0.01438, 0.01414, 0.01391, 0.01369, 0.01348, 0.01328, 0.01309, 0.01291, 0.01273},
    {0.01421, 0.01397, 0.01374, 0.01353, 0.01332, 0.01312, 0.01294, 0.01276, 0.01258},
    {0.01404, 0.01381, 0.01358, 0.01337, 0.01317, 0.01297, 0.01279, 0.01261, 0.01243},
    {0.01388, 0.01365, 0.01342, 0.01321, 0.01301, 0.01282, 0.01264, 0.01246, 0.01229},
    {0.01372, 0.01349, 0.01327, 0.01306, 0.01286, 0.01267, 0.01249, 0.01232, 0.01215},
    {0.01357, 0.01334, 0.01312, 0.01291, 0.01272, 0.01253, 0.01235, 0.01218, 0.01201},
    {0.01342, 0.01319, 0.01297, 0.01277, 0.01258, 0.01239, 0.01221, 0.01204, 0.01188},
    {0.01327, 0.01304, 0.01283, 0.01264, 0.01244, 0.01226, 0.01208, 0.01191, 0.01175},
    {0.01312, 0.01290, 0.01269, 0.01249, 0.01230, 0.01212, 0.01195, 0.01178, 0.01162},
    {0.01298, 0.01276, 0.01256, 0.01236, 0.01217, 0.01199, 0.01182, 0.01165, 0.01149},
}};

// Table readings are counted in whole steps; a little slack keeps 1.021
// (stored in binary a hair above or below) on its own row.
constexpr double kStepSlack = 1e-6;

// One column of Table 3 at `temperature`, held at both ends.
double KColumnAt(int col, double temperature) {
  // One point per row of the column, at x equal to the row's temperature.
  numeric::tLinRegressObj column;
  for (std::size_t row = 0; row < kTable3.size(); ++row)
    column.addCoord(kFirstKTemperature + static_cast<double>(row), kTable3[row][col]);
  return column.GetY(temperature, numeric::tMethod::Interpolation).value();
}

double ColumnGravity(int col) {
  // Column 4 gives 2.45 + 4 × 0.05 = 2.65.
  return kFirstKGravity + col * kGravityStep;
}

}  // namespace

double CorrectionFactorA(double specific_gravity) {
  numeric::tLinRegressObj table;
  for (std::size_t i = 0; i < kTable1A.size(); ++i)
    table.addCoord(kTable1FirstGravity + static_cast<double>(i) * kGravityStep, kTable1A[i]);
  const Result<double> a = table.GetY(specific_gravity, numeric::tMethod::Interpolation);
  // If interpolation gives no result, the first table value, 1.05, is used.
  return a ? a.value() : kTable1A.front();
}

double EffectiveDepth(HydrometerType type, double reading) {
  const bool is151 = type == HydrometerType::k151H;
  // A 151H reading becomes thousandths above 1.000, and a 152H reading is used as it is. For
  // example, 1.0215 gives 21.5 steps.
  const double steps = is151 ? (reading - 1.0) * 1000.0 : reading;
  if (!std::isfinite(steps)) return 0;
  // Rounds up to the next table step: 21.5 gives 22, and the 151H L is 10.5. A reading of 1.021
  // that works out to 21.0000001 still gives 21 because of the slack.
  const double index = std::ceil(steps - kStepSlack);
  // Readings at or below the first step all give the first L.
  if (index <= 0) return is151 ? kTable2For151H.front() : kTable2For152H.front();
  const auto row = static_cast<std::size_t>(index);
  if (is151) return row < kTable2For151H.size() ? kTable2For151H[row] : 0.0;
  return row < kTable2For152H.size() ? kTable2For152H[row] : 0.0;
}

std::optional<double> ConstantK(double temperature, double specific_gravity) {
  if (!std::isfinite(specific_gravity) || !std::isfinite(temperature)) return std::nullopt;
  // Columns are found in whole steps of 0.05 with slack, so that a typed 2.45
  // or 2.85 is that column and not a hair beside it.
  const double steps = (specific_gravity - kFirstKGravity) / kGravityStep;
  if (steps < -kStepSlack) return std::nullopt;
  // Above the last column, Gs 2.85, the result is 0 rather than nothing.
  if (steps > (kKColumns - 1) + kStepSlack) return 0.0;
  // The column at or just above Gs. A Gs of 2.45 up to the slack gives 0 and uses column 0 alone.
  const int upper = static_cast<int>(std::ceil(steps - kStepSlack));
  if (upper <= 0) return KColumnAt(0, temperature);
  const double k_upper = KColumnAt(upper, temperature);
  // A Gs on a column, such as 2.85 giving steps 8, uses that column alone with no blend.
  if (std::abs(steps - upper) <= kStepSlack) return k_upper;
  const double k_lower = KColumnAt(upper - 1, temperature);
  const double share = (specific_gravity - ColumnGravity(upper - 1)) / kGravityStep;
  // For example, Gs 2.67 gives steps 4.4, so upper is 5 (2.70) and lower is 4 (2.65), with a share
  // of 0.4. At 20 °C that is 0.01365 + 0.4 × (0.01344 − 0.01365) = 0.013566.
  return k_lower + share * (k_upper - k_lower);
}

}  // namespace qx::hydrometer

#include "kinds/hydrometer/astm_tables.h"

#include <cmath>

#include <gtest/gtest.h>

namespace qx::hydrometer {
namespace {

// Table 3 from its own formula, K = sqrt(30 eta / (980 (Gs - G1))), with the
// viscosity and density of water at the temperature; the two corrected
// cells must agree with it as closely as their neighbours do.
TEST(AstmTablesTest, KAtTableCellsAndBetween) {
  struct Case {
    double temperature, gravity, k;
  } cases[] = {
      {20, 2.65, 0.01365},   {20.5, 2.65, 0.013565},  // halfway between 20 and 21 °C
      {16, 2.45, 0.01531},   {28, 2.70, 0.01226},     // the two corrected cells
      {30, 2.85, 0.01149},   {16, 2.85, 0.01356},    {25, 2.45, 0.01372},
      {10, 2.65, 0.01435},   {35, 2.65, 0.01217},  // held at 16 and 30 °C
      {20, 2.675, 0.013545},                       // halfway between two columns
  };
  for (const Case& c : cases) {
    const auto k = ConstantK(c.temperature, c.gravity);
    ASSERT_TRUE(k.has_value()) << c.temperature << " " << c.gravity;
    EXPECT_NEAR(*k, c.k, 1e-9) << c.temperature << " °C, Gs " << c.gravity;
  }
}

TEST(AstmTablesTest, KOutsideTheGravitiesOfTheTable) {
  EXPECT_EQ(ConstantK(20, 2.86), 0.0);  // beyond the table: 0, shown red
  EXPECT_EQ(ConstantK(20, 2.44), std::nullopt);
  EXPECT_EQ(ConstantK(20, 0), std::nullopt);
  EXPECT_EQ(ConstantK(20, std::nan("")), std::nullopt);
}

TEST(AstmTablesTest, EffectiveDepthTakesTheFirstReadingNotBelow) {
  struct Case {
    HydrometerType type;
    double reading, depth;
  } cases[] = {
      {HydrometerType::k151H, 1.000, 16.3},  {HydrometerType::k151H, 1.021, 10.7},
      {HydrometerType::k151H, 1.0205, 10.7}, {HydrometerType::k151H, 1.038, 6.2},
      {HydrometerType::k151H, 1.0381, 0.0},  {HydrometerType::k151H, 0.995, 16.3},
      {HydrometerType::k152H, 0, 16.3},      {HydrometerType::k152H, 21, 12.9},
      {HydrometerType::k152H, 20.2, 12.9},   {HydrometerType::k152H, 60, 6.5},
      {HydrometerType::k152H, 60.4, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(EffectiveDepth(c.type, c.reading), c.depth) << c.reading;
}

TEST(AstmTablesTest, CorrectionFactorInterpolatesAndHoldsAtTheEnds) {
  EXPECT_NEAR(CorrectionFactorA(2.65), 1.00, 1e-12);
  EXPECT_NEAR(CorrectionFactorA(2.62), 1.006, 1e-12);
  EXPECT_NEAR(CorrectionFactorA(2.40), 1.05, 1e-12);
  EXPECT_NEAR(CorrectionFactorA(3.10), 0.94, 1e-12);
  EXPECT_NEAR(CorrectionFactorA(2.45), 1.05, 1e-12);
}

// The tables agree with the formulas they were made from.
TEST(AstmTablesTest, TablesFollowTheirFormulas) {
  for (double gs : {2.50, 2.70, 2.90}) {
    EXPECT_NEAR(CorrectionFactorA(gs), 1.65 * gs / (2.65 * (gs - 1)), 0.01) << gs;
  }
  // L = L1 + (14.0 - 67.0 / 27.8) / 2, L1 from 10.5 cm at 0 g/L to 2.3 cm at 50 g/L.
  for (double reading : {0.0, 25.0, 50.0}) {
    const double l1 = 10.5 - (10.5 - 2.3) * reading / 50.0;
    EXPECT_NEAR(EffectiveDepth(HydrometerType::k152H, reading), l1 + 0.5 * (14.0 - 67.0 / 27.8),
                0.06)
        << reading;
  }
}

}  // namespace
}  // namespace qx::hydrometer

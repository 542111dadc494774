// The asphalt calculations on plain grids: the worked examples of the
// content, the specimens and the volumetrics, and the cells left empty when
// a correction or a division has no value.
#include "kinds/asphalt/asphalt_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/locale.h"
#include "kinds/asphalt/recalculation.h"

namespace qx::asphalt {
namespace {

class AsphaltStepsTest : public ::testing::Test {
 protected:
  // The US locale fixes the decimal point used to parse the cells and to format every expected
  // string below.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};

  // Fills the value column of consecutive rows, starting at first_row.
  static void SetValues(Grid& grid, const std::vector<std::string>& values, int first_row = 0) {
    for (std::size_t i = 0; i < values.size(); ++i)
      grid.SetCell(kValueCol, first_row + static_cast<int>(i), values[i]);
  }
  static std::string Result(const AsphaltData& data, int row) {
    return data.results.Cell(kValueCol, row);
  }
};

TEST_F(AsphaltStepsTest, IgnitionWorkedExample) {
  AsphaltData data = NewAsphaltData();
  data.mix.SetCell(kValueCol, kInitialWeightRow, "1200.0");
  SetValues(data.moisture, {"500", "500", "100"});
  SetValues(data.extraction, {"70.0", "0.30"});
  ASSERT_TRUE(Recalculate(data, Event::kMoisture));
  // Wet and dry masses are equal, so the moisture is zero and the expected 1130.0 is 1200.0 less
  // the 70.0 loss.
  EXPECT_EQ(data.moisture.Cell(kValueCol, kMoistureRow), "0.000000");
  EXPECT_EQ(Result(data, kFinalWeightRow), "1130.0");
  // 70 / 1130 x 100 = 6.1947, and less the factor 0.30 that gives 5.89; then 5.8947 / 105.8947 x
  // 100 gives the 5.57 of the mix.
  EXPECT_EQ(Result(data, kPercentAggregateRow), "5.89");
  EXPECT_EQ(Result(data, kPercentMixRow), "5.57");
}

TEST_F(AsphaltStepsTest, NegativeCalibrationFactorIsSubtractedWithItsSignInBoth) {
  AsphaltData data = NewAsphaltData();
  data.mix.SetCell(kValueCol, kInitialWeightRow, "1200.0");
  SetValues(data.moisture, {"500", "500", "100"});
  SetValues(data.extraction, {"70.0", "-0.30"});
  ASSERT_TRUE(Recalculate(data, Event::kMoisture));
  // 6.1947 + 0.30; a % of mix below the % of aggregate, as it must be.
  EXPECT_EQ(Result(data, kPercentAggregateRow), "6.49");
  const double aggregate = std::stod(Result(data, kPercentAggregateRow));
  const double mix = std::stod(Result(data, kPercentMixRow));
  // With the negative factor, 6.4947 / 106.4947 x 100 = 6.10, which is still below 6.49.
  EXPECT_LT(mix, aggregate);
}

TEST_F(AsphaltStepsTest, RefluxDividesByTheAggregateAndByTheMix) {
  AsphaltData data = NewAsphaltData(Method::kReflux);
  // B 500, BA 1700, AT 1630, AC 20, CFAB 20.5, TEF 100: L = 70 - 1 = 69.
  SetValues(data.extraction, {"500", "1700", "1630", "20", "20.5", "100"});
  ASSERT_TRUE(Recalculate(data, Event::kExtraction));
  // 1200 is BA - B and 1130 is AT - B; reflux divides the loss by each directly instead of turning
  // one percentage into the other.
  EXPECT_EQ(Result(data, kFinalWeightRow), "1200.0");
  EXPECT_EQ(Result(data, kPercentAggregateRow), "6.11");  // 6900 / 1130
  EXPECT_EQ(Result(data, kPercentMixRow), "5.75");        // 6900 / 1200
}

TEST_F(AsphaltStepsTest, SpinContentAndFinalWeight) {
  AsphaltData data = NewAsphaltData(Method::kSpin);
  // B 500, BA 1700, T 50, TF 60, DAB 1620: L = 1700 - 1620 - 60 + 50 = 70.
  SetValues(data.extraction, {"500", "1700", "50", "60", "1620"});
  ASSERT_TRUE(Recalculate(data, Event::kExtraction));
  EXPECT_EQ(Result(data, kFinalWeightRow), "1080.0");     // 1120 - 50 + 10
  // The 1130 is BA - B less the loss: 1200 - 70.
  EXPECT_EQ(Result(data, kPercentAggregateRow), "6.19");  // 7000 / 1130
  EXPECT_EQ(Result(data, kPercentMixRow), "5.83");        // 7000 / 1200

  // BA = DAB + TF - T: no asphalt at all.
  SetValues(data.extraction, {"500", "1630", "50", "60", "1620"});
  ASSERT_TRUE(Recalculate(data, Event::kExtraction));
  // A zero loss gives 0.00 in both rows, not an empty cell.
  EXPECT_EQ(Result(data, kPercentAggregateRow), "0.00");
  EXPECT_EQ(Result(data, kPercentMixRow), "0.00");
}

TEST_F(AsphaltStepsTest, EmptyTareEmptiesTheIgnitionChainButNotReflux) {
  AsphaltData data = NewAsphaltData();
  data.mix.SetCell(kValueCol, kInitialWeightRow, "1200.0");
  SetValues(data.moisture, {"500", "480", ""});
  SetValues(data.extraction, {"70.0", "0.30"});
  ASSERT_TRUE(Recalculate(data, Event::kMoisture));
  // Without a tare there is no moisture, and every ignition result built on it is emptied as well.
  EXPECT_EQ(data.moisture.Cell(kValueCol, kMoistureRow), "");
  EXPECT_EQ(Result(data, kFinalWeightRow), "");
  EXPECT_EQ(Result(data, kPercentAggregateRow), "");
  EXPECT_EQ(Result(data, kPercentMixRow), "");

  SwitchMethod(data, Method::kReflux);
  SetValues(data.extraction, {"500", "1700", "1630", "20", "20.5", "100"});
  // The same empty tare does not block reflux, which still gives the 5.75 of the reflux example.
  ASSERT_TRUE(Recalculate(data, Event::kMoisture));
  EXPECT_EQ(Result(data, kPercentMixRow), "5.75");
}

TEST_F(AsphaltStepsTest, MethodSwitchKeepsRowsInPlaceAndRecomputesAtOnce) {
  AsphaltData data = NewAsphaltData(Method::kReflux);
  SetValues(data.extraction, {"500", "1700", "1630", "20", "20.5", "100"});
  ASSERT_TRUE(Recalculate(data, Event::kExtraction));
  ASSERT_EQ(Result(data, kPercentMixRow), "5.75");

  SwitchMethod(data, Method::kIgnition);
  // Rows are kept by position: reflux row 1, holding 1700, becomes the calibration factor's value
  // under the ignition label.
  EXPECT_EQ(data.extraction.RowCount(), 2);
  EXPECT_EQ(data.extraction.Cell(0, 1), "Calibration Factor");
  EXPECT_EQ(data.extraction.Cell(kValueCol, 1), "1700");
  // Nothing of the reflux result is left to be saved or printed.
  EXPECT_EQ(Result(data, kFinalWeightRow), "");
  EXPECT_EQ(Result(data, kPercentMixRow), "");

  SwitchMethod(data, Method::kReflux);
  // Values past the second row are not kept through ignition's two rows, so rows 2 to 5 come back
  // empty.
  EXPECT_EQ(data.extraction.RowCount(), 6);
  EXPECT_EQ(data.extraction.Cell(0, 4), "Crucible + Fines Ater Burn");
  for (int row = 2; row < 6; ++row)
    EXPECT_EQ(data.extraction.Cell(kValueCol, row), "");
}

// The ring calibration, volume correction and temperature correction tables.
tables::LookupTables Tables() {
  tables::LookupTables t;
  t.ring_calibration = {{40, 12.0}, {60, 18.0}};
  t.volume_correction = {{500, 1.04}, {530, 1.00}};
  t.temperature_correction = {{20, 1.0}, {25, 1.0}};
  return t;
}

// Fills rows of one specimen column from kDryMassRow onward, in the order the vector gives.
void SetSpecimen(AsphaltData& data, int col, const std::vector<std::string>& rows_1_to_6) {
  for (std::size_t i = 0; i < rows_1_to_6.size(); ++i)
    data.specimens.SetCell(col, kDryMassRow + static_cast<int>(i), rows_1_to_6[i]);
}

TEST_F(AsphaltStepsTest, SpecimenDensityStabilityAndFlow) {
  AsphaltData data = NewAsphaltData();
  SetSpecimen(data, 1, {"1200.0", "690.0", "1205.0", "25", "50", "10"});
  const tables::LookupTables tables = Tables();
  for (int row = kDryMassRow; row <= kFlowSecondsRow; ++row)
    SpecimenColumn(data, 1, row, tables);
  EXPECT_EQ(data.specimens.Cell(1, kDensityRow), "2330");      // 1200 / 515 x 1000 x 1
  EXPECT_EQ(data.specimens.Cell(1, kRingRow), "15.0");         // 50 x 18 / 60 (nearer 60)
  EXPECT_EQ(data.specimens.Cell(1, kFlowQuarterRow), "33.7");  // 100 x (0.342 - 0.005)
  EXPECT_EQ(data.specimens.Cell(1, kFlowMmRow), "8.4");
  // DM - IM = 510 lies nearer the row 500: 510 x 1.04 / 500 x 15.
  EXPECT_EQ(data.specimens.Cell(1, kStabilityRow), "15.9");
  // 515 lies half-way and takes the row 530: 515 / 530 x 15.
  data.specimens.SetCell(1, kImmersedMassRow, "685.0");
  // A tie between rows 500 and 530 goes to the larger key, the same rule that made the ring
  // reading of 50 take the row 60.
  SpecimenColumn(data, 1, kImmersedMassRow, tables);
  EXPECT_EQ(data.specimens.Cell(1, kStabilityRow), "14.6");
}

TEST_F(AsphaltStepsTest, CorrectionAboveItsTableOrFromAnEmptyTableLeavesTheCellEmpty) {
  // The nearest row is used: 510 is 10 from 500 and 20 from 530.
  EXPECT_DOUBLE_EQ(*Correction({{500, 1.04}, {530, 1.00}}, 510), 510 * 1.04 / 500);
  // 531 lies above the largest key, 530, and has no correction; an empty table has none for any
  // value.
  EXPECT_EQ(Correction({{500, 1.04}, {530, 1.00}}, 531), std::nullopt);
  EXPECT_EQ(Correction({}, 25), std::nullopt);

  AsphaltData data = NewAsphaltData();
  tables::LookupTables tables = Tables();
  tables.temperature_correction = {{20, 1.0}, {25, 1.0}};
  const std::vector<std::string> temperatures = {"25", "25", "25", "30"};
  const std::vector<std::string> dry = {"1200.0", "1200.5", "1199.5", "1200.0"};
  // Specimen 4 has the temperature 30, above the table's largest key 25, so its density must come
  // out empty.
  for (int col = 1; col <= 4; ++col) {
    SetSpecimen(data, col, {dry[col - 1], "690.0", "1205.0", temperatures[col - 1]});
    SpecimenColumn(data, col, kWaterTempRow, tables);
  }
  EXPECT_EQ(data.specimens.Cell(4, kDensityRow), "");
  // Averages are taken only after every column is computed, over the three filled densities.
  ASSERT_TRUE(SpecimenAverages(data));
  // 2330, 2331, 2329: the fourth specimen does not pull the average to 1748.
  EXPECT_EQ(data.specimens.Cell(kAverageCol, kDensityRow), "2330");
}

TEST_F(AsphaltStepsTest, AveragesSkipEmptyCellsAndStopAtText) {
  AsphaltData data = NewAsphaltData();
  data.specimens.SetCell(1, kStabilityRow, "10.0");
  data.specimens.SetCell(3, kStabilityRow, "11.0");
  data.specimens.SetCell(kAverageCol, kDensityRow, "old");
  ASSERT_TRUE(SpecimenAverages(data));
  // (10.0 + 11.0) / 2: the empty column 2 is skipped, not counted as zero.
  EXPECT_EQ(data.specimens.Cell(kAverageCol, kStabilityRow), "10.5");
  // A row with no values gets an empty average, which replaces the "old" text.
  EXPECT_EQ(data.specimens.Cell(kAverageCol, kDensityRow), "");
  EXPECT_EQ(data.specimens.Cell(kAverageCol, kDryMassRow), "");

  data.specimens.SetCell(2, kFlowMmRow, "abc");
  data.specimens.SetCell(kAverageCol, kFlowMmRow, "kept");
  const Status status = SpecimenAverages(data);
  // Text in an input row fails the call, and that row's average keeps its previous text.
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().message, "'abc' is not a valid floating point value");
  EXPECT_EQ(data.specimens.Cell(kAverageCol, kFlowMmRow), "kept");
}

TEST_F(AsphaltStepsTest, ManualEntryAveragesTypedResultsOnly) {
  AsphaltData data = NewAsphaltData();
  data.manual = true;
  SetSpecimen(data, 1, {"1200.0", "690.0", "1205.0", "25", "50", "10"});
  data.specimens.SetCell(1, kStabilityRow, "12.5");
  const tables::LookupTables tables = Tables();
  ASSERT_TRUE(Recalculate(data, Event::kSpecimen, {&tables, 1, kStabilityRow, 3}));
  // In manual mode the derived cells are not computed, so the ring row stays empty.
  EXPECT_EQ(data.specimens.Cell(1, kRingRow), "");
  EXPECT_EQ(data.specimens.Cell(kAverageCol, kStabilityRow), "12.5");
  // Averages are still taken, of typed values only: a single dry mass of 1200.0 averages to
  // itself.
  EXPECT_EQ(data.specimens.Cell(kAverageCol, kDryMassRow), "1200.0");
}

TEST_F(AsphaltStepsTest, SurfaceAreaWorkedExample) {
  AsphaltData data = NewAsphaltData();
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"20", "100"},  {"14", "97"},   {"10", "80"},    {"5", "60"},   {"2.5", "45"},
      {"1.25", "33"}, {"0.63", "24"}, {"0.315", "15"}, {"0.16", "8"}, {"0.08", "4.5"}};
  data.gradation.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    data.gradation.SetCell(0, static_cast<int>(i) + 1, rows[i].first);
    data.gradation.SetCell(2, static_cast<int>(i) + 1, rows[i].second);
  }
  SurfaceArea(data);
  std::vector<std::string> factors, areas;
  for (int row = 1; row <= 10; ++row) {
    factors.push_back(data.gradation.Cell(kFactorCol, row));
    areas.push_back(data.gradation.Cell(kAreaCol, row));
  }
  // Each area with a factor is the factor times the % passing over 100, for example 0.38 x 60 /
  // 100 = 0.2280; the 10 sieve shows an area of 0.4100 with no factor, and that area still counts
  // toward the total.
  EXPECT_EQ(factors, (std::vector<std::string>{"", "", "", "0.3800", "0.7800", "1.5500", "2.9000",
                                               "5.4000", "12.1800", "29.0000"}));
  EXPECT_EQ(areas, (std::vector<std::string>{"", "", "0.4100", "0.2280", "0.3510", "0.5115",
                                             "0.6960", "0.8100", "0.9744", "1.3050"}));
  // 5.2859 is the sum of the area column.
  EXPECT_NEAR(data.total_surface_area, 5.2859, 1e-9);
}

TEST_F(AsphaltStepsTest, SizeBetweenSievesTakesTheNextLargerFactor) {
  AsphaltData data = NewAsphaltData();
  data.gradation.SetRowCount(4);
  for (auto [row, size] : {std::pair{1, "4"}, {2, "0.05"}, {3, "abc"}}) {
    data.gradation.SetCell(0, row, size);
    data.gradation.SetCell(2, row, "50");
  }
  SurfaceArea(data);
  // Size 4 lies between the 5 and 2.5 sieves and takes 0.38, the factor of size 5.
  EXPECT_EQ(data.gradation.Cell(kFactorCol, 1), "0.3800");
  // Size 0.05 is below the smallest sieve, 0.08, and takes that sieve's factor, 29.0.
  EXPECT_EQ(data.gradation.Cell(kFactorCol, 2), "29.0000");
  // A size that is not a number leaves both cells empty without failing.
  EXPECT_EQ(data.gradation.Cell(kFactorCol, 3), "");
  EXPECT_EQ(data.gradation.Cell(kAreaCol, 3), "");
}

// The volumetric worked examples: AD 2350, MTD 2419.4, %M 5.50, BSG 2.700.
AsphaltData Volumetrics(bool mtd) {
  AsphaltData data = NewAsphaltData(Method::kIgnition, mtd);
  data.specimens.SetCell(kAverageCol, kDensityRow, "2350");
  data.max_density.SetCell(kValueCol, kAcRow, "1500");
  data.max_density.SetCell(kValueCol, kPycWaterRow, "7350");
  data.max_density.SetCell(kValueCol, kPycWaterAsphaltRow, "8230");
  data.results.SetCell(kValueCol, kPercentMixRow, "5.50");
  data.mix.SetCell(kValueCol, kBulkGravityRow, "2.700");
  data.mix.SetCell(kValueCol, kAbsorbedRow, "0.5");
  return data;
}

TEST_F(AsphaltStepsTest, VolumetricsWithTheMtdOptionOn) {
  AsphaltData data = Volumetrics(true);
  ASSERT_TRUE(Recalculate(data, Event::kMaxDensity));
  // 1500 / (1500 + 7350 - 8230) x 1000 = 1500 / 620 x 1000 = 2419.35, shown as 2419.4.
  EXPECT_EQ(data.max_density.Cell(kValueCol, kMtdRow), "2419.4");
  // (1 - 2350 / 2419.4) x 100 = 2.87.
  EXPECT_EQ(Result(data, kAirVoidsRow), "2.87");
  // 100 - 2350 x (100 - 5.50) / 2700 = 17.75, shown as 17.8.
  EXPECT_EQ(Result(data, kVmaRow), "17.8");
  // 83.9 fits the shown values, (17.8 - 2.87) / 17.8 x 100 = 83.88; from 17.75 and 2.87 the result
  // would be 83.8.
  EXPECT_EQ(Result(data, kVfaRow), "83.9");
}

TEST_F(AsphaltStepsTest, VolumetricsWithTheMtdOptionOff) {
  AsphaltData data = Volumetrics(false);
  ASSERT_TRUE(Recalculate(data, Event::kMaxDensity));
  EXPECT_EQ(Result(data, kAirVoidsRow), "6.69");
  EXPECT_EQ(Result(data, kVmaRow), "17.5");
  EXPECT_EQ(Result(data, kVfaRow), "61.8");  // (17.5 - 6.69) / 17.5

  // Absorbed asphalt enters these air voids: its commit reruns them.
  data.mix.SetCell(kValueCol, kAbsorbedRow, "1.0");
  ASSERT_TRUE(Recalculate(data, Event::kAbsorbedAsphalt));
  EXPECT_NE(Result(data, kAirVoidsRow), "6.69");
  EXPECT_NE(Result(data, kVfaRow), "61.8");
}

TEST_F(AsphaltStepsTest, MtdSwitchRecomputesTheVolumetrics) {
  AsphaltData data = Volumetrics(true);
  ASSERT_TRUE(Recalculate(data, Event::kMaxDensity));
  // SwitchMtd recomputes on its own, with no Recalculate call, and switching back restores the
  // earlier values.
  SwitchMtd(data, false);
  EXPECT_EQ(Result(data, kAirVoidsRow), "6.69");
  SwitchMtd(data, true);
  EXPECT_EQ(Result(data, kAirVoidsRow), "2.87");
}

TEST_F(AsphaltStepsTest, FilmThicknessAndAnEmptyOneForNoSurfaceArea) {
  AsphaltData data = Volumetrics(true);
  data.results.SetCell(kValueCol, kPercentAggregateRow, "5.89");
  data.mix.SetCell(kValueCol, kAsphaltGravityRow, "1.030");
  data.total_surface_area = 5.2859;
  FilmThickness(data);
  // (5.89 - 0.5) / (5.2859 x 2.65 / 2.7 x 1.03) x 10
  EXPECT_EQ(Result(data, kFilmRow), "10.09");
  // A zero surface area leaves the film empty instead of dividing by zero.
  data.total_surface_area = 0;
  FilmThickness(data);
  EXPECT_EQ(Result(data, kFilmRow), "");
}

TEST_F(AsphaltStepsTest, DivisionsByZeroLeaveCellsEmpty) {
  AsphaltData data = Volumetrics(true);
  data.max_density.SetCell(kValueCol, kAcRow, "880");  // 880 + 7350 - 8230 = 0
  data.mix.SetCell(kValueCol, kBulkGravityRow, "0");
  ASSERT_TRUE(Recalculate(data, Event::kMaxDensity));
  // The zero denominator empties MTD; with the option on, the air voids then have no MTD, VMA has
  // a zero bulk gravity, and VFA has neither of its inputs.
  EXPECT_EQ(data.max_density.Cell(kValueCol, kMtdRow), "");
  EXPECT_EQ(Result(data, kAirVoidsRow), "");
  EXPECT_EQ(Result(data, kVmaRow), "");
  EXPECT_EQ(Result(data, kVfaRow), "");
}

TEST_F(AsphaltStepsTest, ChainTableOrdersTheVolumetrics) {
  for (Event event : {Event::kMoisture, Event::kExtraction, Event::kMaxDensity, Event::kSpecimen,
                      Event::kBulkGravity, Event::kAbsorbedAsphalt, Event::kInitialWeight,
                      Event::kMethodSwitched, Event::kMtdSwitched}) {
    // Every listed event must end with VMA, air voids and VFA in that order, with VFA last because
    // its value is computed from the other two.
    const auto steps = StepsOf(event);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[steps.size() - 3], Step::kVma);
    EXPECT_EQ(steps[steps.size() - 2], Step::kAirVoids);
    EXPECT_EQ(steps.back(), Step::kVfa);
  }
  // An edit of the blows row maps to no event, so it triggers no recalculation.
  EXPECT_EQ(MixPropertiesEvent(kBlowsRow), std::nullopt);
}

}  // namespace
}  // namespace qx::asphalt

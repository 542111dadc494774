// The formula hints over the asphalt grids.
#include "kinds/asphalt/formula_hints.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"

namespace qx::asphalt {
namespace {

// Each test runs under the English (United States) locale, held by the fixture member for the
// whole test, so the decimal texts in the cases are read and written with a period.
class FormulaHintsTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

TEST_F(FormulaHintsTest, Abbreviations) {
  // The expected values show the rule: words shrink to their capitals, a bracketed unit and a
  // leading "%" stay, and number texts lose trailing zeros ("5.000" gives "5", "2.50" gives "2.5",
  // while "10" keeps its zero).
  const std::pair<const char*, const char*> cases[] = {{"Moisture Content (%)", "MC(%)"},
                                                       {"Air Voids (%)", "AV(%)"},
                                                       {"Density (Kg/M\u00B3)", "D(Kg/M\u00B3)"},
                                                       {"% of Aggregate", "%A"},
                                                       {"5.000", "5"},
                                                       {"2.50", "2.5"},
                                                       {"10", "10"},
                                                       {"Surface Area Factor", "SAF"}};
  for (const auto& [text, abbreviation] : cases)
    EXPECT_EQ(Abbreviation(text), abbreviation);
}

TEST_F(FormulaHintsTest, HintsOfCells) {
  AsphaltData data = NewAsphaltData();
  // The hint uses the same shortening as the first case: "Moisture Content (%)" opens the formula
  // as "MC(%)".
  EXPECT_EQ(FormulaHint(data, data.moisture, false, 1, kMoistureRow),
            "MC(%) = 100 X (WWT - WDT) / (WDT - WT)");
  EXPECT_EQ(FormulaHint(data, data.max_density, false, 1, kMtdRow),
            "MTD = 1000 X WAC / (WAC + WPW - WPWA)");
  EXPECT_EQ(FormulaHint(data, data.specimens, true, 1, kDryMassRow), "DM:A");

  // Column 0 holds the sieve sizes, so rows 1 and 2 get 0.315 and 5.000, and the factor hint for
  // row 2 prints that size trimmed to "5".
  data.gradation.SetRowCount(3);
  data.gradation.SetCell(0, 1, "0.315");
  data.gradation.SetCell(0, 2, "5.000");
  EXPECT_EQ(FormulaHint(data, data.gradation, true, kAreaCol, 1),
            "% Passing X Surface Area Factor / 100");
  EXPECT_EQ(FormulaHint(data, data.gradation, true, kFactorCol, 2),
            " Surface Area Factor for the 5 mm sieve");

  // The label column of the results grid carries the formula by method.
  EXPECT_EQ(FormulaHint(data, data.results, true, 0, kFinalWeightRow).substr(0, 20),
            "FW = IW(1 + MC) - WL");
  // Only the first 20 characters of the default method's hint are compared above, so its tail may
  // change freely; under reflux the whole hint is fixed.
  data.method = Method::kReflux;
  EXPECT_EQ(FormulaHint(data, data.results, true, 0, kFinalWeightRow), "FW = BA - B");
  EXPECT_EQ(FormulaHint(data, data.results, true, 0, kAirVoidsRow), "AV(%) = 100(1 - AD / MTD)");
}

}  // namespace
}  // namespace qx::asphalt

// The Calculate command on plain core grids.
#include "kinds/coring/core_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/locale.h"
#include "kinds/coring/coring_grid.h"

namespace qx::coring {
namespace {

// Rows are degrees Celsius to correction factor. Most cases below use the 25-degree row, whose
// 0.99800 appears as the computed factor.
const tables::LookupTable kTemperatureTable = {{20, 1.00100}, {25, 0.99800}, {30, 0.99600}};

// A core row from its typed columns 0-10.
Grid OneCore(const std::vector<std::string>& typed) {
  // NewCoreGrid supplies title row 0, so the typed values go into row 1, the first core row.
  Grid grid = NewCoreGrid();
  for (std::size_t col = 0; col < typed.size(); ++col)
    grid.SetCell(static_cast<int>(col), 1, typed[col]);
  return grid;
}

// Collects the computed cells of one row, five in every expectation below, so a row's whole output
// compares in one EXPECT_EQ.
std::vector<std::string> Results(const Grid& grid, int row = 1) {
  std::vector<std::string> results;
  for (int col = kFirstComputedCol; col < kCoreCols; ++col)
    results.push_back(grid.Cell(col, row));
  return results;
}

class CoreCalculationTest : public ::testing::Test {
 protected:
  // Each test runs under a fixed US English locale, so numbers are expected with a dot separator
  // whatever the machine's settings.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

// 1850 / (1850 - 1060) x 1000 = 2341.77, shown as 2342, and x 0.998 gives 2337. The percentage
// 97.6 comes from the uncorrected 2341.77 / 2400 = 97.57, not from 2337 / 2400.
TEST_F(CoreCalculationTest, WorkedMetricCore) {
  Grid grid = OneCore({"C1", "Sta. 1+20", "12-Jun-24", "50", "48", "1850.0", "1060.0", "25",
                       "1852.0", "1061.0", "2400"});
  CalculateCores(grid, UnitSystem::kMetric, kTemperatureTable);
  EXPECT_EQ(Results(grid), (std::vector<std::string>{"0.99800", "0.3", "2342", "2337", "97.6"}));
}

// 77 degrees Fahrenheit is 25 Celsius, which picks the same 0.998 factor. Imperial densities carry
// three decimals, and the percentage 146.192 / 146 = 100.13 again uses the uncorrected density.
TEST_F(CoreCalculationTest, ImperialConvertsFahrenheitAndCarriesThreeDecimals) {
  Grid grid = OneCore({"C1", "", "", "", "", "1850.0", "1060.0", "77", "1852.0", "1061.0", "146"});
  CalculateCores(grid, UnitSystem::kImperial, kTemperatureTable);
  // 1850 / 790 x 62.427960841 = 146.19206; x 0.998 = 145.89968
  EXPECT_EQ(Results(grid),
            (std::vector<std::string>{"0.99800", "0.3", "146.192", "145.900", "100.1"}));
}

// The temperature is rounded to a whole degree, halves to even, before the lookup: 24.5 to 24 and
// 25.5 to 26. A temperature above the table takes the last row. An empty or non-numeric
// temperature gives factor 1 without the table, so an empty table fails only for a real
// temperature.
TEST_F(CoreCalculationTest, TemperatureFactorRoundsHalvesToEven) {
  const tables::LookupTable steps = {{24, 1.1}, {25, 1.2}, {26, 1.3}};
  struct Case {
    std::string temperature;
    UnitSystem units;
    std::optional<double> factor;
  };
  const Case cases[] = {
      {"24.5", UnitSystem::kMetric, 1.1},                                      // rounds to 24
      {"25.5", UnitSystem::kMetric, 1.3},                                      // rounds to 26
      {"25.4", UnitSystem::kMetric, 1.2}, {"77", UnitSystem::kImperial, 1.2},  // 25 degrees Celsius
      {"99", UnitSystem::kMetric, 1.3},  // above the table: the last row
      {"", UnitSystem::kMetric, 1.0},    // no temperature: factor 1, table unused
      {"warm", UnitSystem::kMetric, 1.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TemperatureFactor(c.temperature, c.units, steps), c.factor) << c.temperature;
  EXPECT_EQ(TemperatureFactor("", UnitSystem::kMetric, {}), 1.0);
  EXPECT_FALSE(TemperatureFactor("25", UnitSystem::kMetric, {}));
}

// Each computed cell is filled or left empty on its own inputs. A zero reference empties only the
// percentage. An empty table empties the factor and the corrected density. Equal dry and immersed
// weighings give a zero divisor, which empties every density result while the factor is still
// given.
TEST_F(CoreCalculationTest, EachResultStandsAlone) {
  struct Case {
    std::string name;
    std::vector<std::string> typed;
    tables::LookupTable table;
    std::vector<std::string> results;
  };
  const std::vector<Case> cases = {
      {"only a location", {"", "Lane 2"}, kTemperatureTable, {"1.00000", "", "", "", ""}},
      {"reference density 0",
       {"C", "", "", "", "", "1850", "1060", "25", "1852", "1061", "0"},
       kTemperatureTable,
       {"0.99800", "0.3", "2342", "2337", ""}},
      {"empty table leaves factor and corrected empty",
       {"C", "", "", "", "", "1850", "1060", "25", "1852", "1061", "2400"},
       {},
       {"", "0.3", "2342", "", "97.6"}},
      {"dry equals immersed",
       {"C", "", "", "", "", "1000", "1000", "", "1000", "1000", "2400"},
       kTemperatureTable,
       {"1.00000", "", "", "", ""}},
      {"weighing not a number",
       {"C", "", "", "", "", "heavy", "1060", "20", "1852", "1061", "2400"},
       kTemperatureTable,
       {"1.00100", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    Grid grid = OneCore(c.typed);
    CalculateCores(grid, UnitSystem::kMetric, c.table);
    EXPECT_EQ(Results(grid), c.results) << c.name;
  }
}

// Only a row with something typed in it is calculated. Row 2 holds just a stale factor, so it is
// cleared. Row 3 has an ID, so it gets factor 1, and the percentage typed into its computed column
// is overwritten with empty text.
TEST_F(CoreCalculationTest, EmptyRowsGetNoResultsAndOldResultsAreCleared) {
  Grid grid = NewCoreGrid();
  grid.SetCell(kFactorCol, 2, "9.9");  // a stale result in a row with nothing typed
  grid.SetCell(kIdCol, 3, "C3");
  grid.SetCell(kPercentCol, 3, "50.0");
  CalculateCores(grid, UnitSystem::kMetric, kTemperatureTable);
  EXPECT_EQ(Results(grid, 1), (std::vector<std::string>(5)));
  EXPECT_EQ(Results(grid, 2), (std::vector<std::string>(5)));
  EXPECT_EQ(Results(grid, 3), (std::vector<std::string>{"1.00000", "", "", "", ""}));
}

TEST_F(CoreCalculationTest, ReportingRelabelsTheReferenceColumns) {
  // Maximum-theoretical reporting names the reference and percent headings after MTD, and the grid
  // has 200 rows in all. SetReportingHeadings changes only those two headings and leaves others,
  // such as the second immersed title, alone.
  Grid grid = NewCoreGrid(Reporting::kMaximumTheoretical);
  EXPECT_EQ(grid.RowCount(), 200);
  EXPECT_EQ(grid.Cell(kReferenceCol, 0), " MTD");
  EXPECT_EQ(grid.Cell(kPercentCol, 0), " %MTD");
  SetReportingHeadings(grid, Reporting::kMarshall);
  EXPECT_EQ(grid.Cell(kReferenceCol, 0), " Marshall");
  EXPECT_EQ(grid.Cell(kPercentCol, 0), " %Marshall");
  EXPECT_EQ(grid.Cell(kImmersed2Col, 0), " Immersed");
}

}  // namespace
}  // namespace qx::coring

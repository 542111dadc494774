// The Hydrometer page: the defaults files a new test starts from and stores
// after a save, what a new test keeps, and the switches a file read sets.
#include "kinds/hydrometer/hydrometer_page.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "core/files/headings_section.h"
#include "core/files/text_file_reader.h"
#include "kinds/all_kinds.h"
#include "kinds/hydrometer/hydrometer_file.h"
#include "support/fake_kind_context.h"

namespace qx::hydrometer {
namespace {

// page() finds the hydrometer page in the document. The tests set and inspect the fake context's
// config_files, configs_writable, configuration and main_settings.
class HydrometerPageTest : public ::testing::Test {
 protected:
  HydrometerPage& page() {
    return dynamic_cast<HydrometerPage&>(document_.page(TestKind::kHydrometer));
  }

  // Declared before the document, so the locale is in force while the pages are built, members
  // being initialised in declaration order.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::FakeKindContext context_;
  Document document_{CreateKindPages(context_)};
};

TEST_F(HydrometerPageTest, NewTestStartsFromTheDefaultsFilesAndKeepsTheSwitches) {
  // Three intervals give four readings rows with the heading, and two correction pairs give three
  // temperature rows.
  context_.config_files["defHdrNtrvls.txt"] = "1\r\n2\r\n5\r\n";
  context_.config_files["defHdrCrections.txt"] = "20\r\n0\r\n25\r\n1.3\r\n";
  page().data().switches.temperature = true;
  page().data().type = HydrometerType::k152H;
  page().data().specifications.SetRow(1, {"2.0", "90", "100"});
  page().data().gravity = "2.70";
  // Reset reloads readings and temperature from the files and puts the gravity back to 2.65, but
  // keeps the switches, the type and the specifications.
  page().Reset();
  const HydrometerData& data = page().data();
  ASSERT_EQ(data.readings.RowCount(), 4);
  EXPECT_EQ(data.readings.Cell(kElapsedCol, 3), "5");
  ASSERT_EQ(data.temperature.RowCount(), 3);
  EXPECT_EQ(data.temperature.Row(2), (std::vector<std::string>{"25", "1.3"}));
  EXPECT_EQ(data.gravity, "2.65");
  EXPECT_TRUE(data.switches.temperature);
  EXPECT_EQ(data.type, HydrometerType::k152H);
  EXPECT_EQ(data.specifications.Cell(0, 1), "2.0");

  // Without the files: one empty row in each.
  context_.config_files.clear();
  page().Reset();
  EXPECT_EQ(page().data().readings.RowCount(), 2);
  EXPECT_EQ(page().data().temperature.RowCount(), 2);
}

// AfterSave writes the elapsed column as intervals and the corrections table, whose default begins
// 15, -1.1, 16. When the configs aren't writable it returns one warning per file, two in all, the
// first naming the intervals file.
TEST_F(HydrometerPageTest, AfterSaveStoresTheDefaultsOrWarns) {
  page().data().readings = NewReadingsGrid(2);
  page().data().readings.SetCell(kElapsedCol, 1, "1");
  page().data().readings.SetCell(kElapsedCol, 2, "2");
  EXPECT_TRUE(page().AfterSave().empty());
  EXPECT_EQ(context_.config_files["defHdrNtrvls.txt"], "1\r\n2\r\n");
  EXPECT_EQ(context_.config_files["defHdrCrections.txt"].substr(0, 12), "15\r\n-1.1\r\n16");

  context_.configs_writable = false;
  const std::vector<std::string> warnings = page().AfterSave();
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("defHdrNtrvls.txt"), std::string::npos);
}

// The page is built after the hydrometer option is turned off. Read turns it back on and
// recomputes: for the 152H reading of 25 with the default mass it gives 50.000 percent finer and K
// 0.013650 at 20 °C.
TEST_F(HydrometerPageTest, ReadingAFileTurnsTheHydrometerCurveOnAndRecomputes) {
  context_.configuration.hydrometer_grid_options.hydrometer = false;
  HydrometerPage fresh(context_);
  EXPECT_FALSE(fresh.grid_options().hydrometer);

  HydrometerData data;
  data.readings = NewReadingsGrid(1);
  data.readings.SetRow(1, {"2", "20", "25", "", "", "", "", "", ""});
  data.type = HydrometerType::k152H;
  data.switches.composite = false;
  const std::string bytes = WriteHydrometerFile({}, data).bytes;
  TextFileReader reader(bytes);
  HeadingTexts headings;
  ReadHeadings(reader, headings);
  OpenedFile file;
  file.bytes = bytes;
  file.text = &reader;
  ASSERT_TRUE(fresh.Read(file, document_).ok());
  EXPECT_TRUE(fresh.grid_options().hydrometer);
  EXPECT_EQ(fresh.data().readings.Cell(kFinerCol, 1), "50.000");
  EXPECT_EQ(fresh.data().readings.Cell(kKCol, 1), "0.013650");
}

// Setting the modes recomputes the sieve grid, so row 1 gets a value in column 2, and stores
// calculate=1 and hydrometer=1 in the main settings.
TEST_F(HydrometerPageTest, SieveGridModesAreStoredAndRecomputeTheSieveGrid) {
  page().data().sieve.SetRow(1, {"2.0", "10", ""});
  page().data().sieve.SetRow(2, {"", "40", ""});
  ASSERT_TRUE(page().SetSieveGridModes(SieveGridModes{false, true}).ok());
  EXPECT_NE(page().data().sieve.Cell(2, 1), "");
  EXPECT_NE(context_.main_settings.find("calculate=1"), std::string::npos);
  EXPECT_NE(context_.main_settings.find("hydrometer=1"), std::string::npos);
}

}  // namespace
}  // namespace qx::hydrometer

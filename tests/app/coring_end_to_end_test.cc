// A coring test through the whole program without windows: opened from the
// example workspace, shown as JSON, saved again, and exported by
// quarnix-cli as a report and as a data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "cli/document_json.h"
#include "core/base/locale.h"
#include "core/base/safe_save.h"
#include "session/session.h"
#include "support/command_output.h"
#include "support/opened_sample.h"
#include "support/temp_folder.h"
#include "support/workspace_copy.h"

namespace qx {
namespace {

class CoringEndToEndTest : public testing::OpenedSampleTest {
 protected:
  CoringEndToEndTest() : OpenedSampleTest("24-0311-4.cor") {}
};

TEST_F(CoringEndToEndTest, ShowListsTheCoresWithTheWorkspacesTemperatureTable) {
  const auto json = DocumentJson(session_.document());
  EXPECT_EQ(json["kind"], "Coring");
  EXPECT_EQ(json["headings"]["12"], "92.0");
  EXPECT_EQ(json["fields"]["Reporting"], "Maximum Theoretical Density");
  const auto& cores = json["grids"]["Cores"];
  EXPECT_EQ(cores["titles"][10], " MTD");
  // Core 1: water at 24.5 degrees is taken as 24, 0.9973 of a gram per cm3.
  EXPECT_EQ(cores["rows"][0][11], "0.99730");
  EXPECT_EQ(cores["rows"][0][13], "2288");
  EXPECT_EQ(cores["rows"][0][14], "2282");
  EXPECT_EQ(cores["rows"][0][15], "92.1");
  EXPECT_EQ(cores["rows"][21][1], "SB lane, Sta. 3+72\r\nOver patched area\r\nRetested");
}

TEST_F(CoringEndToEndTest, TheWorkspaceLoadKeepsTheThreeCalibrationTables) {
  const tables::LookupTables& kept = session_.lookup_tables();
  EXPECT_EQ(kept.temperature_correction.size(), 31u);  // 10 to 40 degrees
  EXPECT_EQ(kept.ring_calibration.size(), 20u);
  EXPECT_EQ(kept.volume_correction.size(), 33u);
  // A volume of 515 cm3 needs no stability correction.
  EXPECT_NEAR(*tables::RatioLookup(kept, "default.stb", 515.5), 1.0, 1e-12);
  EXPECT_NEAR(*tables::RatioLookup(kept, "default.tmp", 25), 0.997047, 1e-12);
}

TEST(CoringWorkspaceTest, AnEditedTableIsReadAgainAndTheCalculationUsesIt) {
  ScopedLocale locale(Locale::EnglishUnitedStates());
  testing::WorkspaceCopy copy;
  Session session(copy.folder());
  ASSERT_EQ(session.document().Open(copy.File("24-0311-4.cor")).result,
            OpenOutcome::Result::kOpened);
  copy.Write("configs/default.tmp", tables::WriteLookupTable({{0, 1.0}, {50, 0.99}}));
  session.ReloadLookupTable("default.tmp");
  EXPECT_EQ(session.lookup_tables().temperature_correction,
            (tables::LookupTable{{0, 1.0}, {50, 0.99}}));
  // The coring calculation reads the file at each run.
  session.document().page(TestKind::kCoring).ComputeResults();
  const auto json = DocumentJson(session.document());
  EXPECT_EQ(json["grids"]["Cores"]["rows"][0][11], "0.99000");
}

TEST_F(CoringEndToEndTest, SavingAgainKeepsEveryByte) {
  const std::filesystem::path copy = folder_ / "copy.cor";
  session_.document().SetFileName(copy.string());
  ASSERT_TRUE(session_.document().Save().ok());
  EXPECT_EQ(ReadFileBytes(copy).value(), ReadFileBytes(sample_).value());
}

TEST_F(CoringEndToEndTest, CliExportsTheReportAndTheDataFile) {
  const std::string cli =
      std::string("'") + QX_CLI_EXECUTABLE + "' export " + testing::Quoted(sample_) + " ";
  for (const char* name : {"report.pdf", "report.html", "again.cor"}) {
    const testing::ProgramRun run = testing::RunProgram(cli + testing::Quoted(folder_ / name));
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
  }
  EXPECT_TRUE(folder_.Read("report.pdf").value_or("").starts_with("%PDF"));
  const std::string html = folder_.Read("report.html").value_or("");
  EXPECT_TRUE(testing::Contains(html, "Asphalt Coring Report"));
  // The sample's 26 cores fill two pages, each under its own head.
  EXPECT_TRUE(testing::Contains(html, "Continued next page"));
  EXPECT_TRUE(testing::Contains(html, "1 of 2"));
  EXPECT_TRUE(testing::Contains(html, "2 of 2"));
  EXPECT_EQ(folder_.Read("again.cor").value_or("x"), ReadFileBytes(sample_).value());
}

}  // namespace
}  // namespace qx

// A Proctor test through the whole program without windows: opened from the
// example workspace, shown as JSON and saved again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/document_json.h"
#include "core/base/locale.h"
#include "core/base/safe_save.h"
#include "kinds/proctor/proctor_page.h"
#include "session/session.h"
#include "support/opened_sample.h"
#include "support/temp_folder.h"
#include "support/workspace_copy.h"

namespace qx {
namespace {

class ProctorEndToEndTest : public testing::OpenedSampleTest {
 protected:
  ProctorEndToEndTest() : OpenedSampleTest("24-0203-6.prc") {}
};

TEST_F(ProctorEndToEndTest, ShowListsThePointsUnderTheWorkspacePrecisions) {
  session_.document().page(TestKind::kProctor).ComputeResults();
  const auto json = DocumentJson(session_.document());
  EXPECT_EQ(json["kind"], "Proctor");
  EXPECT_EQ(json["headings"]["1"], "24-0203");
  const auto& points = json["grids"]["Points"]["rows"];
  EXPECT_EQ(points[2][1], "0.944");  // the workspace keeps volumes to 3 decimals
  EXPECT_EQ(points[5][3], "1835");
  EXPECT_EQ(points[11][5], "19.0");
  EXPECT_EQ(json["grids"]["Details"]["rows"][11][0], "Natural Moisture %");
  EXPECT_EQ(json["fields"]["Max. Dry Density (kg/m³)"], "1839");
  EXPECT_EQ(json["fields"]["Opt. Moisture Content (%)"], "15.0");
}

TEST_F(ProctorEndToEndTest, SavingAgainKeepsEveryByte) {
  const std::filesystem::path copy = folder_ / "copy.prc";
  session_.document().SetFileName(copy.string());
  ASSERT_TRUE(session_.document().Save().ok());
  EXPECT_EQ(ReadFileBytes(copy).value(), ReadFileBytes(sample_).value());
}

// The precisions belong to the workspace: read once by each workspace load,
// kept where "Quarnix.ini" is silent, never rounding what was typed.
TEST(ProctorPrecisionTest, EachWorkspaceLoadSetsThePrecisionsAndKeepsTypedValues) {
  ScopedLocale locale{Locale::EnglishUnitedStates()};
  testing::WorkspaceCopy workspace;
  workspace.Write("Quarnix.ini", "[ProctorPrecision]\r\nupdown5=0\r\n");
  Session session(workspace.folder());
  auto& page = dynamic_cast<proctor::ProctorPage&>(session.document().page(TestKind::kProctor));
  ASSERT_EQ(session.document().Open(workspace.File("24-0203-6.prc")).result,
            OpenOutcome::Result::kOpened);
  EXPECT_EQ(page.precision().volume_decimals, 0);
  EXPECT_EQ(page.data().points.Cell(1, proctor::kVolumeRow), "0.944");

  // The user raises the mass precision; the next load's file names only
  // the volume precision, so the mass precision stays the user's.
  ProctorPrecision changed = page.precision();
  changed.mass_decimals = 2;
  page.SetPrecision(changed);
  workspace.Write("Quarnix.ini", "[ProctorPrecision]\r\nupdown5=3\r\n");
  session.LoadWorkspace(WorkspaceLoadRequest{});
  EXPECT_EQ(page.precision().volume_decimals, 3);
  EXPECT_EQ(page.precision().mass_decimals, 2);
  EXPECT_EQ(page.data().points.Cell(1, proctor::kVolumeRow), "0.944");

  // What the program end writes.
  changed = page.precision();
  changed.density_decimals = 1;
  page.SetPrecision(changed);
  session.KeepPageSettings();
  EXPECT_EQ(session.configuration().proctor_precision, changed);
}

}  // namespace
}  // namespace qx

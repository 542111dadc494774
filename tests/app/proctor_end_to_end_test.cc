// A Proctor test through the whole program without windows: opened from the
// example workspace, shown as JSON and saved again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/document_json.h"
#include "core/base/locale.h"
#include "core/base/safe_save.h"
#include "session/session.h"
#include "support/temp_folder.h"
#include "support/workspace_copy.h"

namespace qx {
namespace {

const std::string kWorkspace = testing::ExampleWorkspacePath().string() + "/";
const std::string kSample = kWorkspace + "24-0203-6.prc";

class ProctorEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(session_.document().Open(kSample).result, OpenOutcome::Result::kOpened);
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  Session session_{kWorkspace};
  testing::TempFolder folder_;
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
  EXPECT_EQ(ReadFileBytes(copy).value(), ReadFileBytes(kSample).value());
}

}  // namespace
}  // namespace qx

// A Concrete test through the whole program without windows: opened from the
// example workspace, shown as JSON, saved again and exported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/document_json.h"
#include "core/base/locale.h"
#include "core/base/safe_save.h"
#include "session/session.h"
#include "support/opened_sample.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

class ConcreteEndToEndTest : public testing::OpenedSampleTest {
 protected:
  ConcreteEndToEndTest() : OpenedSampleTest("24-0311-4.cnc") {}
};

TEST_F(ConcreteEndToEndTest, ShowListsTheCylindersUnderTheWorkspaceOptions) {
  const auto json = DocumentJson(session_.document());
  EXPECT_EQ(json["kind"], "Concrete");
  EXPECT_EQ(json["headings"]["9"], "S-0311-4");
  EXPECT_EQ(json["headings"]["cylinders"], "4");
  EXPECT_EQ(json["headings"]["weather"], "Overcast, light wind");
  const auto& cylinders = json["grids"]["Cylinders"];
  EXPECT_EQ(cylinders["titles"][4], "Diameter");
  EXPECT_EQ(cylinders["rows"][0][9], "22.7");  // multiplier 1000, one decimal
  EXPECT_EQ(cylinders["rows"][2][9], "33.0");
  EXPECT_EQ(cylinders["rows"][3][9], "");  // no load yet
  EXPECT_EQ(json["fields"]["Specifications: Strength"], "32 MPa");
  EXPECT_EQ(json["fields"]["Ticket Information: Water Added"], "0 L");
}

TEST_F(ConcreteEndToEndTest, SavingAgainKeepsEveryByte) {
  const std::filesystem::path copy = folder_ / "copy.cnc";
  session_.document().SetFileName(copy.string());
  ASSERT_TRUE(session_.document().Save().ok());
  EXPECT_EQ(ReadFileBytes(copy).value(), ReadFileBytes(sample_).value());
}

}  // namespace
}  // namespace qx

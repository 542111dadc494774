// A Hydrometer test through the whole program without windows: opened from a
// copy of the example workspace, shown as JSON and saved again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/document_json.h"
#include "core/base/locale.h"
#include "core/base/safe_save.h"
#include "session/session.h"
#include "support/workspace_copy.h"

namespace qx {
namespace {

// Members are built in declaration order: the locale is set first, then the workspace copy, and
// then the session on that copy's folder. Each test therefore works on a fresh copy.
class HydrometerEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An `ASSERT` in `SetUp` stops the test before its body runs when the sample does not open.
    ASSERT_EQ(session_.document().Open(workspace_.File("24-0203-8.hyd")).result,
              OpenOutcome::Result::kOpened);
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::WorkspaceCopy workspace_;
  Session session_{workspace_.folder()};
};

TEST_F(HydrometerEndToEndTest, ShowListsTheComputedReadings) {
  const auto json = DocumentJson(session_.document());
  EXPECT_EQ(json["kind"], "Hydrometer");
  EXPECT_EQ(json["headings"]["6"], "BH-2");
  const auto& sieve = json["grids"]["Sieve Analysis"]["rows"];
  EXPECT_EQ(sieve[6][2], "42.800");
  const auto& hygro = json["grids"]["Hygroscopic Moisture Correction"]["rows"];
  EXPECT_EQ(hygro[3][1], "49.4472");
  // 1 min, 21 °C, 45 g/L: corrected 45 + 1 - 5 + 0.2; K between Gs 2.65 and
  // 2.70; L at 46 g/L; W = 49.4472 / 0.428.
  const auto& first = json["grids"]["Readings"]["rows"][0];
  // The combined correction is 1 - 5 + 0.2 = -3.8, so the corrected reading is 45 - 3.8 = 41.2.
  EXPECT_EQ(first[3], "-3.800000");
  EXPECT_EQ(first[4], "41.200000");
  EXPECT_EQ(first[5], "0.013360");
  EXPECT_EQ(first[6], "8.80");
  EXPECT_EQ(first[7], "0.0396");
  EXPECT_EQ(first[8], "35.448");
  EXPECT_EQ(json["fields"]["Hydrometer"], "on");
  EXPECT_EQ(json["fields"]["Hydrometer Type"], "152H");
}

TEST_F(HydrometerEndToEndTest, SavingAgainKeepsEveryByteAndStoresTheDefaults) {
  const std::string copy = workspace_.File("copy.hyd");
  // Removing the defaults file first shows that `Save` writes it again, here with the eight
  // intervals from 1 to 1440.
  std::filesystem::remove(workspace_.File("configs/defHdrNtrvls.txt"));
  session_.document().SetFileName(copy);
  const auto saved = session_.document().Save();
  ASSERT_TRUE(saved.ok());
  EXPECT_TRUE(saved.value().warnings.empty());
  // The rewritten test matches the sample byte for byte.
  EXPECT_EQ(ReadFileBytes(copy).value(), ReadFileBytes(workspace_.File("24-0203-8.hyd")).value());
  EXPECT_EQ(ReadFileBytes(workspace_.File("configs/defHdrNtrvls.txt")).value(),
            "1\r\n2\r\n5\r\n15\r\n30\r\n60\r\n250\r\n1440\r\n");
}

TEST_F(HydrometerEndToEndTest, ADefaultsFileThatCannotBeWrittenStopsNothing) {
  // A folder where the intervals file should be: that file cannot be written.
  const std::string intervals = workspace_.File("configs/defHdrNtrvls.txt");
  std::filesystem::remove(intervals);
  // A directory at the file's path makes writing the intervals file fail, while `Save` still
  // succeeds with exactly one warning.
  std::filesystem::create_directory(intervals);
  const std::string copy = workspace_.File("copy.hyd");
  session_.document().SetFileName(copy);
  const auto saved = session_.document().Save();
  ASSERT_TRUE(saved.ok());
  ASSERT_EQ(saved.value().warnings.size(), 1u);
  EXPECT_NE(saved.value().warnings[0].find("defHdrNtrvls.txt"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(copy).value(), ReadFileBytes(workspace_.File("24-0203-8.hyd")).value());
  // The other defaults file is still written, so one failed defaults file does not stop the rest.
  EXPECT_TRUE(ReadFileBytes(workspace_.File("configs/defHdrCrections.txt")).ok());
}

}  // namespace
}  // namespace qx

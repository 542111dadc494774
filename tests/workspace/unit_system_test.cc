// The unit system: reading measure.opt and switching between the systems.
#include "core/workspace/unit_system.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "workspace/workspace_folder_test.h"

namespace qx {
namespace {

// Only the first word counts: 1 is metric, 0 imperial, leading blanks and line breaks are skipped
// and later words or lines ignored; +1 is accepted, while empty, other words, 0x, 0.5 and 2 give
// nullopt.
TEST(UnitSystemTest, FirstWordOfMeasureFile) {
  const struct {
    const char* bytes;
    std::optional<UnitSystem> system;
  } cases[] = {
      {"1\r\n", UnitSystem::kMetric},
      {"0\r\n", UnitSystem::kImperial},
      {"0", UnitSystem::kImperial},
      {"  \r\n 0 \r\n", UnitSystem::kImperial},
      {"0 1\r\n", UnitSystem::kImperial},
      {"1\r\n0\r\n", UnitSystem::kMetric},
      {"+1\r\n", UnitSystem::kMetric},
      {"", std::nullopt},
      {"\r\n", std::nullopt},
      {"metric\r\n", std::nullopt},
      {"0x\r\n", std::nullopt},
      {"0.5\r\n", std::nullopt},
      {"2\r\n", std::nullopt},
  };
  // Streaming the bytes names the failing case in the test output.
  for (const auto& c : cases)
    EXPECT_EQ(ParseMeasureFile(c.bytes), c.system) << c.bytes;
}

using UnitSwitchTest = WorkspaceFolderTest;

// A switch writes "0\r\n" or "1\r\n" to configs/measure.opt, updates current in place and returns
// true to signal a change.
TEST_F(UnitSwitchTest, SwitchingStoresTheSystemForTheNextStart) {
  UnitSystem current = UnitSystem::kMetric;
  Result<bool> switched = SwitchUnitSystem(current, UnitSystem::kImperial, paths_);
  ASSERT_TRUE(switched.ok());
  EXPECT_TRUE(*switched);
  EXPECT_EQ(current, UnitSystem::kImperial);
  EXPECT_EQ(folder_.Read("configs/measure.opt"), "0\r\n");
  // Reading the file back gives the new system, so the next start uses it.
  EXPECT_EQ(LoadUnitSystem(paths_), UnitSystem::kImperial);

  switched = SwitchUnitSystem(current, UnitSystem::kMetric, paths_);
  ASSERT_TRUE(switched.ok());
  EXPECT_TRUE(*switched);
  EXPECT_EQ(current, UnitSystem::kMetric);
  EXPECT_EQ(folder_.Read("configs/measure.opt"), "1\r\n");
  EXPECT_EQ(LoadUnitSystem(paths_), UnitSystem::kMetric);
}

// Choosing the system already in use returns false and does not create the file.
TEST_F(UnitSwitchTest, ClickingTheCheckedItemWritesNothing) {
  for (const UnitSystem system : {UnitSystem::kMetric, UnitSystem::kImperial}) {
    UnitSystem current = system;
    const Result<bool> switched = SwitchUnitSystem(current, system, paths_);
    ASSERT_TRUE(switched.ok());
    EXPECT_FALSE(*switched);  // no report refresh either
    EXPECT_EQ(current, system);
    EXPECT_FALSE(folder_.Exists("configs/measure.opt"));
  }
}

// This folder has no configs subfolder, so the write fails; the error names the file and current
// keeps its old value, so it changes only after a successful write.
TEST_F(UnitSwitchTest, WriteFailureLeavesTheSystemUnchanged) {
  testing::TempFolder no_configs;
  WorkspacePaths paths;
  paths.workspace_folder = no_configs.folder();
  UnitSystem current = UnitSystem::kMetric;
  const Result<bool> switched = SwitchUnitSystem(current, UnitSystem::kImperial, paths);
  ASSERT_FALSE(switched.ok());
  EXPECT_NE(switched.error().message.find("configs/measure.opt"), std::string::npos);
  EXPECT_EQ(current, UnitSystem::kMetric);
}

// An existing Configs/Measure.opt is found without regard to case and rewritten under its own
// spelling; no second lowercase configs folder appears.
TEST(UnitSystemTest, WorkspaceCopiedFromWindowsKeepsItsFileSpelling) {
  const testing::TempFolder folder;
  folder.Write("Configs/Measure.opt", "0\r\n");
  WorkspacePaths paths;
  paths.workspace_folder = folder.folder();
  EXPECT_EQ(LoadUnitSystem(paths), UnitSystem::kImperial);

  UnitSystem current = UnitSystem::kImperial;
  ASSERT_TRUE(SwitchUnitSystem(current, UnitSystem::kMetric, paths).ok());
  EXPECT_EQ(folder.Read("Configs/Measure.opt"), "1\r\n");
  EXPECT_FALSE(folder.Exists("configs"));
}

// A missing file gives nullopt instead of a default system.
TEST_F(UnitSwitchTest, MissingFileNamesNoSystem) {
  EXPECT_EQ(LoadUnitSystem(paths_), std::nullopt);
}

}  // namespace
}  // namespace qx

// Tests of the Concrete page: options from the workspace, applying them,
// reading a file with the recalculation, and the test-date switch.
#include "kinds/concrete/concrete_page.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/safe_save.h"
#include "core/document/document.h"
#include "kinds/all_kinds.h"
#include "kinds/concrete/concrete_file.h"
#include "support/fake_kind_context.h"
#include "support/temp_folder.h"

namespace qx::concrete {
namespace {

// Each test gets its own temp folder as the workspace, with a configs subfolder, and numbers and
// dates are read in US English.
class ConcretePageTest : public ::testing::Test {
 protected:
  ConcretePageTest() {
    // ApplyOptions writes configs/concrete.cfg into this folder, so the folder must exist before a
    // test applies options.
    std::filesystem::create_directories(folder_ / "configs");
    context_.configuration.paths.workspace_folder = folder_.folder();
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::TempFolder folder_;
  // The page takes its options from context_.config_files["concrete.cfg"] when it is constructed,
  // as the first test shows.
  testing::FakeKindContext context_;
};

// Worked row: diameter 100 gives area π·50² = 7853.98, shown as "7854" at 0 decimals, and 471.2 ×
// 1000 / 7853.98 ≈ 59.995, shown as "60.0" at 1 decimal.
TEST_F(ConcretePageTest, OptionsOfTheWorkspaceGiveTheHeadingsAndPrecisions) {
  ConcreteOptions stored;
  stored.screen_headings[0] = "Cyl. No.";
  stored.strength_multiplier = "1000";
  stored.strength_decimals = 1;
  context_.config_files["concrete.cfg"] = WriteConcreteOptions(stored);
  ConcretePage page(context_);
  EXPECT_EQ(page.options(), stored);
  EXPECT_EQ(page.data().cylinders.Cell(kSpecimenCol, 0), "Cyl. No.");

  page.data().cylinders.SetCell(kDiameterCol, 4, "100");
  page.data().cylinders.SetCell(kMaxLoadCol, 4, "471.2");
  page.RecalculateRow(4);
  EXPECT_EQ(page.data().cylinders.Cell(kStrengthCol, 4), "60.0");

  // A workspace without the file keeps the options in force.
  context_.config_files.clear();
  // With no concrete.cfg in the workspace, ReloadOptions keeps the current options rather than
  // falling back to defaults.
  page.ReloadOptions();
  EXPECT_EQ(page.options(), stored);
}

// Diameter 150 gives π·75² = 17671.46, so every row shows "17671" at the default precision and
// "17671.46" once area_decimals is 2; applying the options also renames heading row 0 and writes
// the file.
TEST_F(ConcretePageTest, ApplyWritesTheFileAndRecalculatesEveryRow) {
  ConcretePage page(context_);
  for (int row = kFirstCylinder; row <= kLastCylinder; ++row) {
    page.data().cylinders.SetCell(kDiameterCol, row, "150");
  }
  page.RecalculateAll();
  EXPECT_EQ(page.data().cylinders.Cell(kAreaCol, 7), "17671");

  ConcreteOptions options = page.options();
  options.area_decimals = 2;
  options.screen_headings[8] = "Area (mm\u00b2)";
  ASSERT_TRUE(page.ApplyOptions(options).ok());
  for (int row = kFirstCylinder; row <= kLastCylinder; ++row) {
    EXPECT_EQ(page.data().cylinders.Cell(kAreaCol, row), "17671.46") << row;
  }
  EXPECT_EQ(page.data().cylinders.Cell(kAreaCol, 0), "Area (mm\u00b2)");
  const auto written = ReadFileBytes(folder_ / "configs" / "concrete.cfg");
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, WriteConcreteOptions(options));

  // A typed multiplier recalculates without being saved.
  page.data().cylinders.SetCell(kMaxLoadCol, 1, "530");
  // Row 1 works out to 530 × 1000 / 17671.46 ≈ 29.99, so "30" at 0 strength decimals, while the
  // stored multiplier stays "1".
  page.PreviewMultiplier("1000");
  EXPECT_EQ(page.data().cylinders.Cell(kStrengthCol, 1), "30");
  EXPECT_EQ(page.options().strength_multiplier, "1");
}

// The workspace folder does not exist, so the write fails, yet the page already uses the new
// precision.
TEST_F(ConcretePageTest, ApplyThatCannotWriteStillAppliesAndSaysSo) {
  context_.configuration.paths.workspace_folder = folder_.Path("gone/");
  ConcretePage page(context_);
  ConcreteOptions options = page.options();
  options.strength_decimals = 2;
  const Status applied = page.ApplyOptions(options);
  EXPECT_FALSE(applied.ok());
  EXPECT_EQ(page.options().strength_decimals, 2);
}

// Opening through Document recalculates area and strength from diameter and load with the
// workspace options, so the stale "1" and "2" in the file are replaced.
TEST_F(ConcretePageTest, ReadingAFileRecalculatesWithTheCurrentOptions) {
  ConcreteOptions options;
  options.strength_multiplier = "1000";
  options.strength_decimals = 1;
  context_.config_files["concrete.cfg"] = WriteConcreteOptions(options);
  Document document(CreateKindPages(context_));
  // A reference dynamic_cast throws std::bad_cast if the concrete page is some other type, which
  // fails the test.
  auto& page = dynamic_cast<ConcretePage&>(document.page(TestKind::kConcrete));

  HeadingTexts headings;
  ConcreteData stored;
  stored.cylinders.SetCell(kSpecimenCol, 1, "A");
  stored.cylinders.SetCell(kDiameterCol, 1, "100");
  stored.cylinders.SetCell(kMaxLoadCol, 1, "471.2");
  stored.cylinders.SetCell(kAreaCol, 1, "1");  // stale values in the file
  stored.cylinders.SetCell(kStrengthCol, 1, "2");
  // Row 0 is not stored in the .cnc file, so after opening it shows the heading from the options,
  // not this text.
  stored.cylinders.SetCell(kSpecimenCol, 0, "Stored heading");  // not in the file
  const std::string bytes = WriteConcreteFile(headings, stored);
  const std::filesystem::path path = folder_ / "set 12.cnc";
  ASSERT_TRUE(SaveFileSafely(path, bytes).ok());

  const OpenOutcome opened = document.Open(path);
  ASSERT_EQ(opened.result, OpenOutcome::Result::kOpened) << opened.message;
  EXPECT_EQ(document.kind(), TestKind::kConcrete);
  EXPECT_EQ(page.data().cylinders.Cell(kAreaCol, 1), "7854");
  EXPECT_EQ(page.data().cylinders.Cell(kStrengthCol, 1), "60.0");
  EXPECT_EQ(page.data().cylinders.Cell(kSpecimenCol, 0), "Specimen");
  EXPECT_EQ(document.labels().Text(kSampleDescriptionSlot), "Curing Box Location");

  // Saved again: the same bytes but the recomputed cells.
  const auto saved = page.Write(document);
  ASSERT_TRUE(saved.ok());
  stored.cylinders.SetCell(kAreaCol, 1, "7854");
  stored.cylinders.SetCell(kStrengthCol, 1, "60.0");
  EXPECT_EQ(saved.value().bytes, WriteConcreteFile(headings, stored));

  // Reset empties the cylinder rows but keeps the heading row.
  document.Reset();
  EXPECT_EQ(page.data().cylinders.Cell(kSpecimenCol, 1), "");
  EXPECT_EQ(page.data().cylinders.Cell(kSpecimenCol, 0), "Specimen");
}

// With calculate_test_dates off, the cell stays empty. Once it is on, the cast of 3/1/2024 plus an
// age of 7 gives 3/8/2024, and the time of day is dropped; std::nullopt means no error text.
TEST_F(ConcretePageTest, TestDatesOnlyWhenTheOptionsAskForThem) {
  ConcretePage page(context_);
  HeadingTexts headings;
  headings.SetText(kCastDateSlot, "3/1/2024 16:30");
  page.data().cylinders.SetCell(kAgeCol, 1, "7");
  EXPECT_EQ(page.CalculateTestDate(1, headings), std::nullopt);
  EXPECT_EQ(page.data().cylinders.Cell(kTestDateCol, 1), "");

  ConcreteOptions options = page.options();
  options.calculate_test_dates = true;
  ASSERT_TRUE(page.ApplyOptions(options).ok());
  EXPECT_EQ(page.CalculateTestDate(1, headings), std::nullopt);
  EXPECT_EQ(page.data().cylinders.Cell(kTestDateCol, 1), "3/8/2024");
}

// The cast field holds a date and a time; the date check of the headings
// must not cut the time the test date does not use but the lab typed.
TEST(ConcreteHeadingsTest, CastDateAndTimeSurviveTheDateFieldCheck) {
  // The date check must keep the "14:10" typed after the date, since the cast slot holds both.
  ScopedLocale locale{Locale::EnglishUnitedStates()};
  Document document(CreateKindPages(NoWorkspaceContext()));
  document.SelectKind(TestKind::kConcrete, Document::Selection::kFromMenu);
  document.headings().SetText(kCastDateSlot, "3/1/2024 14:10");
  document.NormalizeDateField(kCastDateSlot);
  EXPECT_EQ(document.headings().Text(kCastDateSlot), "3/1/2024 14:10");
}

}  // namespace
}  // namespace qx::concrete

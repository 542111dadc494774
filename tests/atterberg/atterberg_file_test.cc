// The ".atb" text data file: exact bytes, and what a save and a reopen keep.
#include "kinds/atterberg/atterberg_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "core/files/headings_section.h"
#include "kinds/all_kinds.h"
#include "kinds/atterberg/atterberg_limits.h"
#include "kinds/atterberg/atterberg_page.h"
#include "support/temp_folder.h"

namespace qx::atterberg {
namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The headings section of a test with a project number, a two-line client
// memo and slots 14, 6 and 7 empty (the Atterberg kind does not read them back).
const std::vector<std::string> kHeadingLines = {
    "P-17", "Clay", "Pit 3", "12", "15-Feb-11", "Borrow", "J. Doe",     "",
    "",     "",     "",      "",   "",          "ACME",   "Main St",    "||",
    "",     "||",   "",      "||", "",          "||",     "Brown clay", "||"};

// The two grid blocks of a test whose first columns are consistent with
// their weighings (reading recomputes column 1), with cells that would end
// a block read up to an end line.
std::vector<std::string> GridLines() {
  return {
      // Plastic limit grid, rows 0-6 by columns 1-4.
      "a~b", "P2", "||", "N1",                         // Tare #
      "10.00", "10.50", "ReportingOption=1", "20.00",  // Tare Weight
      "22.00", "21.70", "", "80.00",                   // Tare + Wet Soil
      "19.90", "19.70", "", "64.44",                   // Tare + Dry Soil
      "2.10", "2.00", "", "15.56",                     // Wt. of Moisture
      "9.90", "9.20", "", "44.44",                     // Wt. of Dry Soil
      "21.2", "21.7", "", "35.0",                      // Moisture Content %
      // Liquid limit grid, rows 0-7.
      "L1", "L2", "L3", "",           // Tare #
      "10.00", "10.00", "10.00", "",  // Tare Weight
      "40.00", "40.00", "40.00", "",  // Tare + Wet Soil
      "31.71", "31.29", "30.75", "",  // Tare + Dry Soil
      "35", "25", "16", "",           // No. of Blows
      "8.29", "8.71", "9.25", "",     // Wt. of Moisture
      "21.71", "21.29", "20.75", "",  // Wt. of Dry Soil
      "38.2", "40.9", "44.6", "",     // Moisture Content %
  };
}

class AtterbergFileTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::TempFolder folder_;
  Document document_{CreateKindPages(NoWorkspaceContext())};

  AtterbergPage& page() {
    return dynamic_cast<AtterbergPage&>(document_.page(TestKind::kAtterberg));
  }
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const auto path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(AtterbergFileTest, NewDocumentIsTheHeadingsAndSixtyEmptyLines) {
  document_.SelectKind(TestKind::kAtterberg, Document::Selection::kFromMenu);
  const auto written = page().Write(document_);
  ASSERT_TRUE(written.ok());
  TextFileWriter headings;
  WriteHeadings(headings, HeadingTexts{}, HeadingsLayout::kSlots14And6);
  EXPECT_EQ(written->bytes, headings.Bytes() + Lines(std::vector<std::string>(60, "")));
}

TEST_F(AtterbergFileTest, ReopenAndSaveGivesTheSameBytes) {
  std::vector<std::string> lines = kHeadingLines;
  const std::vector<std::string> grid = GridLines();
  lines.insert(lines.end(), grid.begin(), grid.end());
  // A Windows-1252 character in a cell: e acute.
  lines[kHeadingLines.size() + 3] = "N\xE9";
  const std::string bytes = Lines(lines);

  const auto path = Write("t.atb", bytes);
  const OpenOutcome outcome = document_.Open(path);
  ASSERT_EQ(outcome.result, OpenOutcome::Result::kOpened) << outcome.message;
  EXPECT_EQ(document_.kind(), TestKind::kAtterberg);

  const AtterbergData& data = page().data();
  EXPECT_EQ(data.plastic.Cell(1, kTareRow), "a\r\nb");
  EXPECT_EQ(data.plastic.Cell(3, kTareRow), "||");
  EXPECT_EQ(data.plastic.Cell(3, kTareWeightRow), "ReportingOption=1");
  EXPECT_EQ(data.plastic.Cell(4, kTareRow), "N\xC3\xA9");
  // Nothing shifted: the last cell of each block is where it was written.
  EXPECT_EQ(data.plastic.Cell(4, 6), "35.0");
  EXPECT_EQ(data.liquid.Cell(3, 7), "44.6");
  EXPECT_EQ(data.liquid.Cell(3, kBlowsRow), "16");

  // The limits are recomputed on loading.
  EXPECT_EQ(data.plastic_limit, "21");
  EXPECT_EQ(data.liquid_limit, "41");
  EXPECT_EQ(data.method, "Method A");

  ASSERT_TRUE(document_.SaveAs((folder_ / "again.atb").string()).ok());
  EXPECT_EQ(ReadBytes(folder_ / "again.atb"), bytes);
}

TEST_F(AtterbergFileTest, SaveAndReopenKeepsTheLimitsAndTheChoices) {
  document_.SelectKind(TestKind::kAtterberg, Document::Selection::kFromMenu);
  AtterbergData& data = page().data();
  const std::vector<std::string> grid = GridLines();
  for (int row = 0; row < kPlasticRows; ++row) {
    for (int col = 1; col <= 4; ++col)
      data.plastic.SetCell(col, row, grid[static_cast<std::size_t>(row * 4 + col - 1)]);
  }
  for (int row = 0; row < kLiquidRows; ++row) {
    for (int col = 1; col <= 4; ++col)
      data.liquid.SetCell(col, row,
                          grid[static_cast<std::size_t>((kPlasticRows + row) * 4 + col - 1)]);
  }
  data.plastic.SetCell(1, kTareRow, "a\r\nb");
  // A single trial: the one-point method.
  for (int row = 0; row < kLiquidRows; ++row) {
    for (int col = 2; col <= 4; ++col)
      data.liquid.SetCell(col, row, "");
  }
  page().Calculate();
  EXPECT_EQ(data.method, "Method B");
  const AtterbergData before = data;
  page().choices().aashto_chart = true;
  page().choices().uscs_chart = false;

  ASSERT_TRUE(document_.SaveAs((folder_ / "s.atb").string()).ok());
  document_.Reset();
  EXPECT_EQ(page().data().liquid_limit, "");
  ASSERT_EQ(document_.Open(folder_ / "s.atb").result, OpenOutcome::Result::kOpened);

  const AtterbergData& after = page().data();
  EXPECT_EQ(after.plastic, before.plastic);
  EXPECT_EQ(after.liquid, before.liquid);
  EXPECT_EQ(after.plastic_limit, before.plastic_limit);
  EXPECT_EQ(after.liquid_limit, before.liquid_limit);
  EXPECT_EQ(after.method, "Method B");
  // The chart boxes belong to the program, not the file.
  EXPECT_TRUE(page().choices().aashto_chart);
  EXPECT_FALSE(page().choices().uscs_chart);
}

TEST_F(AtterbergFileTest, FileCutShortLeavesTheRestEmpty) {
  std::vector<std::string> lines = kHeadingLines;
  const std::vector<std::string> grid = GridLines();
  lines.insert(lines.end(), grid.begin(), grid.begin() + 10);
  ASSERT_EQ(document_.Open(Write("cut.atb", Lines(lines))).result, OpenOutcome::Result::kOpened);
  const AtterbergData& data = page().data();
  EXPECT_EQ(data.plastic.Cell(2, kTareWeightRow), "10.50");
  EXPECT_EQ(data.plastic.Cell(2, kWetRow), "21.70");
  EXPECT_EQ(data.plastic.Cell(3, kWetRow), "");
  EXPECT_EQ(data.liquid.Cell(1, kTareRow), "");
  EXPECT_EQ(data.liquid_limit, "");
  EXPECT_EQ(data.plastic.Cell(0, kTareRow), " Tare #");
}

TEST_F(AtterbergFileTest, ExampleTestReadsAndSavesUnchanged) {
  const std::filesystem::path sample =
      std::filesystem::path(QX_EXAMPLE_WORKSPACE_DIR) / "24-0117-7.atb";
  ASSERT_EQ(document_.Open(sample).result, OpenOutcome::Result::kOpened);
  const AtterbergData& data = page().data();
  EXPECT_EQ(data.plastic_limit, "21");
  EXPECT_EQ(data.liquid_limit, "40");
  EXPECT_EQ(data.method, "Method A");
  EXPECT_EQ(GroupSymbol(data.liquid_limit, data.plastic_limit), "CI");
  ASSERT_TRUE(document_.SaveAs((folder_ / "copy.atb").string()).ok());
  EXPECT_EQ(ReadBytes(folder_ / "copy.atb"), ReadBytes(sample));
}

}  // namespace
}  // namespace qx::atterberg

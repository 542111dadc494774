// The Densities page in its document: the workspace's configuration files,
// a new document's headings, and opening ".fld" and older ".den" files.
#include "kinds/densities/densities_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"
#include "kinds/all_kinds.h"
#include "kinds/densities/density_config.h"
#include "support/fake_kind_context.h"

namespace qx::densities {
namespace {

// Each test works in its own folder under the system temp directory, removed again in TearDown, so
// files written or saved by one test are never seen by another.
class DensitiesPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the run's random seed with the current test's name, which keeps two
    // tests of one run, and runs with different seeds, apart.
    folder_ = std::filesystem::temp_directory_path() /
              ("qx_densities_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  // remove_all also takes the ".fld" that Document::Save writes beside an opened file, since that
  // file lands in the same folder.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  DensitiesPage& page() {
    // The reference form of dynamic_cast throws std::bad_cast if the page registered for
    // kDensities is some other page type, so a wrong registration fails the test loudly.
    return dynamic_cast<DensitiesPage&>(document_->page(TestKind::kDensities));
  }
  // Tests that fill context_.config_files call this afterwards, so the new document's pages are
  // built from those files rather than from the empty context the member initializer saw.
  void MakeDocument() { document_ = std::make_unique<Document>(CreateKindPages(context_)); }
  std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
    const auto path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Members are built in declaration order and destroyed in reverse, so the locale is in force
  // before document_ is created and still in force when it is destroyed.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::FakeKindContext context_;
  // context_ is declared above, so it is already constructed when CreateKindPages receives it
  // here.
  std::unique_ptr<Document> document_ = std::make_unique<Document>(CreateKindPages(context_));
  std::filesystem::path folder_;
};

// Selecting the kind from the menu fills the method headings and the two limits; LastRow 1 means
// the title row 0 plus one empty row for typing.
TEST_F(DensitiesPageTest, NewDocumentStartsWithTheMethodsAndLimits) {
  document_->SelectKind(TestKind::kDensities, Document::Selection::kFromMenu);
  const HeadingTexts& headings = document_->headings();
  EXPECT_EQ(headings.Text(6), "ASTMD2922");
  EXPECT_EQ(headings.Text(7), "ASTMD698");
  EXPECT_EQ(headings.Text(12), "98");
  EXPECT_EQ(headings.Text(13), "2");
  EXPECT_EQ(page().data().grid.LastRow(), 1);
  EXPECT_EQ(page().data().grid.Cell(kPercentCol, 0), "% of Max.");
}

// The three files hide column 7 under the title "Wet", move the dry density role to column 4, and
// set the three precisions to 0, 1 and 2.
TEST_F(DensitiesPageTest, WorkspaceConfigurationShapesTheCalculation) {
  LayoutTable layout = DefaultLayout();
  layout[7].grid_width = kHiddenWidth;
  layout[7].grid_title = "Wet";
  context_.config_files["density.lbl"] = FormatLayoutFile(layout);
  context_.config_files["density.cfg"] = "drydensity=4\r\n";
  context_.config_files["density.cf2"] = "precision1=0\r\nprecision2=1\r\nprecision3=2\r\n";
  MakeDocument();
  document_->SelectKind(TestKind::kDensities, Document::Selection::kFromMenu);
  // Headings 4 and 5 give the maximum density and the optimum moisture each row is compared with.
  document_->headings().SetText(4, "2000");
  document_->headings().SetText(5, "12");
  Grid& grid = page().data().grid;
  grid.SetCell(kIdCol, 1, "1");
  // With column 7 hidden its 2205 is ignored, so the typed 1990 in the dry density role is the
  // value that is compared.
  grid.SetCell(7, 1, "2205");  // hidden: not used
  grid.SetCell(4, 1, "1990");  // the dry density column
  grid.SetCell(8, 1, "10.25");
  page().RecalculateAll();
  // Nothing derives a dry density here, so the typed text is left as typed, without a decimal
  // added.
  EXPECT_EQ(grid.Cell(4, 1), "1990");
  // Column 12 follows precision3=2, hence two decimals.
  EXPECT_EQ(grid.Cell(12, 1), "1990.00");
  // 1990 / 2000 = 99.5 %, printed with precision1=0 as "100"; the trailing space is the empty
  // mark, since the row passes.
  EXPECT_EQ(grid.Cell(kPercentCol, 1), "100 ");
  // The layout's grid title reaches the title row even though the column is hidden.
  EXPECT_EQ(grid.Cell(7, 0), "Wet");

  // A new precision is stored at once.
  ASSERT_TRUE(page().SetPrecision({1, 1, 1}).ok());
  // SetPrecision writes the new file through the context at once, and recalculates, so the same
  // 99.5 % now shows with one decimal.
  EXPECT_EQ(context_.config_files["density.cf2"],
            "precision1=1\r\nprecision2=1\r\nprecision3=1\r\n");
  EXPECT_EQ(grid.Cell(kPercentCol, 1), "99.5 ");
}

// The older ".den" file is the headings section in the kSlots14And6 layout followed by plain text
// lines for the rows and the trailing headings.
TEST_F(DensitiesPageTest, OlderFileOpensAndSavesAsFld) {
  HeadingTexts headings;
  headings.SetText(1, "24-0301");
  headings.SetText(4, "2000");
  headings.SetText(5, "12");
  headings.SetText(9, "7");
  headings.SetText(10, "15-Feb-11");
  TextFileWriter writer;
  WriteHeadings(writer, headings, HeadingsLayout::kSlots14And6);
  // One line per grid column of row 1 (sixteen in all), then "||", the company heading, the two
  // method names and two numbers.
  const std::string den =
      writer.Bytes() +
      "1\r\n15-Feb-11\r\nLot 3\r\n\r\n\r\n\r\n\r\n2205\r\n10.25\r\n2000.0\r\n\r\n\r\n\r\n\r\n\r\n"
      "100.0 \r\n||\r\nACME Paving\r\nASTMD2922\r\nASTMD698\r\n0\r\n0\r\n";
  const auto path = WriteFile("old.den", den);
  const OpenOutcome opened = document_->Open(path);
  ASSERT_EQ(opened.result, OpenOutcome::Result::kOpened) << opened.message;
  EXPECT_EQ(document_->kind(), TestKind::kDensities);
  // The opened document takes the ".fld" extension, so the next Save writes the record file beside
  // the older one instead of over it.
  EXPECT_EQ(std::filesystem::path(document_->file_name()).extension(), ".fld");
  EXPECT_EQ(page().data().grid.Cell(kLocationCol, 1), "Lot 3");
  // The stored percent text is shown as read, with its space for no mark.
  EXPECT_EQ(page().data().grid.Cell(kPercentCol, 1), "100.0 ");

  // The older file's headings section has no place for the two limits.
  document_->headings().SetText(12, "98");
  document_->headings().SetText(13, "2");
  // Save writes old.fld into the same folder, which the next check and TearDown rely on.
  ASSERT_TRUE(document_->Save().ok());
  EXPECT_TRUE(std::filesystem::exists(folder_ / "old.fld"));
  // A fresh document makes sure every value below comes from the saved file, not from memory.
  MakeDocument();
  ASSERT_EQ(document_->Open(folder_ / "old.fld").result, OpenOutcome::Result::kOpened);
  EXPECT_EQ(page().data().grid.Cell(kLocationCol, 1), "Lot 3");
  EXPECT_EQ(page().data().grid.Cell(8, 1), "10.25") << "the mask loses no typed decimal";
  EXPECT_EQ(page().data().grid.Cell(9, 1), "2000.0");
  EXPECT_EQ(page().data().grid.Cell(kPercentCol, 1), "100.0 ");
  // Heading 14, read from the older file's trailing lines, survives the round trip through ".fld".
  EXPECT_EQ(document_->headings().Text(14), "ACME Paving");
}

}  // namespace
}  // namespace qx::densities

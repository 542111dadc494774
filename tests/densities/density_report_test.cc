// The field density report body on a fake device: its columns and headings,
// the print range, wrapped rows, and a long test continued over pages
// without anything printed into the page foot.
#include "kinds/densities/density_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/base/locale.h"
#include "kinds/densities/densities_page.h"
#include "report_frame/frame_fixture.h"

namespace qx::densities {
namespace {

using testing::DrawnText;

// Every test starts on the Densities page with maximum 2000 and optimum 12 in headings 4 and 5.
class DensityReportTest : public testing::FrameTest {
 protected:
  DensityReportTest() {
    Select(TestKind::kDensities);
    SetHeading(4, "2000");
    SetHeading(5, "12");
  }
  DensitiesPage& page() {
    return dynamic_cast<DensitiesPage&>(document.page(TestKind::kDensities));
  }
  // Each row gets its number, "Lot n" and 2205 at 10.25 % moisture, which gives 100.0 %, so a row
  // can be found on the device by its location text.
  void Rows(int count) {
    Grid& grid = page().data().grid;
    grid.SetRowCount(count + 1);
    for (int row = 1; row <= count; ++row) {
      grid.SetCell(kIdCol, row, std::to_string(row));
      grid.SetCell(kLocationCol, row, "Lot " + std::to_string(row));
      grid.SetCell(7, row, "2205");
      grid.SetCell(8, row, "10.25");
    }
  }
  // Collects every drawn text equal to text, across all pages.
  std::vector<DrawnText> TextsOf(std::string_view text) const {
    std::vector<DrawnText> found;
    for (const DrawnText& drawn : device.texts) {
      if (drawn.text == text) found.push_back(drawn);
    }
    return found;
  }
  // The device counts page breaks, so the first page is added to them.
  int Pages() const { return device.new_pages + 1; }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

TEST_F(DensityReportTest, BuiltInLayoutPrintsSixColumnsWithUnits) {
  Rows(1);
  Run();
  EXPECT_TRUE(Drawn("ID No."));
  EXPECT_TRUE(Drawn("Sample Location"));
  // The test reads only the last wrapped line of the wet density title.
  EXPECT_TRUE(Drawn("(kg/m³)"));  // "Wet Density (kg/m³)" wraps in its 15 %
  EXPECT_FALSE(Drawn("Test Date")) << "a zero fraction leaves the column off";
  EXPECT_TRUE(Drawn("100.0")) << "the percent cell prints as the grid shows it";
  // A one-line title sits on the third heading line, level with the last
  // line of the others.
  EXPECT_EQ(Text("ID No.").y, Text("(kg/m³)").y);
  EXPECT_LT(Text("ID No.").x, Text("Sample Location").x);
}

TEST_F(DensityReportTest, ImperialUnitsInTheHeadings) {
  Rows(1);
  auto in = Inputs();
  in.imperial = true;
  Run(in);
  EXPECT_TRUE(Drawn("(lb./ft.³)"));
}

// A last row before the first is raised to the first, so only Lot 3 prints.
TEST_F(DensityReportTest, PrintRangeIsClampedAtBothEnds) {
  Rows(10);
  page().data().first_row = "3";
  page().data().last_row = "2";
  Run();
  EXPECT_TRUE(Drawn("Lot 3"));
  EXPECT_FALSE(Drawn("Lot 2"));
  EXPECT_FALSE(Drawn("Lot 4"));

  // The first run's texts are cleared so the checks see only the second run.
  device.texts.clear();
  page().data().first_row = "50";
  page().data().last_row = "";
  Run();
  // A first row past the grid is lowered to the last row, 10, and the empty last row then leaves
  // it there.
  EXPECT_TRUE(Drawn("Lot 10")) << "a first row past the grid prints the last row";
  EXPECT_FALSE(Drawn("Lot 9"));
}

TEST_F(DensityReportTest, WrappedLocationMakesItsRowTaller) {
  Rows(2);
  page().data().grid.SetCell(kLocationCol, 1,
                             "Road A, station 0+020, centre line, second lift of base course");
  // Single spacing with row numbers, so the gap between rows comes only from the wrapping.
  page().data().double_space = false;
  page().data().row_numbers = true;
  Run();
  const DrawnText first = Text("1");
  const DrawnText next = Text("Lot 2");
  // The location took several lines; the next row starts under its last.
  double lowest = first.y;
  // Texts on the first page with x between 1 and 3 and above Lot 2 are taken as the wrapped
  // location lines of row 1.
  for (const DrawnText& drawn : device.texts) {
    if (drawn.page == 0 && drawn.x > 1.0 && drawn.x < 3.0 && drawn.y < next.y)
      lowest = std::max(lowest, drawn.y);
  }
  // More than one and a half lines below the row number means the location wrapped to at least one
  // more line.
  EXPECT_GT(lowest, first.y + 1.5 * testing::kSystemLine);
  // The next row starts exactly one line under the last wrapped line.
  EXPECT_NEAR(next.y, lowest + testing::kSystemLine, 1e-9);
  const auto twos = TextsOf("2");
  EXPECT_TRUE(std::any_of(twos.begin(), twos.end(), [](const DrawnText& d) { return d.x < 0.5; }))
      << "row numbers in the left margin";
}

// Sixty rows don't fit one page, so the table continues with the continued text and repeated
// headings, and the remarks print on the last page.
TEST_F(DensityReportTest, SixtyRowsContinueOverPagesAboveTheFoot) {
  Rows(60);
  SetHeading(kRemarksSlot, "Remark one.\r\nRemark two.");
  Run();
  ASSERT_GE(Pages(), 3);
  const auto continued = TextsOf(kContinuedText);
  // The continued text appears once on every page but the last.
  EXPECT_EQ(static_cast<int>(continued.size()), Pages() - 1);
  EXPECT_EQ(static_cast<int>(TextsOf("ID No.").size()), Pages()) << "headings on every page";
  std::set<int> pages_with_rows;
  // 11.0 - 0.5 gives page_bottom as 10.5 in the device's units.
  const double page_bottom = 11.0 - 0.5;
  const DrawnText remark = Text("Remark one.");
  EXPECT_EQ(remark.page, Pages() - 1);
  for (int row = 1; row <= 60; ++row) {
    const auto drawn = TextsOf("Lot " + std::to_string(row));
    // Each row prints once, none lost or repeated at a page break.
    ASSERT_EQ(drawn.size(), 1u) << "row " << row;
    pages_with_rows.insert(drawn[0].page);
    // Rows keep clear of the signature line and disclaimer at the bottom.
    EXPECT_LT(drawn[0].y, page_bottom - 4 * testing::kSystemLine) << "row " << row;
    if (drawn[0].page == remark.page) {
      EXPECT_LT(drawn[0].y, remark.y) << "the remarks print under the table";
    }
  }
  // Every page holds at least one row, so no page carries only headings or remarks.
  EXPECT_EQ(static_cast<int>(pages_with_rows.size()), Pages());
}

}  // namespace
}  // namespace qx::densities

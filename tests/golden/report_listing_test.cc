// The listing and the difference the golden tests show: a move of 0.02 inch
// must change the listing, and the failure message must point at the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "golden/line_diff.h"
#include "golden/report_listing.h"

namespace qx::testing {
namespace {

// Wraps the operations in a report with a single page; tests that need more pages push further
// RecordedPage values onto report.pages.
RecordedReport OnePage(std::vector<DrawOperation> operations) {
  RecordedReport report;
  report.pages.push_back(RecordedPage{std::move(operations)});
  return report;
}

TEST(ReportListing, OneLinePerOperationInInchesToTheHundredth) {
  ReportFonts fonts;
  ReportFont rotated = fonts.SystemTextFont();
  rotated.rotation = 90;
  rotated.color = kRed;
  ReportFont caption = fonts.DisclaimerFont();
  caption.size = 6;
  RecordedReport report = OnePage({
      TextOperation{{0.5, 0.5}, "Sieve \"A\"\t\xC2\xB5m", fonts.TitleFont()},
      TextOperation{{1.004999, -0.001}, "up", rotated},
      TextOperation{{4.0, 1.0}, "Page 1 of 2", caption},
      LineOperation{{0.5, 8.25}, {8.0, 8.25}, ReportPen{kBlack, 0.72, PenStyle::kDash}},
      RectangleOperation{{1, 2}, {3, 4}, ReportPen{}, ReportBrush{0xC0C0C0, BrushStyle::kSolid}},
      EllipseOperation{{1, 2}, {1.04, 2.04}, ReportPen{}, ReportBrush{}},
      PolygonOperation{{{0, 0}, {1, 0}, {1, 1}}, ReportPen{}, ReportBrush{}},
      PictureOperation{{0.5, 0.25}, {3.5, 1.375}, QImage(), "/some/folder/images/logo.bmp"},
  });
  // An empty second page still gets its own "page 2" line, and the messages passed to ListReport
  // come after every page.
  report.pages.push_back(RecordedPage{});
  EXPECT_EQ(ListReport(report, fonts, {"Data Error on row 3"}),
            "paper letter portrait 8.50 x 11.00\n"
            "page 1\n"
            "  text 0.50 0.50 [Name|Title: Arial 18.0 bold] \"Sieve \\\"A\\\"\\x09\\xC2\\xB5m\"\n"
            "  text 1.00 0.00 [System Text: Arial 10.0 bold #FF0000 rotated 90] \"up\"\n"
            "  text 4.00 1.00 [-: Arial 6.0] \"Page 1 of 2\"\n"
            "  line 0.50 8.25 8.00 8.25 pen #000000 0.72pt dash\n"
            "  rectangle 1.00 2.00 3.00 4.00 pen #000000 0.00pt solid brush #C0C0C0\n"
            "  ellipse 1.00 2.00 1.04 2.04 pen #000000 0.00pt solid brush clear\n"
            "  polygon pen #000000 0.00pt solid brush clear: 0.00 0.00 1.00 0.00 1.00 1.00\n"
            "  picture 0.50 0.25 3.50 1.38 \"logo.bmp\"\n"
            "page 2\n"
            "message \"Data Error on row 3\"\n");
}

// The macros are filled for each page, so the same text reads "1 of 2" on the first page and "2 of
// 2" on the second, the total taken from the report's page count.
TEST(ReportListing, FillsThePageMacros) {
  const std::string text =
      "Page: " + std::string(kCurrentPageMacro) + " of " + std::string(kTotalPagesMacro);
  RecordedReport report = OnePage({TextOperation{{1, 1}, text, ReportFont{}}});
  report.pages.push_back(RecordedPage{{TextOperation{{1, 1}, text, ReportFont{}}}});
  const std::string listing = ListReport(report, ReportFonts());
  EXPECT_NE(listing.find("\"Page: 1 of 2\""), std::string::npos) << listing;
  EXPECT_NE(listing.find("\"Page: 2 of 2\""), std::string::npos) << listing;
}

// Whatever the position's rounding, a move by 0.02 inch shows.
TEST(ReportListing, AMoveOfTwoHundredthsShowsAsOneChangedLine) {
  // Some x values sit near a half-hundredth, where rounding x and x + 0.02 could fall differently.
  // The shift is larger than the 0.01 step of the listing, so the two printed positions always
  // differ and the text line is the only change.
  for (const double x : {1.0, 1.004, 1.005, 1.006, 1.0149, 2.3333333}) {
    const auto listing = [](double at) {
      return ListReport(OnePage({LineOperation{{0.5, 1}, {0.5, 2}, ReportPen{}},
                                 TextOperation{{at, 3.0}, "FM = 5.62", ReportFont{}},
                                 LineOperation{{0.5, 4}, {0.5, 5}, ReportPen{}}}),
                        ReportFonts());
    };
    const std::string diff = UnifiedDiff(listing(x), listing(x + 0.02), "expected", "drawn", 1);
    EXPECT_EQ(diff,
              "--- expected\n+++ drawn\n@@ -3,3 +3,3 @@\n"
              "   line 0.50 1.00 0.50 2.00 pen #000000 0.00pt solid\n"
              "-  text " +
                  Inches(x) +
                  " 3.00 [User Text: Arial 10.0] \"FM = 5.62\"\n"
                  "+  text " +
                  Inches(x + 0.02) +
                  " 3.00 [User Text: Arial 10.0] \"FM = 5.62\"\n"
                  "   line 0.50 4.00 0.50 5.00 pen #000000 0.00pt solid\n")
        << x;
  }
}

// Identical inputs, the empty pair included, give an empty string, without even the file headers.
TEST(UnifiedDiff, SameLinesGiveNothing) {
  EXPECT_EQ(UnifiedDiff("a\nb\n", "a\nb\n", "x", "y"), "");
  EXPECT_EQ(UnifiedDiff("", "", "x", "y"), "");
}

TEST(UnifiedDiff, ShowsInsertionsAndRemovalsWithContext) {
  const std::string expected = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n";
  const std::string actual = "1\n2\n3\n4\n5\n6\nnew\n7\n8\n9\n10\n11\n12\n13\n15\n";
  EXPECT_EQ(UnifiedDiff(expected, actual, "a", "b", 2),
            "--- a\n+++ b\n"
            "@@ -5,4 +5,5 @@\n 5\n 6\n+new\n 7\n 8\n"
            "@@ -12,4 +13,3 @@\n 12\n 13\n-14\n 15\n");
}

// Every one of the 100 lines differs, which makes 100 removed and 100 added lines. With a limit of
// 10 the diff shows 10 of them and reports the other 190, staying under 20 lines in all.
TEST(UnifiedDiff, StopsAfterTheFirstChanges) {
  std::string expected;
  std::string actual;
  for (int i = 0; i < 100; ++i) {
    expected += "line " + std::to_string(i) + "\n";
    actual += "line " + std::to_string(i) + " moved\n";
  }
  const std::string diff = UnifiedDiff(expected, actual, "a", "b", 3, 10);
  EXPECT_NE(diff.find("... and 190 more changed lines\n"), std::string::npos) << diff;
  EXPECT_LT(std::count(diff.begin(), diff.end(), '\n'), 20);
}

}  // namespace
}  // namespace qx::testing

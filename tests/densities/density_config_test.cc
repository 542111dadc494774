// density.lbl, density.cfg and density.cf2.
#include "kinds/densities/density_config.h"

#include <gtest/gtest.h>

namespace qx::densities {
namespace {

// Each column is one line: width, grid title, report fraction with a dot, report title, ending in
// CRLF; the first 43 bytes are exactly the first two columns.
TEST(DensityLayoutFileTest, WritesSixteenLinesWithADotAndReadsThemBack) {
  LayoutTable layout = DefaultLayout();
  layout[4].report_title = "Soil, type";  // a comma inside the title
  const std::string bytes = FormatLayoutFile(layout);
  EXPECT_EQ(bytes.substr(0, 43), "48,ID,0.10,ID No.\r\n-1,Date,0.00,Test Date\r\n");
  // The report title is last on its line, so a comma inside it is written as is and read back
  // whole.
  EXPECT_NE(bytes.find("-1,Soil,0.00,Soil, type\r\n"), std::string::npos);
  EXPECT_EQ(ParseLayoutFile(bytes), layout);
}

// The layout file is positional: line n sets column n, and a line that fails to read leaves that
// column at its default.
TEST(DensityLayoutFileTest, ReadsAnOlderDecimalCommaAndKeepsBadLines) {
  const std::string bytes =
      "60,Test,0,25,Test No.\r\n"  // written where the decimal sign is a comma
      "oops\r\n"                   // not a width: the column stays
      "90,Place,0.40,Where, exactly\r\n";
  const LayoutTable layout = ParseLayoutFile(bytes);
  EXPECT_EQ(layout[0].grid_width, 60);
  // "0,25" in the third field reads as the fraction 0.25, and only "Test No." is kept as the
  // title.
  EXPECT_DOUBLE_EQ(layout[0].report_fraction, 0.25);
  EXPECT_EQ(layout[0].report_title, "Test No.");
  EXPECT_EQ(layout[1], DefaultLayout()[1]);
  // Here the fraction has a dot, so the comma after "Where" stays inside the title.
  EXPECT_EQ(layout[2].report_title, "Where, exactly");
  EXPECT_EQ(layout[15], DefaultLayout()[15]) << "missing lines keep their column";
}

// Only drydensity is named, so every other role keeps the value a default ColumnRoles has, and no
// problem is reported.
TEST(DensityRolesFileTest, SetsOnlyTheRolesItNames) {
  const ParsedRoles parsed = ParseRolesFile("drydensity=4\r\n");
  ColumnRoles expected;
  expected.drydensity = 4;
  EXPECT_EQ(parsed.roles, expected);
  EXPECT_TRUE(parsed.problems.empty());
}

// Every case reports a problem; an out-of-range value drops only that role, keeping moisture=3,
// while a role on the percent column, on the ID column or on the wet column returns all roles to
// their defaults.
TEST(DensityRolesFileTest, UnusableRolesFallBackWithAMessage) {
  struct Case {
    const char* text;
    ColumnRoles expected;
  };
  ColumnRoles moved;
  moved.moisture = 3;
  const Case cases[] = {
      {"drydensity=40\r\nmoisture=3\r\n", moved},         // out of range: default 9
      {"drydensity=15\r\n", ColumnRoles()},               // the percent column
      {"drydensity=0\r\n", ColumnRoles()},                // the ID
      {"drydensity=7\r\nmoisture=3\r\n", ColumnRoles()},  // shares the wet column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedRoles parsed = ParseRolesFile(c.text);
    EXPECT_EQ(parsed.roles, c.expected);
    EXPECT_FALSE(parsed.problems.empty());
  }
  // Lines starting with "#" and keys the reader does not know raise no problem.
  EXPECT_TRUE(ParseRolesFile("# comment\r\nwetdensity=7\r\nother=3\r\n").problems.empty());
}

// A precision2 of 9 reads as 5, and the two keys the text leaves out read as 0.
TEST(DensityPrecisionFileTest, RoundTripAndMissingKeys) {
  const DensityPrecision precision{2, 3, 0};
  EXPECT_EQ(FormatPrecisionFile(precision), "precision1=2\r\nprecision2=3\r\nprecision3=0\r\n");
  EXPECT_EQ(ParsePrecisionFile(FormatPrecisionFile(precision)), precision);
  EXPECT_EQ(ParsePrecisionFile("precision2=9\r\n"), (DensityPrecision{0, 5, 0}));
}

}  // namespace
}  // namespace qx::densities

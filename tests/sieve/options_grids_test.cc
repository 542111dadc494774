// The options window's grids as plain grids: the FM list's row editing and
// the ranges mirror.
#include "kinds/sieve/options_grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx::sieve {
namespace {

using Sizes = std::vector<std::string>;

// Skips row 0 and reads column 0 of every later row, so it yields one name per data row, in grid
// order.
std::vector<std::string> Names(const Grid& fm) {
  std::vector<std::string> names;
  for (int row = 1; row < fm.RowCount(); ++row)
    names.push_back(fm.Cell(0, row));
  return names;
}

TEST(FmListTest, InsertAndDeleteRows) {
  struct Case {
    const char* name;
    bool insert;
    int row;
    Sizes expected;
  };
  // Every case starts from these three sizes, on a fresh grid, so no case sees another case's
  // edits.
  const Sizes start = {"10.0", "5.0", "2.5"};
  // An insert puts an empty size before the given row: row 1 gives {"", "10.0", "5.0", "2.5"}. Row
  // 0, meaning no current row, appends at the end. Deleting row 4, past the last of three rows,
  // leaves the list as it was.
  const Case cases[] = {
      {"insert at the first row", true, 1, {"", "10.0", "5.0", "2.5"}},
      {"insert at the last row", true, 3, {"10.0", "5.0", "", "2.5"}},
      {"insert without a current row", true, 0, {"10.0", "5.0", "2.5", ""}},
      {"delete the first row", false, 1, {"5.0", "2.5"}},
      {"delete the last row", false, 3, {"10.0", "5.0"}},
      {"delete outside the list", false, 4, {"10.0", "5.0", "2.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid fm = MakeFmGrid(start);
    if (c.insert) {
      EXPECT_TRUE(InsertFmRow(fm, c.row));
    } else {
      DeleteFmRow(fm, c.row);
    }
    EXPECT_EQ(FmSizes(fm), c.expected);
    // The names always run FM1 ... FMn.
    std::vector<std::string> names;
    // The expected names come from the expected row count, so after a delete of one row the list
    // must be renumbered to FM1 and FM2 with no gap.
    for (std::size_t k = 1; k <= c.expected.size(); ++k)
      names.push_back("FM" + std::to_string(k));
    EXPECT_EQ(Names(fm), names);
  }
}

// Twenty-five sizes are given, yet only 20 are kept. An insert into the full list reports false
// and adds nothing. A list emptied by deleting its only row still accepts an insert at row 0,
// which gives the single row FM1.
TEST(FmListTest, HoldsAtMostTwentyRowsAndMayBecomeEmpty) {
  Grid fm = MakeFmGrid(Sizes(25, "1"));
  EXPECT_EQ(FmSizes(fm).size(), 20u);
  EXPECT_FALSE(InsertFmRow(fm, 1));
  EXPECT_EQ(FmSizes(fm).size(), 20u);

  Grid one = MakeFmGrid({"10.0"});
  DeleteFmRow(one, 1);
  EXPECT_TRUE(FmSizes(one).empty());
  EXPECT_TRUE(InsertFmRow(one, 0));
  EXPECT_EQ(Names(one), (std::vector<std::string>{"FM1"}));
}

// Row 0 holds the titles. Each row's maximum is the minimum of the row above it, so Gravel has no
// maximum and Clay, having no minimum, shows Silt's 0.005 as its maximum.
TEST(RangesGridTest, BoundariesAreMirroredIntoTheNextRowsMaximum) {
  Grid ranges = MakeRangesGrid({"5.0", "0.074", "0.005"});
  EXPECT_EQ(ranges.Row(0), (std::vector<std::string>{"", "Minimum", "Maximum"}));
  EXPECT_EQ(ranges.Row(1), (std::vector<std::string>{"Gravel", "5.0", ""}));
  EXPECT_EQ(ranges.Row(2), (std::vector<std::string>{"Sand", "0.074", "5.0"}));
  EXPECT_EQ(ranges.Row(3), (std::vector<std::string>{"Silt", "0.005", "0.074"}));
  EXPECT_EQ(ranges.Row(4), (std::vector<std::string>{"Clay", "", "0.005"}));
  // Only the cell is changed here; the test then calls MirrorRanges before it expects Clay's
  // maximum to follow Silt's new minimum.
  ranges.SetCell(kRangeMinCol, 3, "0.002");
  MirrorRanges(ranges);
  EXPECT_EQ(ranges.Cell(kRangeMaxCol, 4), "0.002");
}

}  // namespace
}  // namespace qx::sieve

/*
 * Checks the log sheet's column layout of kLayoutRows rows, each with a title, an on flag, an
 * order text and a width text. Ticking appends a column and unticking closes the gap it leaves.
 * Orders read back from lines are sorted and renumbered, and the layout also round-trips through
 * file bytes.
 */
#include "kinds/log/log_layout.h"

#include <gtest/gtest.h>

namespace qx::borehole {
namespace {

// Each row's order text, for rows 1 through kLayoutRows; rows not placed give "".
std::vector<std::string> Orders(const LogLayout& layout) {
  std::vector<std::string> orders;
  for (int r = 1; r <= kLayoutRows; ++r)
    orders.push_back(layout.row(r).order);
  return orders;
}

TEST(LogLayoutTest, DefaultsPlaceEightColumns) {
  const LogLayout layout;
  // Eight rows are placed by default, and row 2 is ordered last.
  EXPECT_EQ(layout.ColumnsInOrder(), (std::vector<int>{1, 3, 4, 5, 7, 9, 12, 2}));
  EXPECT_EQ(layout.row(kMoistures).title, "% Moisture/Atterberg Limits");
}

TEST(LogLayoutTest, UntickingMoisturesClosesTheGap) {
  LogLayout layout;
  layout.Untick(kMoistures);
  // The moistures row held order 2, so orders 3 to 8 each drop by one and rows not placed stay "".
  EXPECT_EQ(Orders(layout),
            (std::vector<std::string>{"1", "7", "", "2", "3", "", "4", "", "5", "", "", "6"}));
  EXPECT_FALSE(layout.row(kMoistures).on);
}

TEST(LogLayoutTest, TickingVaporsMakesItTheLastColumnAndKeepsItsWidth) {
  LogLayout layout;
  layout.Tick(kVapors);
  // A ticked row goes after the eight placed columns, and its stored width stays.
  EXPECT_EQ(layout.row(kVapors).order, "9");
  EXPECT_EQ(layout.row(kVapors).width, "2");
  layout.row(kSampleIds).width.clear();
  layout.Tick(kSampleIds);
  // An empty width is filled with "1.0" when the row is ticked.
  EXPECT_EQ(layout.row(kSampleIds).width, "1.0");
  EXPECT_EQ(layout.row(kSampleIds).order, "10");
}

TEST(LogLayoutTest, BrokenOrdersAreSortedByOrderThenRowAndRenumbered) {
  struct Case {
    std::vector<std::string> orders;  // rows 1..12
    std::vector<int> columns;
  } cases[] = {
      // duplicates: the lower row first
      {{"1", "1", "", "", "", "", "", "", "", "", "", ""}, {1, 2}},
      // gaps and an order out of range
      {{"5", "", "99", "", "", "", "", "", "", "", "", "2"}, {12, 1, 3}},
      // text goes after the numbers
      {{"x", "2", "1", "", "", "", "", "", "", "", "", ""}, {3, 2, 1}},
      {{"", "", "", "", "", "", "", "", "", "", "", "-4"}, {12}},
  };
  for (const Case& c : cases) {
    LogLayout layout;
    std::vector<std::string> lines = layout.Lines();
    for (int r = 0; r < kLayoutRows; ++r)
      lines[static_cast<std::size_t>(3 * r + 1)] = c.orders[r];
    layout.ReadLines(lines);
    EXPECT_EQ(layout.ColumnsInOrder(), c.columns);
    for (std::size_t i = 0; i < c.columns.size(); ++i)
      EXPECT_EQ(layout.row(c.columns[i]).order, std::to_string(i + 1));
  }
}

TEST(LogLayoutTest, FileBytesRoundTripAndShortFileReadsEmpty) {
  LogLayout layout;
  layout.Tick(kWellConstruction);
  const std::string bytes = LayoutFileBytes(layout);
  // The bytes start with row 1's three lines, its order 1 in the middle.
  EXPECT_EQ(bytes.substr(0, 16), "0.2\r\n1\r\nMeters\r\n");
  EXPECT_EQ(LayoutFromFile(bytes), layout);
  const LogLayout cut = LayoutFromFile("1\r\n2\r\nA\r\n");
  // A file holding only one row's lines still places that row by its order, even though the row is
  // not on.
  EXPECT_EQ(cut.ColumnsInOrder(), (std::vector<int>{1}));
  EXPECT_FALSE(cut.row(1).on);
}

}  // namespace
}  // namespace qx::borehole

// The "<" and ">" font steps of the search list.
#include "search/list_font_steps.h"

#include <gtest/gtest.h>

namespace qx::search {
namespace {

TEST(ListFontStepsTest, LargerGrowsEverythingAndKeepsHiddenColumnsHidden) {
  // Fields in order: font size, row height, the eight column widths (-1 marks a hidden column) and
  // the kinds list height.
  ListMetrics metrics{8, 18, {100, 100, 125, 135, 100, 100, -1, 100}, 100};
  const ListMetrics larger = LargerListFont(metrics);
  EXPECT_EQ(larger.font_size, 9);
  EXPECT_EQ(larger.row_height, 19);
  // 125 x 1.1 = 137.5 and 135 x 1.1 = 148.5: halves go to the even neighbour.
  EXPECT_EQ(larger.column_widths,
            (std::array<int, kColumnCount>{110, 110, 138, 148, 110, 110, -1, 110}));
  // Columns grow by 1.1 (100 to 110), but the kinds list is expected at 108, so it does not follow
  // the column factor.
  EXPECT_EQ(larger.kinds_list_height, 108);
  // Stepping back must undo the rounding of the step up: 138 returns to 125 and 148 to 135.
  const ListMetrics back = SmallerListFont(larger);
  EXPECT_EQ(back.font_size, 8);
  EXPECT_EQ(back.column_widths[0], 100);
  EXPECT_EQ(back.column_widths[2], 125);
  EXPECT_EQ(back.column_widths[3], 135);
  EXPECT_EQ(back.column_widths[6], -1);
  EXPECT_EQ(back.kinds_list_height, 100);
}

TEST(ListFontStepsTest, StopsAtTwelveAndAtSevenPoints) {
  ListMetrics top{12, 22, {100, 100, 100, 100, 100, 100, 100, 100}, 100};
  // At either limit the step returns the whole metrics unchanged, not just the font size.
  EXPECT_EQ(LargerListFont(top), top);
  ListMetrics bottom{7, 17, {100, 100, 100, 100, 100, 100, 100, 100}, 100};
  EXPECT_EQ(SmallerListFont(bottom), bottom);
}

}  // namespace
}  // namespace qx::search

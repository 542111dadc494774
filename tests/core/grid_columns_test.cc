// Which cells of a data grid's numeric columns are not numbers.
#include "core/base/grid_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace qx {
namespace {

TEST(GridColumnsTest, OnlyTextOfANumericColumnThatIsNotANumberIsMarked) {
  const GridColumns columns({true, false, true});
  struct Case {
    int col;
    std::string text;
    bool marked;
  };
  const Case cases[] = {
      {0, "4o2.1", true},                      // a letter o for a zero
      {0, "#4", true},                         // a sieve name, not a size
      {0, "12,5", true},                       // the wrong decimal separator
      {0, "402.1", false},                     //
      {0, " -1.5e2 ", false}, {0, "", false},  // empty is empty, not wrong
      {0, "   ", false},                       // blanks only
      {1, "#4", false},                        // a text column takes anything
      {2, "inf", true},                        //
      {3, "#4", false},                        // past the described columns
      {-1, "#4", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(columns.NotANumber(c.col, c.text, Locale::EnglishUnitedStates()), c.marked)
        << c.col << " '" << c.text << "'";
  }
}

TEST(GridColumnsTest, TheDecimalSeparatorIsTheLocales) {
  Locale comma = Locale::EnglishUnitedKingdom();
  comma.decimal_separator = ',';
  const GridColumns columns = GridColumns::AllNumeric(2);
  EXPECT_FALSE(columns.NotANumber(1, "12,5", comma));
  EXPECT_TRUE(columns.NotANumber(1, "12.5", comma));
  EXPECT_FALSE(GridColumns().IsNumeric(0));
}

TEST(GridColumnsTest, ATransposedGridHasNumbersByRow) {
  // A tare identifier in row 0 above weighings: every column holds both.
  const GridColumns rows = GridColumns::NumericRows({false, true, true});
  struct Case {
    int col;
    int row;
    const char* text;
    bool marked;
  };
  const Case cases[] = {
      {1, 0, "T-4", false},  // the identifier row takes anything
      {1, 1, "T-4", true},   {4, 2, "12,5", true},
      {3, 2, "12.5", false}, {2, 1, " ", false},  // blanks count as empty
      {2, 3, "x", false},                         // past the described rows
      {1, -1, "x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rows.NotANumberAt(c.col, c.row, c.text, Locale::EnglishUnitedStates()), c.marked)
        << c.col << "," << c.row << " '" << c.text << "'";
  }
  // No column as a whole holds numbers, and a column-wise grid ignores rows.
  EXPECT_FALSE(rows.IsNumeric(1));
  EXPECT_TRUE(GridColumns::AllNumeric(2).NotANumberAt(1, 0, "x", Locale::EnglishUnitedStates()));
  EXPECT_FALSE(GridColumns({true, false}).IsNumericCell(1, 5));
}

}  // namespace
}  // namespace qx

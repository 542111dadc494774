// Sorting the list: the title clicks, numbers and dates before texts, and a
// stable order.
#include "search/search_sort.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"

namespace qx::search {
namespace {

// Gives the rows file names "f0", "f1" and so on, so rows with equal keys can be traced to their
// starting position.
std::vector<SearchRow> RowsWith(int column, const std::vector<std::string>& cells) {
  std::vector<SearchRow> rows;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SearchRow row;
    row.cells[kFileNameColumn] = "f" + std::to_string(i);
    row.cells[column] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> Column(const std::vector<SearchRow>& rows, int column) {
  std::vector<std::string> cells;
  for (const SearchRow& row : rows)
    cells.push_back(row.cells[column]);
  return cells;
}

// Each click on the same column flips the order; a click on another column starts ascending,
// whatever the previous order was.
TEST(SearchSortTest, TitleClicksTurnTheOrderRoundOnTheSameColumnOnly) {
  SortState state;
  state = NextSortState(state, kReportColumn);
  EXPECT_EQ(state.order, SortOrder::kAscending);
  state = NextSortState(state, kReportColumn);
  EXPECT_EQ(state.order, SortOrder::kDescending);
  state = NextSortState(state, kReportColumn);
  EXPECT_EQ(state.order, SortOrder::kAscending);
  state = NextSortState(NextSortState(state, kReportColumn), kClientColumn);
  EXPECT_EQ(state.column, kClientColumn);
  EXPECT_EQ(state.order, SortOrder::kAscending);
}

TEST(SearchSortTest, ReportSortsNumericallyBothWaysWithTextsAfterNumbers) {
  // Ascending puts the numbers first by value (-1, 9, 10, 100), then the texts "" and "12A" by
  // character code; "12A" is not read as 12.
  std::vector<SearchRow> rows = RowsWith(kReportColumn, {"10", "9", "12A", "", "100", "-1", "9"});
  SortRows(rows, {kReportColumn, SortOrder::kAscending});
  EXPECT_EQ(Column(rows, kReportColumn),
            (std::vector<std::string>{"-1", "9", "9", "10", "100", "", "12A"}));
  // Equal keys keep their listing order.
  EXPECT_EQ(rows[1].FileName(), "f1");
  // f1 and f6 both hold "9" and keep their listing order.
  EXPECT_EQ(rows[2].FileName(), "f6");
  // Descending reverses the key order and puts the texts first, yet equal keys still keep f1
  // before f6: rows[4] is f1.
  SortRows(rows, {kReportColumn, SortOrder::kDescending});
  EXPECT_EQ(Column(rows, kReportColumn),
            (std::vector<std::string>{"12A", "", "100", "10", "9", "9", "-1"}));
  EXPECT_EQ(rows[4].FileName(), "f1");
}

TEST(SearchSortTest, DatesSortAsDatesReadByTheProgramsDateReader) {
  ScopedLocale locale{Locale::EnglishUnitedStates()};
  std::vector<SearchRow> rows =
      RowsWith(kReportDateColumn, {"01-Mar-11", "N/A", "15-Feb-11", "", "2/20/11", "31-Dec-10"});
  // "2/20/11" is read as a date and falls between 15 February and 1 March; "" and "N/A" are not
  // dates and follow in character-code order.
  SortRows(rows, {kReportDateColumn, SortOrder::kAscending});
  EXPECT_EQ(
      Column(rows, kReportDateColumn),
      (std::vector<std::string>{"31-Dec-10", "15-Feb-11", "2/20/11", "01-Mar-11", "", "N/A"}));
}

TEST(SearchSortTest, TextSortsByCharacterCodeAndTheResultDoesNotDependOnTheStartingOrder) {
  const std::vector<std::string> cells = {"beta", "Alpha", "alpha", "Beta", "alpha"};
  std::vector<SearchRow> rows = RowsWith(kClientColumn, cells);
  // Upper-case letters sort before lower-case, so "Beta" comes before "alpha".
  SortRows(rows, {kClientColumn, SortOrder::kAscending});
  EXPECT_EQ(Column(rows, kClientColumn),
            (std::vector<std::string>{"Alpha", "Beta", "alpha", "alpha", "beta"}));
  // Only the cell texts are compared, since the reversed rows carry the two "alpha" rows in
  // swapped order.
  std::vector<SearchRow> reversed(rows.rbegin(), rows.rend());
  SortRows(reversed, {kClientColumn, SortOrder::kAscending});
  EXPECT_EQ(Column(reversed, kClientColumn), Column(rows, kClientColumn));
}

TEST(SearchSortTest, NoSortColumnKeepsTheListingOrder) {
  std::vector<SearchRow> rows = RowsWith(kClientColumn, {"b", "a"});
  // A default SortState names no column, and the rows are expected to stay as they are.
  SortRows(rows, SortState{});
  EXPECT_EQ(Column(rows, kClientColumn), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
}  // namespace qx::search

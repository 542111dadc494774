// Listing a folder: the job prefix, the Min. File Date day boundary, the
// ticked kinds, unticking, cancelling and collected errors.
#include "search/search_index.h"

#include <gtest/gtest.h>

#include <atomic>

#include "core/base/locale.h"
#include "search/search_fixture.h"

namespace qx::search {
namespace {

using testing::ConcreteFile;
using testing::RecordFile;
using testing::TempFolder;
using testing::TextFile;

// Collects each row's file name in list order, for comparing with the expected listings.
std::vector<std::string> Names(const std::vector<SearchRow>& rows) {
  std::vector<std::string> names;
  for (const SearchRow& row : rows)
    names.push_back(row.FileName());
  return names;
}

class SearchIndexTest : public ::testing::Test {
 protected:
  // Four data files stamped 9, 10, 11 and 10 May, plus a text file and a directory named like a
  // Sieve file, so prefix, date, kind and non-file filtering can each be told apart.
  SearchIndexTest() {
    folder_.Write("12-001.siv", RecordFile("12-001", 1, "", 0, "C", "D"), {2024, 5, 9});
    folder_.Write("12-002.ATB", TextFile("12-002", "2", "", "C", "D"), {2024, 5, 10});
    folder_.Write("120-3.cnc", ConcreteFile("120-3", "3", "", "C", "D"), {2024, 5, 11});
    folder_.Write("13-001.siv", RecordFile("13-001", 4, "", 0, "C", "D"), {2024, 5, 10});
    folder_.Write("notes.txt", "not a data file");
    std::filesystem::create_directory(folder_.path() / "12-dir.siv");
    criteria_.folder = folder_.folder();
    // Every kind starts ticked; each test narrows from here.
    criteria_.kinds.fill(true);
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  TempFolder folder_;
  SearchCriteria criteria_;
};

TEST_F(SearchIndexTest, ListsTheTickedKindsInCheckListOrderWithTheirColumns) {
  const RebuildResult result = Rebuild(criteria_);
  EXPECT_TRUE(result.errors.empty());
  // Atterberg, Concrete, Sieve; the folder named like a data file is no file.
  EXPECT_EQ(Names(result.rows),
            (std::vector<std::string>{"12-002.ATB", "120-3.cnc", "12-001.siv", "13-001.siv"}));
  // Index 2 is 12-001.siv: the Atterberg and Concrete rows come first; the upper-case ".ATB"
  // extension is still listed.
  const SearchRow& sieve = result.rows[2];
  // The file date is the modification day the fixture wrote, 9 May 2024, formatted under the
  // pinned locale.
  EXPECT_EQ(sieve.cells[kFileDateColumn], "09-May-24");
  EXPECT_EQ(sieve.cells[kFileTypeColumn], "Sieve");
  EXPECT_EQ(sieve.cells[kJobNumberColumn], "12-001");
}

TEST_F(SearchIndexTest, AJobPrefixListsOnlyNamesThatBeginWithIt) {
  // "12" also matches "120-3.cnc", so the prefix is a plain match on the start of the name; "12-"
  // excludes it, and 13-001.siv is out either way.
  criteria_.job_prefix = "12";
  EXPECT_EQ(Names(Rebuild(criteria_).rows),
            (std::vector<std::string>{"12-002.ATB", "120-3.cnc", "12-001.siv"}));
  criteria_.job_prefix = "12-";
  EXPECT_EQ(Names(Rebuild(criteria_).rows), (std::vector<std::string>{"12-002.ATB", "12-001.siv"}));
}

TEST_F(SearchIndexTest, AFileModifiedOnTheMinFileDateIsListedOneOfTheDayBeforeIsNot) {
  // Files are stamped at noon; with 10 May as the minimum only 12-001.siv (9 May) drops out, so a
  // file of the day itself counts.
  criteria_.since = Date{2024, 5, 10};
  EXPECT_EQ(Names(Rebuild(criteria_).rows),
            (std::vector<std::string>{"12-002.ATB", "120-3.cnc", "13-001.siv"}));
}

TEST_F(SearchIndexTest, UnticksRemoveTheirKindsRowsOnly) {
  std::vector<SearchRow> rows = Rebuild(criteria_).rows;
  // Unticking works on the rows already listed, without a new rebuild.
  RemoveKindRows(rows, *SearchKindIndex("Sieve"));
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"12-002.ATB", "120-3.cnc"}));
  criteria_.kinds.fill(false);
  // The lower-case "concrete" is expected to find the Concrete kind.
  criteria_.kinds[*SearchKindIndex("concrete")] = true;
  EXPECT_EQ(Names(Rebuild(criteria_).rows), (std::vector<std::string>{"120-3.cnc"}));
}

TEST_F(SearchIndexTest, ACancelledRebuildStopsAndSaysSo) {
  // The flag is set before the call, so the rebuild is expected to stop before listing any row.
  std::atomic<bool> cancel{true};
  const RebuildResult result = Rebuild(criteria_, &cancel);
  EXPECT_TRUE(result.cancelled);
  EXPECT_TRUE(result.rows.empty());
}

TEST_F(SearchIndexTest, ProgressCountsUpToTheFilesListed) {
  std::vector<std::pair<int, int>> calls;
  (void)Rebuild(criteria_, nullptr, [&](int done, int total) { calls.emplace_back(done, total); });
  ASSERT_FALSE(calls.empty());
  // The total is four: the text file and the directory are not counted.
  EXPECT_EQ(calls.front(), std::make_pair(0, 4));
  EXPECT_EQ(calls.back(), std::make_pair(4, 4));
}

TEST_F(SearchIndexTest, UnreadableFilesAreCollectedIntoOneListOfErrors) {
  // If permissions alone do not stop reading, the fixture swaps each file for a link that fails on
  // reading.
  testing::MakeUnreadable(folder_.path() / "12-001.siv");
  testing::MakeUnreadable(folder_.path() / "13-001.siv");
  const RebuildResult result = Rebuild(criteria_);
  // Both failures come back together; the rebuild does not stop at the first.
  ASSERT_EQ(result.errors.size(), 2u);
  EXPECT_EQ(result.errors[0].message,
            "error loading file type " + (folder_.path() / "12-001.siv").string());
  // The rows stay, with empty header columns.
  ASSERT_EQ(result.rows.size(), 4u);
  // Row 2 is 12-001.siv, still listed but with its header columns left empty.
  EXPECT_EQ(result.rows[2].cells[kJobNumberColumn], "");
}

TEST_F(SearchIndexTest, AMissingFolderIsOneError) {
  // A folder that does not exist gives no rows and exactly one error, not one per kind.
  criteria_.folder = (folder_.path() / "missing").string();
  const RebuildResult result = Rebuild(criteria_);
  EXPECT_TRUE(result.rows.empty());
  EXPECT_EQ(result.errors.size(), 1u);
}

TEST(SearchCriteriaTest, AJobPrefixWithPathSeparatorsOrWildcardsIsRefused) {
  // Prefixes holding "\\", "/", ":", "*" or "?" are refused; the empty prefix, digits, a hyphen
  // and a blank are accepted.
  for (const char* prefix : {"..\\x", "../x", "C:", "1*", "1?", "/etc"}) {
    EXPECT_FALSE(CheckJobPrefix(prefix)) << prefix;
  }
  for (const char* prefix : {"", "12", "12-0 A"}) {
    EXPECT_TRUE(CheckJobPrefix(prefix)) << prefix;
  }
}

TEST(SearchCriteriaTest, TheMinFileDateIsReadWithTheProgramsDateReader) {
  ScopedLocale locale{Locale::EnglishUnitedStates()};
  // The outer result tells a read from a failure: blank text reads as an empty date, meaning no
  // minimum, while "someday" fails outright.
  EXPECT_EQ(*ParseSinceDate("15-Feb-11"), (std::optional<Date>(Date{2011, 2, 15})));
  EXPECT_EQ(*ParseSinceDate("  "), std::optional<Date>());
  EXPECT_FALSE(ParseSinceDate("someday"));
}

}  // namespace
}  // namespace qx::search

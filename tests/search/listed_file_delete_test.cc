// Delete acts only on a regular file that the list holds.
#include "search/listed_file_delete.h"

#include <gtest/gtest.h>

#include "search/search_fixture.h"

namespace qx::search {
namespace {

// Builds a row with only the file name cell set; the other cells stay empty.
SearchRow Named(const std::string& name) {
  SearchRow row;
  row.cells[kFileNameColumn] = name;
  return row;
}

TEST(ListedFileDeleteTest, DeletesTheListedRegularFile) {
  testing::TempFolder folder;
  folder.Write("12-001.siv", "x");
  const std::vector<SearchRow> rows = {Named("12-001.siv")};
  // folder() ends in "/", and row index 0 selects the first row.
  EXPECT_TRUE(DeleteListedFile(folder.folder(), rows, 0));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "12-001.siv"));
  // Gone already: the failure message names the file.
  const Status again = DeleteListedFile(folder.folder(), rows, 0);
  ASSERT_FALSE(again);
  // The message joins the folder string and the name with no separator of its own, relying on
  // folder() ending in a slash.
  EXPECT_EQ(again.error().message, "can't delete " + folder.folder() + "12-001.siv");
}

TEST(ListedFileDeleteTest, RefusesAnythingButAListedRegularFile) {
  testing::TempFolder folder;
  folder.Write("keep.siv", "x");
  std::filesystem::create_directory(folder.path() / "dir.siv");
  std::filesystem::create_directory(folder.path() / "empty");
  std::filesystem::create_symlink(folder.path() / "keep.siv", folder.path() / "link.siv");
  const std::vector<SearchRow> rows = {Named(""), Named("dir.siv"), Named("../keep.siv"),
                                       Named(".."), Named("link.siv")};
  // Runs from -1 to rows.size(), so both out-of-range indexes are tried along with every row: an
  // empty name, a directory, a name climbing out of the folder, ".." and a symlink to a regular
  // file.
  for (int row = -1; row <= static_cast<int>(rows.size()); ++row) {
    EXPECT_FALSE(DeleteListedFile(folder.folder(), rows, row)) << row;
  }
  // The empty row would have named the folder itself.
  EXPECT_FALSE(DeleteListedFile((folder.path() / "empty").string(), {Named("")}, 0));
  // All four must survive; the link is checked with is_symlink because exists would follow it to
  // keep.siv.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "empty"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "dir.siv"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "keep.siv"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.siv"));
}

}  // namespace
}  // namespace qx::search

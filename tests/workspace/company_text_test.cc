// The company text: the editor's result, the company name, and keeping it in
// the workspace between runs.
#include "core/workspace/company_text.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "workspace/workspace_folder_test.h"

namespace qx {
namespace {

// Each line, the last one included, is followed by "\r\n"; no lines gives an empty text.
TEST(CompanyTextTest, EditorLinesEachEndWithALineBreak) {
  EXPECT_EQ(CompanyTextFromLines({"A", "B"}), "A\r\nB\r\n");
  EXPECT_EQ(CompanyTextFromLines({}), "");  // accepting an empty edit box
  EXPECT_EQ(CompanyTextFromLines({"", "Street 1"}), "\r\nStreet 1\r\n");
}

// The name is the text before the first line break, whether CR LF or a lone LF. An empty first
// line gives an empty name.
TEST(CompanyTextTest, CompanyNameIsTheFirstLine) {
  const struct {
    std::string_view text;
    const char* name;
  } cases[] = {
      {kDefaultCompanyText, "My Company Name"},
      {"A\r\nB\r\n", "A"},
      {"Only one line", "Only one line"},
      {"", ""},
      {"\r\nAddress", ""},
      {"Unix\nbreak", "Unix"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompanyName(c.text), c.name) << c.text;
}

using CompanyFileTest = WorkspaceFolderTest;

TEST_F(CompanyFileTest, WorkspaceWithoutCompanyDetailsGetsTheDefault) {
  // The default has no break after its last line, unlike text built from editor lines.
  EXPECT_EQ(LoadCompanyText(paths_), "My Company Name\r\nMy Company Address");
}

TEST_F(CompanyFileTest, AcceptedTextSurvivesToTheNextLoad) {
  // The string is UTF-8 in the source.
  const std::string text = CompanyTextFromLines({"Caf\u00e9 Testing Ltd", "1 Rue \u00c9cole"});
  ASSERT_TRUE(SaveCompanyText(paths_, text).ok());
  // On disk each accented letter is one Windows-1252 byte. The literal is split after \xC9 because
  // a hex escape would otherwise swallow the hex digit 'c' that follows.
  EXPECT_EQ(folder_.Read("configs/company.txt"),
            "Caf\xE9 Testing Ltd\r\n1 Rue \xC9"
            "cole\r\n");
  EXPECT_EQ(LoadCompanyText(paths_), text);
}

TEST_F(CompanyFileTest, EmptyTextStaysEmpty) {
  ASSERT_TRUE(SaveCompanyText(paths_, "").ok());
  EXPECT_EQ(LoadCompanyText(paths_), "");
}

TEST_F(CompanyFileTest, FileEditedElsewhereGetsCrLfBreaks) {
  // A file with LF-only breaks loads with CR LF breaks, the form CompanyTextFromLines makes.
  folder_.Write("configs/company.txt", "Lab\nRoad 2\n");
  EXPECT_EQ(LoadCompanyText(paths_), "Lab\r\nRoad 2\r\n");
}

TEST(CompanyTextTest, SaveWithoutConfigsFolderFails) {
  const testing::TempFolder folder;
  // Only the workspace folder is set, and it has no configs folder, so the save fails and the
  // error names company.txt.
  WorkspacePaths paths;
  paths.workspace_folder = folder.folder();
  const Status saved = SaveCompanyText(paths, "A\r\n");
  ASSERT_FALSE(saved.ok());
  EXPECT_NE(saved.error().message.find("company.txt"), std::string::npos);
}

}  // namespace
}  // namespace qx

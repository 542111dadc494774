// quarnix-cli search, run as built: the list of the example workspace as
// JSON, its options, refused command lines, and unreadable files named on
// standard error after the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/program_run.h"
#include "search/search_fixture.h"
#include "support/workspace_copy.h"

namespace qx {
namespace {

using testing::Contains;
using testing::ProgramRun;
using testing::RunProgram;

// The executable path is wrapped in single quotes so a path with spaces survives the shell;
// `arguments` are appended as they are, so each test quotes its own folder paths.
ProgramRun Search(const std::string& arguments) {
  return RunProgram(std::string("'") + QX_CLI_EXECUTABLE + "' search " + arguments);
}

// Collects one column from every row, in row order; at() throws when a row lacks the column and
// get<std::string>() throws on a value that is not a string, so either fails the test as an
// exception.
std::vector<std::string> Values(const nlohmann::json& rows, const std::string& column) {
  std::vector<std::string> values;
  for (const nlohmann::json& row : rows)
    values.push_back(row.at(column).get<std::string>());
  return values;
}

TEST(SearchCommandTest, ListsTheWorkspacesFilesWithTheirHeadersNarrowedAndSorted) {
  const std::string workspace = "'" + testing::ExampleWorkspacePath().string() + "'";
  const ProgramRun run =
      Search(workspace + " --job 24-02 --kinds Sieve,proctor --sort Report --desc");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json rows = nlohmann::json::parse(run.out);
  EXPECT_EQ(Values(rows, "File Name"),
            (std::vector<std::string>{"24-0203-6.prc", "24-0203-5.siv"}));
  EXPECT_EQ(Values(rows, "Job Number"), (std::vector<std::string>{"24-0203", "24-0203"}));
  EXPECT_EQ(Values(rows, "File type"), (std::vector<std::string>{"Proctor", "Sieve"}));
  // The first row holds exactly eight keys, so an extra or missing column fails here.
  EXPECT_EQ(rows[0].size(), 8u);
}

TEST(SearchCommandTest, RefusedCommandLines) {
  const struct {
    std::string arguments;
    const char* on_stderr;
  } cases[] = {
      {"", "exactly one FOLDER"},
      {". --job ../x", "may not hold"},
      {". --job 'a*'", "may not hold"},
      {". --kinds Sieve,Granite", "unknown kind 'Granite'"},
      {". --sort Weight", "unknown column 'Weight'"},
      {". --desc", "--desc goes with --sort"},
      {". --since someday", "is not a date"},
  };
  // Each case is checked with EXPECT, so one failing command line does not hide the others; exit
  // status 2 marks a refused command line, apart from the 1 of the unreadable-file test below.
  for (const auto& c : cases) {
    const ProgramRun run = Search(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_TRUE(Contains(run.err, c.on_stderr)) << c.arguments << ": " << run.err;
  }
}

TEST(SearchCommandTest, UnreadableFilesAreListedAndNamedOnStandardErrorAfterTheList) {
  search::testing::TempFolder folder;
  folder.Write("12-001.siv", search::testing::RecordFile("12-001", 1, "", 0, "C", "D"));
  // The file is written empty and then made unreadable, so loading it fails on the read itself.
  folder.Write("12-002.siv", "");
  search::testing::MakeUnreadable(folder.path() / "12-002.siv");
  const ProgramRun run = Search("'" + folder.path().string() + "'");
  // Status 1 comes with a full list: the unreadable file still appears as one of the two rows, and
  // only standard error names it.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(nlohmann::json::parse(run.out).size(), 2u);
  EXPECT_TRUE(
      Contains(run.err, "error loading file type " + (folder.path() / "12-002.siv").string()))
      << run.err;
}

}  // namespace
}  // namespace qx

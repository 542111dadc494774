// quarnix-cli in an installed layout (<prefix>/bin with the workspace template
// in <prefix>/share/quarnix): the first start makes the user's workspace and
// says so once; the program's folder is never written to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/program_run.h"
#include "support/command_output.h"
#include "support/temp_folder.h"
#include "support/workspace_copy.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::ProgramRun;
using testing::Quoted;
using testing::RunProgram;
using testing::TempFolder;

class FirstStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.MakeFolder("usr/bin");
    root_.MakeFolder("home");
    root_.MakeFolder("usr/share/quarnix");
    // The program looks for its template beside itself, so it runs from a
    // copy (a link where the file system allows one).
    std::error_code error;
    fs::create_hard_link(QX_CLI_EXECUTABLE, root_ / "usr/bin/quarnix-cli", error);
    if (error) fs::copy_file(QX_CLI_EXECUTABLE, root_ / "usr/bin/quarnix-cli");
    fs::copy(testing::ExampleWorkspacePath(), root_ / "usr/share/quarnix/workspace-template",
             fs::copy_options::recursive);
  }

  ProgramRun Run(const std::string& arguments) const {
    return RunProgram("env -u XDG_CONFIG_HOME -u XDG_DOCUMENTS_DIR HOME=" + Quoted(root_ / "home") +
                      " " + Quoted(root_ / "usr/bin/quarnix-cli") + " " + arguments);
  }

  TempFolder root_;
};

TEST_F(FirstStartTest, MakesTheWorkspaceInDocumentsOnceAndWorksInIt) {
  const std::string workspace = root_.Path("home/Documents/Quarnix/");
  const ProgramRun first = Run("show " + Quoted(root_ / "home/none.siv"));
  EXPECT_EQ(first.status, 1);  // the file is missing; the workspace is made anyway
  EXPECT_TRUE(Contains(first.err, "quarnix-cli: Quarnix made the workspace folder " + workspace))
      << first.err;
  EXPECT_EQ(root_.Read("home/.config/quarnix/QX Path.ini"),
            "[system]\r\ncompanies=1\r\ndatapath=" + workspace + "\r\n");
  EXPECT_TRUE(root_.Exists("home/Documents/Quarnix/configs/sieve.dsc"));

  // The second start says nothing and uses the user's workspace: a changed
  // company text there shows in the report.
  root_.Write("home/Documents/Quarnix/configs/company.txt", "Harbour Road Test Lab\r\n");
  const ProgramRun second =
      Run("export " + Quoted(root_ / "home/Documents/Quarnix/24-0117-12.siv") + " " +
          Quoted(root_ / "home/report.html"));
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.err, "");
  EXPECT_TRUE(Contains(root_.Read("home/report.html").value_or(""), "Harbour Road Test Lab"));

  EXPECT_EQ(root_.CountEntries("usr/bin"), 1);
}

}  // namespace
}  // namespace qx

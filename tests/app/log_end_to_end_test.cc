// A borehole log through quarnix-cli in a workspace of its own: what the
// workspace load has to say reaches standard error, and the log still shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "support/command_output.h"
#include "support/temp_folder.h"
#include "support/workspace_copy.h"

namespace qx {
namespace {

TEST(LogEndToEndTest, PatternPicturesThatCannotBeOpenedAreReportedOnStandardError) {
  // The program finds its workspace through "QX Path.ini" beside it.
  testing::TempFolder program;
  const std::filesystem::path cli = program.path() / "quarnix-cli";
  std::filesystem::copy_file(QX_CLI_EXECUTABLE, cli);
  testing::WorkspaceCopy workspace;
  program.Write("QX Path.ini",
                "[system]\r\ncompanies=1\r\ndatapath=" + workspace.folder() + "\r\n");
  workspace.Write("configs/soils.txt", "LOAM,loam.bmp\r\nSAND,soil2.bmp\r\n");
  const testing::ProgramRun run = testing::RunProgram(
      testing::Quoted(cli) + " show " + testing::Quoted(workspace.File("24-0410-12.bor")));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(testing::Contains(
      run.err, "quarnix-cli: Cannot open file " + workspace.folder() + "images/loam.bmp\n"))
      << run.err;
  EXPECT_TRUE(testing::Contains(run.out, "BH-3"));
}

}  // namespace
}  // namespace qx

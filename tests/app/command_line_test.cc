// The command lines of the two executables, run as built: help, version,
// refused command lines with their exit status, and quarnix-cli's export of
// one file or several into a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "core/base/safe_save.h"
#include "support/command_output.h"
#include "support/temp_folder.h"
#include "support/workspace_copy.h"

namespace qx {
namespace {

using testing::CommandOutput;
using testing::Contains;
using testing::ProgramRun;
using testing::Quoted;
using testing::RunProgram;
using testing::TempFolder;

const std::string kCli = QX_CLI_EXECUTABLE;
const std::string kDesktop = QX_DESKTOP_EXECUTABLE;
const std::filesystem::path kWorkspace = testing::ExampleWorkspacePath();
const std::filesystem::path kSieve = kWorkspace / "24-0117-12.siv";
const std::filesystem::path kSecondSieve = kWorkspace / "24-0203-5.siv";

ProgramRun Cli(const std::string& arguments) {
  return RunProgram("'" + kCli + "' " + arguments);
}

TEST(CommandLineTest, HelpVersionAndRefusedCommandLines) {
  const struct {
    const char* program;
    std::string arguments;
    int status;
    const char* on_stdout;  // "" when nothing is looked for
    const char* on_stderr;
  } cases[] = {
      {"cli", "--help", 0, "Usage: quarnix-cli [options] COMMAND", ""},
      {"cli", "-h", 0, "Exit status:", ""},
      {"cli", "show --help", 0, "Usage: quarnix-cli show [options] FILE", ""},
      {"cli", "export --help", 0, "--to <DIR>", ""},
      {"cli", "--version", 0, "quarnix-cli ", ""},
      {"cli", "", 2, "", "no command given"},
      {"cli", "--bogus", 2, "", "Unknown option 'bogus'"},
      {"cli", "print x.siv", 2, "", "unknown command 'print'"},
      {"cli", "show", 2, "", "Try 'quarnix-cli show --help'"},
      {"cli", "show a.siv b.siv", 2, "", "exactly one FILE"},
      {"cli", "export a.siv", 2, "", "FILE OUT, or several FILEs with --to DIR"},
      {"cli", "export a.siv b.siv c.pdf", 2, "", "several FILEs with --to DIR"},
      {"cli", "export a.siv b.pdf --format html", 2, "", "--format goes with --to"},
      {"cli", "export a.siv --to out --format odt", 2, "", "unknown format 'odt'"},
      {"cli", "export a.siv --to", 2, "", "Missing value after '--to'"},
      {"cli", "export --to out", 2, "", "at least one FILE"},
      {"cli", "export a.siv b.pdf --paper legal", 2, "", "unknown paper 'legal' (a4 or letter)"},
      {"cli", "export a.siv --to out --paper", 2, "", "Missing value after '--paper'"},
      {"cli", "show /no/such/file.siv", 1, "", "Cannot open file /no/such/file.siv"},
      // After "--" a word with a dash is a file name, not an option.
      {"cli", "show -- --x.siv", 1, "", "Cannot open file --x.siv"},
      {"desktop", "--help", 0, "Usage: quarnix [options] [KIND | FILE... [NEW] [PRINT]]", ""},
      {"desktop", "--version", 0, "quarnix ", ""},
      {"desktop", "--landscape", 2, "", "Unknown option 'landscape'"},
      {"desktop", "-- /no/such file.siv PRINT", 1, "", "Cannot open file /no/such file.siv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.arguments);
    const std::string program = std::string(c.program) == "cli" ? kCli : kDesktop;
    // PRINT needs no display; without one the program draws off screen.
    const ProgramRun run =
        RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY '" + program + "' " + c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_TRUE(Contains(run.out, c.on_stdout)) << run.out;
    EXPECT_TRUE(Contains(run.err, c.on_stderr)) << run.err;
    // Help and version are for standard output only; errors for standard error.
    if (c.status == 0) {
      EXPECT_EQ(run.err, "");
    }
    if (c.status == 2) {
      EXPECT_EQ(run.out, "");
    }
  }
}

TEST(CommandLineTest, SingleExportKeepsItsForm) {
  TempFolder folder;
  const ProgramRun html =
      Cli("export " + Quoted(kSieve) + " " + Quoted(folder / "report.html") + " --landscape");
  EXPECT_EQ(html.status, 0) << html.err;
  EXPECT_TRUE(Contains(folder.Read("report.html").value_or(""), "24-0117"));

  // A name without the kind's extension gets it; the test is saved again as it was.
  const ProgramRun saved = Cli("export " + Quoted(kSieve) + " " + Quoted(folder / "again"));
  EXPECT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(folder.Read("again.siv").value_or("x"), ReadFileBytes(kSieve).value());
}

// The right edge of the first word `word` on page 1 of `pdf`, in points.
double RightEdgeOfFirst(const std::filesystem::path& pdf, const std::string& word) {
  const std::string boxes = CommandOutput("pdftotext -bbox -f 1 -l 1 " + Quoted(pdf) + " -");
  const std::size_t end = boxes.find(">" + word + "</word>");
  const std::size_t start = boxes.rfind("xMax=\"", end);
  if (end == std::string::npos || start == std::string::npos) return -1;
  return std::stod(boxes.substr(start + 6));
}

TEST(CommandLineTest, PaperOptionChoosesTheSheetAndThePageHeadKeepsItsMargin) {
  TempFolder folder;
  const struct {
    const char* option;
    const char* size;
    double width;  // points
  } cases[] = {
      {"--paper a4", "Page size:       595 x 842 pts", 595},
      {"--paper LETTER", "Page size:       612 x 792 pts", 612},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    const auto pdf = folder / "report.pdf";
    const ProgramRun run = Cli("export " + Quoted(kSieve) + " " + Quoted(pdf) + " " + c.option);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string info = CommandOutput("pdfinfo " + Quoted(pdf));
    EXPECT_TRUE(Contains(info, c.size)) << info;
    // The PDF is named after the test, not after the output file.
    EXPECT_TRUE(Contains(info, "Title:           24-0117-12.siv\n")) << info;
    // The report's title at the page head ends 0.5 in (36 pt) from the right edge.
    EXPECT_NEAR(RightEdgeOfFirst(pdf, "Report"), c.width - 36, 0.5);
  }
}

TEST(CommandLineTest, ExportOfSeveralFilesReportsEachAndFailsWhenAnyFailed) {
  TempFolder folder;
  const std::filesystem::path reports = folder / "reports";  // made by the export
  const std::filesystem::path missing = folder / "missing.siv";
  const std::filesystem::path settings = kWorkspace / "Quarnix.ini";
  const ProgramRun run =
      Cli("export " + Quoted(kSieve) + " " + Quoted(missing) + " " + Quoted(settings) + " " +
          Quoted(kSecondSieve) + " --to " + Quoted(reports));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, kSieve.string() + " -> " + (reports / "24-0117-12.pdf").string() + "\n" +
                         kSecondSieve.string() + " -> " + (reports / "24-0203-5.pdf").string() +
                         "\n");
  EXPECT_TRUE(Contains(run.err, "quarnix-cli: " + missing.string() + ": ")) << run.err;
  EXPECT_TRUE(Contains(run.err, "quarnix-cli: " + settings.string() + ": not a Quarnix test"))
      << run.err;
  EXPECT_TRUE(Contains(run.err, "2 of 4 files failed")) << run.err;
  const std::string text = CommandOutput("pdftotext " + Quoted(reports / "24-0203-5.pdf") + " -");
  EXPECT_TRUE(Contains(text, "Sieve Analysis Report")) << text;
  EXPECT_EQ(folder.CountEntries("reports"), 2);

  const ProgramRun html =
      Cli("export " + Quoted(kSieve) + " --to " + Quoted(reports) + " --format HTML --landscape");
  EXPECT_EQ(html.status, 0) << html.err;
  EXPECT_TRUE(folder.Exists("reports/24-0117-12.html"));
}

TEST(CommandLineTest, NativeExportNeverReplacesAnInputOrAnEarlierOutput) {
  testing::WorkspaceCopy copy;
  TempFolder folder;
  // The same name in another folder: its output would replace the first one's.
  const std::filesystem::path twin = folder.Write("other/24-0117-12.siv", "");
  std::filesystem::copy_file(kSecondSieve, twin, std::filesystem::copy_options::overwrite_existing);

  const ProgramRun run = Cli("export " + Quoted(kSieve) + " " + Quoted(twin) + " --to " +
                             Quoted(folder / "out") + " --format native");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(folder.Read("out/24-0117-12.siv").value_or(""), ReadFileBytes(kSieve).value());
  EXPECT_TRUE(Contains(run.err, "was already written from " + kSieve.string())) << run.err;

  // Into the input's own folder: the output would be the input itself.
  const std::string before = copy.Read("24-0117-12.siv").value();
  const ProgramRun onto = Cli("export " + Quoted(copy.File("24-0117-12.siv")) + " --to " +
                              Quoted(copy.path()) + " --format native");
  EXPECT_EQ(onto.status, 1);
  EXPECT_TRUE(Contains(onto.err, "is the input file itself")) << onto.err;
  EXPECT_EQ(copy.Read("24-0117-12.siv"), before);
}

}  // namespace
}  // namespace qx

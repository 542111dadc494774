// The command line: kind words, file names with blanks, "NEW" with new.txt,
// and the "PRINT" run that prints without asking anything.
#include "ui/command_line_runner.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <sstream>

#include <gtest/gtest.h>

#include "ui/console_dialogs.h"
#include "ui/headings_page.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

using View = MainWindow::View;

class CommandLineTest : public testing::MainWindowTest {
 protected:
  // Starts the window with the command line `words`, as the program does.
  void Start(const std::vector<std::string>& words) {
    // The window is created hidden so that the command line is in place before Show runs.
    Create(/*show=*/false);
    window().SetCommandLine(ParseCommandLine(words));
    Show();
  }
};

// Kind words are lower case. The title ends in "- " because the new test has no file name yet.
TEST_F(CommandLineTest, KindWordStartsANewTestOfThatKind) {
  Start({"sieve"});
  EXPECT_EQ(document().kind(), TestKind::kSieve);
  EXPECT_EQ(window().windowTitle(), "Quarnix64 - Sieve Analysis Report - ");
  EXPECT_EQ(window().current_view(), View::kHeadings);
}

// Only the lower-case word is a kind. "Sieve" is taken as a file name, and since it is missing the
// window stays on Home without an error.
TEST_F(CommandLineTest, CapitalisedKindWordIsAFileNameAndAMissingFileIsIgnored) {
  Start({"Sieve"});
  EXPECT_FALSE(document().kind().has_value());
  EXPECT_EQ(window().current_view(), View::kHome);
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(CommandLineTest, FileNameWithBlanksIsJoinedAndOpened) {
  const std::string path = CopySample("my sieve test.siv");
  // The three words are joined with blanks into one path, which names the copied sample.
  Start({workspace_.File("my"), "sieve", "test.siv"});
  EXPECT_EQ(document().kind(), TestKind::kSieve);
  EXPECT_EQ(document().file_name(), path);
  EXPECT_EQ(window().windowTitle(), "Quarnix64 - Sieve Analysis Report - my sieve test.siv");
}

// Without new.txt in the workspace, NEW gives an empty sieve test with no file name.
TEST_F(CommandLineTest, SieveNewWithoutNewTxtShowsAnEmptySieveTestOnTheHeadings) {
  Start({"sieve", "NEW"});
  EXPECT_EQ(document().kind(), TestKind::kSieve);
  EXPECT_EQ(window().current_view(), View::kHeadings);
  EXPECT_EQ(document().headings().Text(kProjectNumberSlot), "");
  EXPECT_EQ(document().file_name(), "");
}

TEST_F(CommandLineTest, NewTxtPresetsHeadingsAndAFileNameInTheWorkspace) {
  // The lines of new.txt fill the project number, report number, client and sample description, in
  // that order of lines, with one line between client and sample description. A '|' in the client
  // line is a line break.
  workspace_.Write("new.txt", "P9\r\n12\r\nAcme|1 Main St\r\nRoad works\r\nGravel\r\n");
  Start({"sieve", "new"});
  HeadingsPage& page = *window().headings_page();
  EXPECT_EQ(page.field(kProjectNumberSlot)->text(), "P9");
  EXPECT_EQ(page.field(kReportNumberSlot)->text(), "12");
  EXPECT_EQ(page.memo(kClientSlot)->toPlainText(), "Acme\n1 Main St");
  // The document keeps CR LF line breaks where the memo shows LF.
  EXPECT_EQ(document().headings().Text(kClientSlot), "Acme\r\n1 Main St");
  EXPECT_EQ(document().headings().Text(kSampleDescriptionSlot), "Gravel");
  // The preset name is project number - report number, with the kind's extension, in the
  // workspace.
  EXPECT_EQ(document().file_name(), workspace_.File("P9-12.siv"));
  EXPECT_EQ(window().windowTitle(), "Quarnix64 - Sieve Analysis Report - P9-12.siv");
  EXPECT_EQ(window().current_view(), View::kHeadings);
}

// The preset name comes from new.txt, so saving to it must not silently replace a file that
// already exists.
TEST_F(CommandLineTest, PresetNameThatExistsIsNotReplacedWithoutAsking) {
  workspace_.Write("new.txt", "P9\r\n12\r\n");
  workspace_.Write("P9-12.siv", "an older test");
  Start({"sieve", "NEW"});
  // Answers are queued before the click that asks for them. Here the answer is no, so Save1Click
  // returns false and the older file stays.
  dialogs_.yes_no_answers.push_back(false);
  EXPECT_FALSE(window().Save1Click());
  EXPECT_EQ(dialogs_.yes_no_questions.size(), 1u);
  EXPECT_EQ(workspace_.Read("P9-12.siv"), "an older test");

  dialogs_.yes_no_answers.push_back(true);
  EXPECT_TRUE(window().Save1Click());
  EXPECT_NE(workspace_.Read("P9-12.siv"), "an older test");
  // Once saved, the name is the test's own: no more questions.
  EXPECT_TRUE(window().Save1Click());
  // The third save asks nothing, so the count stays at two questions.
  EXPECT_EQ(dialogs_.yes_no_questions.size(), 2u);
}

// Runs the PRINT command line headless: the window is never shown, and its dialogs write to a
// stream instead of asking.
class PrintRunTest : public testing::MainWindowTest {
 protected:
  // The "PRINT" run as the program makes it: console dialogs, no showing.
  int RunPrint(const std::vector<std::string>& words) {
    session_ = std::make_unique<Session>(workspace_.folder());
    window_ = std::make_unique<MainWindow>(*session_, console_);
    // The recording entry points count prints in report_ instead of sending them to a printer.
    window_->SetReportEntryPoints(testing::RecordingEntryPoints(report_));
    // Returns the process exit status: 0 on success and 1 on failure.
    return RunPrintCommand(*window_, ParseCommandLine(words), errors_);
  }

  // errors_ is declared before console_ so that it is built before console_ takes it.
  std::ostringstream errors_;
  ConsoleDialogs console_{errors_};
};

TEST_F(PrintRunTest, PrintsTheFileWithBlanksInItsNameAndEnds) {
  const std::string path = CopySample("job 12.siv");
  // "print" in lower case is accepted. The words before it are joined into the file name.
  EXPECT_EQ(RunPrint({workspace_.File("job"), "12.siv", "print"}), 0);
  EXPECT_EQ(report_.printed, 1);
  EXPECT_EQ(document().file_name(), path);
  // After printing, the run is left on the printing page.
  EXPECT_EQ(window().pages()->currentWidget(), window().printing_page());
  EXPECT_EQ(errors_.str(), "");
}

TEST_F(PrintRunTest, FileThatCannotBeOpenedPrintsNothingAndFails) {
  const std::string missing = workspace_.File("missing.siv");
  EXPECT_EQ(RunPrint({missing, "PRINT"}), 1);
  EXPECT_EQ(report_.printed, 0);
  // The error goes to the stream with the "quarnix: " prefix and ends with one newline.
  EXPECT_EQ(errors_.str(), "quarnix: Cannot open file " + missing + "\n");
}

TEST_F(PrintRunTest, FailedPrintGivesAFailingStatus) {
  // Unlike RunPrint, no recording entry points are set here. The run is expected to fail with
  // status 1 and an error text that mentions print.
  CopySample("a.siv");
  session_ = std::make_unique<Session>(workspace_.folder());
  window_ = std::make_unique<MainWindow>(*session_, console_);
  EXPECT_EQ(
      RunPrintCommand(*window_, ParseCommandLine({workspace_.File("a.siv"), "PRINT"}), errors_), 1);
  EXPECT_NE(errors_.str().find("print"), std::string::npos);
}

TEST_F(PrintRunTest, KindWordPrintsAnEmptyTestOfThatKind) {
  // A kind word with PRINT prints an empty test of that kind, with no file involved.
  EXPECT_EQ(RunPrint({"proctor", "PRINT"}), 0);
  EXPECT_EQ(document().kind(), TestKind::kProctor);
  EXPECT_EQ(report_.printed, 1);
}

}  // namespace
}  // namespace qx::ui

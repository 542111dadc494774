// The question about unsaved changes: asked after an edit by every command
// that would drop the test, never after a save, and Cancel keeps everything.
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include "ui/headings_page.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

using testing::FakeDialogs;
using testing::MainWindowTest;

// Each test starts on a new, unedited Sieve test.
class UnsavedChangesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    Create();
    window().menus().kind_action(TestKind::kSieve)->trigger();
  }
  // Typing key by key into the project number field goes through the page as a user's edit does,
  // and so marks the document as modified.
  void Edit(const char* text) {
    QTest::keyClicks(window().headings_page()->field(kProjectNumberSlot), text);
  }
};

TEST_F(UnsavedChangesTest, NoQuestionWithoutAnEdit) {
  // Without an edit, neither the switch to Atterberg nor the Open asks anything. The kind is Sieve
  // again because the opened sample is a Sieve file.
  window().menus().kind_action(TestKind::kAtterberg)->trigger();
  dialogs_.open_answers.push_back(FakeDialogs::Choose(CopySample("a.siv")));
  window().Open1Click();
  EXPECT_TRUE(dialogs_.save_changes_questions.empty());
  EXPECT_EQ(document().kind(), TestKind::kSieve);
}

TEST_F(UnsavedChangesTest, QuestionAfterAnEditAndNotAfterASave) {
  Edit("P1");
  const std::string sample = CopySample("a.siv");
  dialogs_.open_answers.push_back(FakeDialogs::Choose(sample));
  // Cancel is answered here, so the Open stops after the one question.
  dialogs_.save_changes_answers.push_back(SaveChangesAnswer::kCancel);
  window().Open1Click();
  ASSERT_EQ(dialogs_.save_changes_questions.size(), 1u);

  // After a save the document counts as unchanged, so the next Open loads the sample without a
  // second question.
  dialogs_.save_answers.push_back(FakeDialogs::Choose(workspace_.File("P1-1.siv")));
  EXPECT_TRUE(window().Save1Click());
  dialogs_.open_answers.push_back(FakeDialogs::Choose(sample));
  EXPECT_TRUE(window().Open1Click());
  EXPECT_EQ(dialogs_.save_changes_questions.size(), 1u);
  EXPECT_EQ(document().file_name(), sample);
}

TEST_F(UnsavedChangesTest, QuestionNamesTheFile) {
  const std::string sample = CopySample("named.siv");
  ASSERT_TRUE(window().QuickLoad(sample));
  Edit("x");
  dialogs_.save_changes_answers.push_back(SaveChangesAnswer::kCancel);
  window().menus().kind_action(TestKind::kSieve)->trigger();
  // The question names the file by its name alone, not by its full path.
  EXPECT_EQ(dialogs_.save_changes_questions,
            std::vector<std::string>{"Save changes to named.siv?"});
}

TEST_F(UnsavedChangesTest, CancelKeepsEverything) {
  Edit("P1");
  const struct {
    const char* command;
    std::function<void(MainWindow&)> run;
  } commands[] = {
      {"New Atterberg",
       [](MainWindow& w) { w.menus().kind_action(TestKind::kAtterberg)->trigger(); }},
      {"New Sieve", [](MainWindow& w) { w.menus().kind_action(TestKind::kSieve)->trigger(); }},
      {"Open", [](MainWindow& w) { w.Open1Click(); }},
      {"Home list", [](MainWindow& w) { w.Listfiles(7); }},
  };
  const std::string sample = CopySample("a.siv");
  // For every command an open answer and a Cancel are queued. Each command must ask exactly once
  // and leave the kind, the checked menu entry, the typed text, the empty file name and the
  // modified mark as they were.
  for (const auto& command : commands) {
    SCOPED_TRACE(command.command);
    dialogs_.open_answers.push_back(FakeDialogs::Choose(sample));
    dialogs_.save_changes_answers.push_back(SaveChangesAnswer::kCancel);
    command.run(window());
    // The New commands never take the queued open answer, so it is cleared before the next command
    // runs.
    dialogs_.open_answers.clear();  // New shows no open dialog
    EXPECT_EQ(document().kind(), TestKind::kSieve);
    EXPECT_TRUE(window().menus().kind_action(TestKind::kSieve)->isChecked());
    EXPECT_FALSE(window().menus().kind_action(TestKind::kAtterberg)->isChecked());
    EXPECT_EQ(document().headings().Text(kProjectNumberSlot), "P1");
    EXPECT_EQ(window().headings_page()->field(kProjectNumberSlot)->text(), "P1");
    EXPECT_EQ(document().file_name(), "");
    EXPECT_TRUE(document().modified());
  }
  EXPECT_EQ(dialogs_.save_changes_questions.size(), 4u);
}

TEST_F(UnsavedChangesTest, SaveAnswerSavesFirstAndStopsWhenTheSaveIsCancelled) {
  Edit("P1");
  // Save, then the save dialog is cancelled: New does not happen.
  dialogs_.save_changes_answers.push_back(SaveChangesAnswer::kSave);
  // A nullopt save answer cancels the save dialog, which also stops the New command.
  dialogs_.save_answers.push_back(std::nullopt);
  window().menus().kind_action(TestKind::kAtterberg)->trigger();
  EXPECT_EQ(document().kind(), TestKind::kSieve);
  EXPECT_EQ(document().headings().Text(kProjectNumberSlot), "P1");

  // Save into a file: the test is written, then New empties it.
  dialogs_.save_changes_answers.push_back(SaveChangesAnswer::kSave);
  // With a file chosen, the test is written before New replaces it with an empty Atterberg test.
  dialogs_.save_answers.push_back(FakeDialogs::Choose(workspace_.File("kept.siv")));
  window().menus().kind_action(TestKind::kAtterberg)->trigger();
  EXPECT_TRUE(workspace_.Exists("kept.siv"));
  EXPECT_EQ(document().kind(), TestKind::kAtterberg);
  EXPECT_EQ(document().headings().Text(kProjectNumberSlot), "");
}

TEST_F(UnsavedChangesTest, ExportingTheReportDoesNotCountAsSaving) {
  Edit("P1");
  dialogs_.save_changes_answers.push_back(SaveChangesAnswer::kSave);
  // Filter index 1 is the PDF entry, so the report is exported instead of the test being saved.
  // The document stays modified and New does not run.
  dialogs_.save_answers.push_back(FakeDialogs::Choose(workspace_.File("report.pdf"), 1));
  window().menus().kind_action(TestKind::kAtterberg)->trigger();
  EXPECT_EQ(report_.exported.size(), 1u);
  EXPECT_EQ(document().kind(), TestKind::kSieve);
  EXPECT_TRUE(document().modified());
}

TEST_F(UnsavedChangesTest, ExitAsksAndCancelKeepsTheWindowOpen) {
  Edit("P1");
  dialogs_.save_changes_answers.push_back(SaveChangesAnswer::kCancel);
  // Cancel refuses the close. The window stays shown and no settings are written.
  EXPECT_FALSE(window().close());
  EXPECT_TRUE(window().isVisible());
  EXPECT_FALSE(workspace_.Exists("QuarnixLocal.ini"));  // settings not written

  // Discard lets the Exit command close the window, and the settings file is then written.
  dialogs_.save_changes_answers.push_back(SaveChangesAnswer::kDiscard);
  window().menus().exit->trigger();
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(workspace_.Exists("QuarnixLocal.ini"));
  EXPECT_EQ(dialogs_.save_changes_questions.size(), 2u);
}

}  // namespace
}  // namespace qx::ui

// The main window's document commands: File > New, Open, Save, Save As and
// the views, driven as the user drives them and answered by the test.
#include "ui/main_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"
#include "kinds/sieve/sieve_page.h"
#include "ui/button_bar.h"
#include "ui/headings_page.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

using testing::FakeDialogs;
using testing::MainWindowTest;

using View = MainWindow::View;

// Builds the main window in SetUp, so each test starts on a fresh window over the fixture's
// workspace, fake dialogs and report recorder.
class DocumentCommandsTest : public MainWindowTest {
 protected:
  void SetUp() override { Create(); }

  HeadingsPage& headings() { return *window().headings_page(); }
  // Typing goes through the Headings page's field, as a user would, so the document only sees the
  // text by the page's write-through.
  void Type(int slot, const char* text) { QTest::keyClicks(headings().field(slot), text); }
  std::string Title() { return window().windowTitle().toStdString(); }
  // The reference form of dynamic_cast throws std::bad_cast if the Sieve page is of another type,
  // so a wrong page fails the test instead of being misused.
  sieve::SievePage& sieve_page() {
    return dynamic_cast<sieve::SievePage&>(document().page(TestKind::kSieve));
  }
};

// Before any kind is chosen the Open filter entry is 10; choosing a kind moves it to that kind's
// entry (7 for Sieve below).
TEST_F(DocumentCommandsTest, StartsOnHomeWithNoKind) {
  EXPECT_EQ(Title(), "Quarnix64");
  EXPECT_EQ(window().current_view(), View::kHome);
  EXPECT_EQ(window().pages()->currentWidget(), reinterpret_cast<QWidget*>(window().home_page()));
  EXPECT_TRUE(window().menus().home->isChecked());
  EXPECT_EQ(window().open_filter_entry(), 10);
  for (QAction* kind : window().menus().kinds)
    EXPECT_FALSE(kind->isChecked());
  EXPECT_TRUE(dialogs_.errors.empty());
}

// Captions keep their ampersand mnemonics, and the vectors are compared in order, so reordering
// the kinds or the bar's buttons fails here.
TEST_F(DocumentCommandsTest, MenusCarryTheirCaptionsAndKeys) {
  const MainMenus& menus = window().menus();
  std::vector<std::string> captions;
  for (QAction* kind : menus.kinds)
    captions.push_back(kind->text().toStdString());
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Asphalt", "&Atterberg", "C&oncrete", "&Coring", "&Densities",
                                      "Hydrometer", "&Log", "Proctor", "&Sieve"}));
  EXPECT_EQ(menus.data->shortcut(), QKeySequence(Qt::Key_F6));
  EXPECT_EQ(menus.report->shortcut(), QKeySequence(Qt::Key_F7));
  EXPECT_EQ(menus.headings->shortcut(), QKeySequence(Qt::Key_F8));
  EXPECT_EQ(menus.home->shortcut(), QKeySequence(Qt::Key_F9));
  EXPECT_EQ(menus.option->title(), "&Option");
  EXPECT_EQ(menus.metric->text(), "&Metric");
  EXPECT_EQ(menus.imperial->text(), "&Imperial");
  EXPECT_EQ(menus.company_name->text(), "&Company Name");
  std::vector<std::string> buttons;
  for (QPushButton* button : window().button_bar()->findChildren<QPushButton*>()) {
    buttons.push_back(button->text().toStdString());
  }
  EXPECT_EQ(buttons, (std::vector<std::string>{"&Open", "&Save", "Data", "Report", "Headings",
                                               "Home", "Date", "Refresh", "Search"}));
}

// From no kind, New Sieve gives a title that ends in " - " with no file name yet, and moves the
// Open filter to entry 7.
TEST_F(DocumentCommandsTest, NewSieveTwiceEmptiesTheDocumentBothTimes) {
  window().menus().kind_action(TestKind::kSieve)->trigger();
  EXPECT_EQ(Title(), "Quarnix64 - Sieve Analysis Report - ");
  EXPECT_EQ(window().current_view(), View::kHeadings);  // Home gives way to Headings
  EXPECT_TRUE(window().menus().kind_action(TestKind::kSieve)->isChecked());
  EXPECT_EQ(window().open_filter_entry(), 7);

  // Two rounds show that a New over an already new Sieve test discards typed headings and grid
  // cells just as the first did, each time after one queued Discard answer.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Type(kProjectNumberSlot, "P1");
    sieve_page().data().grid.SetCell(1, 1, "125.5");
    EXPECT_EQ(document().headings().Text(kProjectNumberSlot), "P1");
    EXPECT_TRUE(document().modified());

    dialogs_.save_changes_answers.push_back(SaveChangesAnswer::kDiscard);
    window().menus().kind_action(TestKind::kSieve)->trigger();
    // The question names a new test because the document has no file name yet.
    EXPECT_EQ(dialogs_.save_changes_questions.back(), "Save changes to the new test?");
    EXPECT_EQ(document().headings().Text(kProjectNumberSlot), "");
    EXPECT_EQ(headings().field(kProjectNumberSlot)->text(), "");
    EXPECT_EQ(sieve_page().data().grid.Cell(1, 1), "");
    EXPECT_FALSE(document().modified());
    EXPECT_TRUE(window().menus().kind_action(TestKind::kSieve)->isChecked());
  }
}

// The extension is upper case, and the load still picks the Sieve kind and sets entry 7; the
// project number shown comes from the sample file.
TEST_F(DocumentCommandsTest, UpperCaseSivOpensAsSieve) {
  const std::string path = CopySample("SAMPLE.SIV");
  dialogs_.open_answers.push_back(FakeDialogs::Choose(path, 9));
  window().button_bar()->open_button()->click();

  ASSERT_EQ(dialogs_.open_requests.size(), 1u);
  const FileDialogRequest& request = dialogs_.open_requests[0];
  EXPECT_EQ(request.filters.size(), 10u);
  EXPECT_EQ(request.selected_filter, 9);  // "All Quarnix Files"
  EXPECT_EQ(request.folder, workspace_.folder());

  EXPECT_EQ(document().kind(), TestKind::kSieve);
  EXPECT_EQ(document().file_name(), path);
  EXPECT_EQ(Title(), "Quarnix64 - Sieve Analysis Report - SAMPLE.SIV");
  EXPECT_TRUE(window().menus().kind_action(TestKind::kSieve)->isChecked());
  EXPECT_EQ(window().open_filter_entry(), 7);
  EXPECT_EQ(headings().field(kProjectNumberSlot)->text(), "24-0117");
  EXPECT_FALSE(document().modified());
  EXPECT_EQ(window().current_view(), View::kHeadings);
  EXPECT_TRUE(dialogs_.errors.empty());
}

// Headings can be typed before any kind exists; cancelling the save question then keeps the text
// and checks no kind.
TEST_F(DocumentCommandsTest, CancelledNewWithNoKindLeavesNoKindChecked) {
  window().HeadingsF81Click();
  Type(kProjectNumberSlot, "typed before any kind");
  dialogs_.save_changes_answers.push_back(SaveChangesAnswer::kCancel);
  window().menus().kind_action(TestKind::kSieve)->trigger();
  EXPECT_FALSE(document().kind().has_value());
  for (QAction* kind : window().menus().kinds)
    EXPECT_FALSE(kind->isChecked());
  EXPECT_EQ(document().headings().Text(kProjectNumberSlot), "typed before any kind");
}

// No save question is recorded, so a cancelled Open dialog ends the command before the document's
// changes are asked about.
TEST_F(DocumentCommandsTest, CancelledOpenDialogChangesNothing) {
  window().menus().kind_action(TestKind::kSieve)->trigger();
  Type(kProjectNumberSlot, "P1");
  dialogs_.open_answers.push_back(std::nullopt);
  window().menus().open->trigger();
  EXPECT_TRUE(dialogs_.save_changes_questions.empty());
  EXPECT_EQ(document().headings().Text(kProjectNumberSlot), "P1");
}

// A headings text file written with the kSlots14And6 layout fills the fields but keeps Atterberg
// and leaves the file name empty; the memo shows the CR LF pair as one line break.
TEST_F(DocumentCommandsTest, TxtHeadingsFileFillsHeadingsAndKeepsTheKind) {
  window().menus().kind_action(TestKind::kAtterberg)->trigger();
  HeadingTexts texts;
  texts.SetText(kProjectNumberSlot, "J-77");
  texts.SetText(kReportNumberSlot, "3");
  texts.SetText(kClientSlot, "Acme Ltd\r\n1 Main Street");
  TextFileWriter writer;
  WriteHeadings(writer, texts, HeadingsLayout::kSlots14And6);
  workspace_.Write("headings.txt", writer.Bytes());

  EXPECT_TRUE(window().QuickLoad(workspace_.File("headings.txt")));
  EXPECT_EQ(document().kind(), TestKind::kAtterberg);
  EXPECT_EQ(document().file_name(), "");
  EXPECT_EQ(headings().field(kProjectNumberSlot)->text(), "J-77");
  EXPECT_EQ(headings().field(kReportNumberSlot)->text(), "3");
  EXPECT_EQ(headings().memo(kClientSlot)->toPlainText(), "Acme Ltd\n1 Main Street");
  EXPECT_EQ(Title(), "Quarnix64 - Atterberg Report - ");
  EXPECT_TRUE(window().menus().kind_action(TestKind::kAtterberg)->isChecked());
}

// A failed load reports the exact path and still empties the document: no file name and blank
// headings.
TEST_F(DocumentCommandsTest, MissingFileIsReportedAndLeavesAnEmptyDocument) {
  window().menus().kind_action(TestKind::kSieve)->trigger();
  const std::string missing = workspace_.File("missing.siv");
  EXPECT_FALSE(window().QuickLoad(missing));
  EXPECT_EQ(dialogs_.errors, std::vector<std::string>{"Cannot open file " + missing});
  EXPECT_EQ(document().file_name(), "");
  EXPECT_EQ(headings().field(kProjectNumberSlot)->text(), "");
}

// The proposed name joins Project and Report Number with a hyphen, "P1" and "7" giving "P1-7", and
// the save then clears the modified flag.
TEST_F(DocumentCommandsTest, SaveOfANewTestProposesProjectAndReportNumber) {
  window().menus().kind_action(TestKind::kSieve)->trigger();
  Type(kProjectNumberSlot, "P1");
  Type(kReportNumberSlot, "7");
  const std::string chosen = workspace_.File("P1-7.siv");
  dialogs_.save_answers.push_back(FakeDialogs::Choose(chosen));
  window().button_bar()->save_button()->click();

  ASSERT_EQ(dialogs_.save_requests.size(), 1u);
  const FileDialogRequest& request = dialogs_.save_requests[0];
  EXPECT_EQ(request.file_name, "P1-7");
  EXPECT_EQ(request.default_suffix, "siv");
  EXPECT_EQ(request.selected_filter, 0);
  EXPECT_EQ(request.filters, (std::vector<std::string>{"Quarnix Sieve File (*.siv)",
                                                       "PDF File (*.pdf)", "HTML File (*.html)"}));
  EXPECT_TRUE(workspace_.Exists("P1-7.siv"));
  EXPECT_EQ(document().file_name(), chosen);
  EXPECT_EQ(Title(), "Quarnix64 - Sieve Analysis Report - P1-7.siv");
  EXPECT_FALSE(document().modified());
  EXPECT_TRUE(dialogs_.errors.empty());

  // The second Save writes to the same file without asking.
  Type(kReportNumberSlot, "8");
  // Only one save request is recorded after this, so the second save reuses the stored file name.
  window().menus().save->trigger();
  EXPECT_EQ(dialogs_.save_requests.size(), 1u);
  EXPECT_FALSE(document().modified());
}

// The save goes ahead while its warnings are gathered into a single message.
TEST_F(DocumentCommandsTest, SaveWarningsAreShownInOneMessage) {
  window().menus().kind_action(TestKind::kSieve)->trigger();
  Type(kProjectNumberSlot, "P1");  // no Report Number: stored as 0
  dialogs_.save_answers.push_back(FakeDialogs::Choose(workspace_.File("P1-.siv")));
  window().menus().save->trigger();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_NE(dialogs_.messages[0].find("Report Number is empty"), std::string::npos);
  EXPECT_TRUE(workspace_.Exists("P1-.siv"));
}

// A name ending in another kind's extension keeps it and gets ".siv" appended, so "x.hyd" becomes
// "x.hyd.siv" and no "x.hyd" file is written.
TEST_F(DocumentCommandsTest, NameWithAnotherKindsExtensionGetsTheKindsExtension) {
  window().menus().kind_action(TestKind::kSieve)->trigger();
  Type(kReportNumberSlot, "1");
  dialogs_.save_answers.push_back(FakeDialogs::Choose(workspace_.File("x.hyd")));
  window().menus().save->trigger();
  EXPECT_TRUE(workspace_.Exists("x.hyd.siv"));
  EXPECT_FALSE(workspace_.Exists("x.hyd"));
  EXPECT_EQ(Title(), "Quarnix64 - Sieve Analysis Report - x.hyd.siv");
}

// Because ".siv" was appended, the file to replace is checked again; answering no returns false,
// keeps the old bytes and leaves the document unsaved and modified.
TEST_F(DocumentCommandsTest, AppendedExtensionAsksBeforeReplacingAFile) {
  window().menus().kind_action(TestKind::kSieve)->trigger();
  Type(kReportNumberSlot, "1");
  workspace_.Write("x.hyd.siv", "keep me");
  dialogs_.save_answers.push_back(FakeDialogs::Choose(workspace_.File("x.hyd")));
  dialogs_.yes_no_answers.push_back(false);
  EXPECT_FALSE(window().Save1Click());
  ASSERT_EQ(dialogs_.yes_no_questions.size(), 1u);
  EXPECT_EQ(dialogs_.yes_no_questions[0], "x.hyd.siv already exists.\nDo you want to replace it?");
  EXPECT_EQ(workspace_.Read("x.hyd.siv"), "keep me");
  EXPECT_EQ(document().file_name(), "");
  EXPECT_TRUE(document().modified());
}

// Filter entries 1 and 2 export through the report recorder as PDF and HTML; the exported path
// keeps the typed case, and the document's file name and title do not change.
TEST_F(DocumentCommandsTest, SaveAsToPdfOrHtmlExportsAndKeepsTheFileName) {
  const std::string path = CopySample("24-0117-12 copy.siv");
  ASSERT_TRUE(window().QuickLoad(path));
  const std::string title = Title();

  dialogs_.save_answers.push_back(FakeDialogs::Choose(workspace_.File("out.pdf"), 1));
  EXPECT_TRUE(window().SaveAs1Click());
  dialogs_.save_answers.push_back(FakeDialogs::Choose(workspace_.File("out.HTML"), 2));
  window().menus().save_as->trigger();

  ASSERT_EQ(report_.exported.size(), 2u);
  EXPECT_EQ(report_.exported[0].first, workspace_.File("out.pdf"));
  EXPECT_EQ(report_.exported[0].second, ReportFormat::kPdf);
  EXPECT_EQ(report_.exported[1].first, workspace_.File("out.HTML"));
  EXPECT_EQ(report_.exported[1].second, ReportFormat::kHtml);
  EXPECT_EQ(document().file_name(), path);
  EXPECT_EQ(Title(), title);
  // The Save As dialog proposes a name from the headings, not the file's.
  EXPECT_EQ(dialogs_.save_requests[0].file_name, "24-0117-12");
}

// With no report entry points the export fails; the error names the target file and the loaded
// file name stays.
TEST_F(DocumentCommandsTest, FailedExportIsShownAndKeepsTheFileName) {
  window().SetReportEntryPoints({});
  const std::string path = CopySample("a.siv");
  ASSERT_TRUE(window().QuickLoad(path));
  dialogs_.save_answers.push_back(FakeDialogs::Choose(workspace_.File("out.pdf"), 1));
  EXPECT_FALSE(window().SaveAs1Click());
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_NE(dialogs_.errors[0].find("out.pdf"), std::string::npos);
  EXPECT_EQ(document().file_name(), path);
}

// The while_error_shows hook reads the title while the error is up, showing that the title is not
// changed before the failure is reported.
TEST_F(DocumentCommandsTest, FailedSaveAsKeepsTheTitleAndFileName) {
  const std::string path = CopySample("a.siv");
  ASSERT_TRUE(window().QuickLoad(path));
  const std::string title = Title();
  std::string title_while_error_shows;
  dialogs_.while_error_shows = [&] { title_while_error_shows = Title(); };
  dialogs_.save_answers.push_back(FakeDialogs::Choose(workspace_.File("no such folder/b.siv"), 1));
  EXPECT_FALSE(window().SaveAs1Click());
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(title_while_error_shows, title);
  EXPECT_EQ(Title(), title);
  EXPECT_EQ(document().file_name(), path);
}

TEST_F(DocumentCommandsTest, CancelledSaveAsKeepsTheFileName) {
  const std::string path = CopySample("a.siv");
  ASSERT_TRUE(window().QuickLoad(path));
  dialogs_.save_answers.push_back(std::nullopt);
  EXPECT_FALSE(window().SaveAs1Click());
  EXPECT_EQ(document().file_name(), path);
  EXPECT_EQ(Title(), "Quarnix64 - Sieve Analysis Report - a.siv");
}

// With no kind there is no data page, so Data stays on Home.
TEST_F(DocumentCommandsTest, ViewsSwitchPagesAndTheReportIsDrawnOncePerChoice) {
  window().DataF61Click();  // no kind, no data page
  EXPECT_EQ(window().current_view(), View::kHome);
  EXPECT_TRUE(window().menus().home->isChecked());

  window().menus().kind_action(TestKind::kSieve)->trigger();
  window().menus().data->trigger();
  EXPECT_EQ(window().current_view(), View::kData);
  EXPECT_EQ(window().pages()->currentWidget(), window().data_page(TestKind::kSieve));
  EXPECT_EQ(window().pages()->currentWidget()->objectName(), "Sieve");

  window().menus().report->trigger();
  EXPECT_EQ(window().pages()->currentWidget(), window().report_page());
  EXPECT_EQ(report_.generated, 1);
  // The report is drawn only when the view changes to it or when RefreshCurrentView is called.
  window().button_bar()->report_button()->click();  // already showing: nothing
  EXPECT_EQ(report_.generated, 1);
  window().RefreshCurrentView();
  EXPECT_EQ(report_.generated, 2);
  window().button_bar()->refresh_button()->click();  // only the floating preview's
  EXPECT_EQ(report_.generated, 2);

  window().button_bar()->headings_button()->click();
  EXPECT_EQ(window().current_view(), View::kHeadings);
  EXPECT_TRUE(window().menus().headings->isChecked());
  window().button_bar()->home_button()->click();
  EXPECT_EQ(window().pages()->currentWidget(), reinterpret_cast<QWidget*>(window().home_page()));
}

// Key clicks go to the window itself, so these check the F6 to F9 shortcuts rather than calling
// the slots directly.
TEST_F(DocumentCommandsTest, FunctionKeysChooseTheViews) {
  window().menus().kind_action(TestKind::kSieve)->trigger();
  const struct {
    Qt::Key key;
    View view;
  } cases[] = {{Qt::Key_F6, View::kData},
               {Qt::Key_F7, View::kReport},
               {Qt::Key_F8, View::kHeadings},
               {Qt::Key_F9, View::kHome}};
  for (const auto& c : cases) {
    QTest::keyClick(&window(), c.key);
    EXPECT_EQ(window().current_view(), c.view) << c.key;
  }
}

// A load while the report is current draws it once more and stays on the Report view.
TEST_F(DocumentCommandsTest, OpeningAFileWhileTheReportShowsRedrawsIt) {
  window().menus().kind_action(TestKind::kSieve)->trigger();
  window().ReportF71Click();
  const int before = report_.generated;
  ASSERT_TRUE(window().QuickLoad(CopySample("a.siv")));
  EXPECT_EQ(report_.generated, before + 1);
  EXPECT_EQ(window().current_view(), View::kReport);
}

// DocumentReplaced fires on New, on a load and also on a failed load, which empties the document.
TEST_F(DocumentCommandsTest, DataPagesHearWhenTheDocumentIsReplaced) {
  int replaced = 0;
  QObject::connect(&window(), &MainWindow::DocumentReplaced, [&replaced] { ++replaced; });
  window().menus().kind_action(TestKind::kSieve)->trigger();
  EXPECT_EQ(replaced, 1);
  ASSERT_TRUE(window().QuickLoad(CopySample("a.siv")));
  EXPECT_EQ(replaced, 2);
  window().QuickLoad(workspace_.File("missing.siv"));
  EXPECT_EQ(replaced, 3);  // emptied
}

// Because Data is the current view, the replacement page becomes the shown widget at once.
TEST_F(DocumentCommandsTest, DataPageCanBeReplacedByTheKindsOwnPage) {
  window().menus().kind_action(TestKind::kSieve)->trigger();
  window().DataF61Click();
  auto* page = new QLabel(QStringLiteral("sieve grid"));
  window().SetDataPage(TestKind::kSieve, page);
  EXPECT_EQ(window().data_page(TestKind::kSieve), page);
  EXPECT_EQ(window().pages()->currentWidget(), page);
}

}  // namespace
}  // namespace qx::ui

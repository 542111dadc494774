// The Report page's commands: orientation, font sizes and font dialogs,
// Save Fonts, Layout, printing without a printer, and export.
#include "ui/report/report_controller.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/report/report_fonts.h"
#include "kinds/sieve/sieve_page.h"
#include "report_page_fixture.h"
#include "support/command_output.h"
#include "ui/report/report_preview.h"
#include "ui/report/report_tool_bar.h"

namespace qx::ui {
namespace {

using testing::CommandOutput;
using testing::Quoted;
using testing::ReportPageTest;

// True when part occurs anywhere in text; used on command output and on captured dialog messages.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// "Page size: 612 x 792 pts (letter)" -> whether the page is wider than high.
bool PdfIsLandscape(const std::filesystem::path& pdf) {
  // Reads the two numbers after "Page size:" in pdfinfo's output: 612 x 792 gives 612 > 792,
  // false. When pdfinfo fails, CommandOutput is empty and the page counts as not landscape.
  const std::string info = CommandOutput("pdfinfo " + Quoted(pdf));
  const auto at = info.find("Page size:");
  if (at == std::string::npos) return false;
  double width = 0;
  double height = 0;
  std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &width, &height);
  return width > height;
}

// Counts ReportGenerated and ReportViewRequested, so a test can check how many regenerations and
// view requests one command causes.
class ReportControllerTest : public ReportPageTest {
 protected:
  ReportControllerTest() {
    QObject::connect(controller_.get(), &ReportController::ReportGenerated,
                     [this] { ++generations_; });
    QObject::connect(controller_.get(), &ReportController::ReportViewRequested,
                     [this] { ++report_view_requests_; });
  }

  // The printer writes PDF files, so that printing needs no printer.
  void PrintToFile(const std::filesystem::path& pdf) {
    // Redirects the controller's own printer to a PDF file; every later job through it, from the
    // tool bar or the dialog, lands there.
    QPrinter& printer = controller_->printer().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
  }

  int generations_ = 0;
  int report_view_requests_ = 0;
};

TEST_F(ReportControllerTest, LandscapeRegeneratesWithLandscapePages) {
  controller_->Generate();
  const QSize portrait = preview()->page_size();
  ASSERT_LT(portrait.width(), portrait.height());

  tool_bar()->landscape_box()->click();
  // Two generations: the explicit one above and the one the Landscape box causes. The pages keep
  // their size, only with width and height swapped.
  EXPECT_EQ(generations_, 2);
  EXPECT_EQ(controller_->orientation(), PageOrientation::kLandscape);
  EXPECT_EQ(controller_->report().orientation, PageOrientation::kLandscape);
  EXPECT_EQ(preview()->page_size(), portrait.transposed());

  tool_bar()->landscape_box()->click();
  EXPECT_EQ(controller_->report().orientation, PageOrientation::kPortrait);
  EXPECT_EQ(preview()->page_size(), portrait);
}

TEST_F(ReportControllerTest, FontSizeButtonsStepTextSizesWithinSixToFourteen) {
  // The buttons move System Text one point and give User Text the same size. At the bounds 6 and
  // 14 nothing changes: the fonts compare equal and nothing regenerates. The tool tip gains the
  // new size only on a change, so the unchanged cases keep the reset text.
  const struct {
    double start;
    QPushButton* button;
    double size;
    const char* tool_tip;
  } cases[] = {
      {6, tool_bar()->smaller_text_button(), 6, "Font Size"},
      {14, tool_bar()->larger_text_button(), 14, "Font Size"},
      {10, tool_bar()->larger_text_button(), 11, "Font Size 11"},
      {7, tool_bar()->smaller_text_button(), 6, "Font Size 6"},
  };
  for (const auto& c : cases) {
    // Each case starts alike: a known System Text size, User Text at 9 so that a copied size
    // shows, the tool tip reset and the counter cleared.
    ReportFonts& fonts = session_->fonts();
    fonts.SetSize(FontRole::kSystemText, c.start);
    fonts.SetSize(FontRole::kUserText, 9);
    tool_bar()->SetFontSizeToolTip(QStringLiteral("Font Size"));
    const ReportFonts before = fonts;
    generations_ = 0;

    c.button->click();
    const bool changed = c.size != c.start;
    EXPECT_EQ(fonts.SystemTextFont().size, c.size) << c.start;
    EXPECT_EQ(fonts.UserTextFont().size, changed ? c.size : 9) << c.start;
    if (!changed) {
      EXPECT_EQ(fonts, before) << c.start;
    }
    EXPECT_EQ(tool_bar()->smaller_text_button()->toolTip().toStdString(), c.tool_tip);
    EXPECT_EQ(tool_bar()->larger_text_button()->toolTip().toStdString(), c.tool_tip);
    // The Report page is showing: a change is seen at once.
    EXPECT_EQ(generations_, changed ? 1 : 0) << c.start;
  }
}

TEST_F(ReportControllerTest, FontSizeChangeWaitsWhileTheReportIsNotShowing) {
  // Hidden page: the size still changes, but generation waits until the Report page shows.
  page()->hide();
  tool_bar()->larger_text_button()->click();
  EXPECT_EQ(session_->fonts().SystemTextFont().size, 11);
  EXPECT_EQ(generations_, 0);
}

// The font dialog starts with the role's face, size, style and colour, and
// gives the role all four; the pitch stays and the height follows the size.
TEST_F(ReportControllerTest, FontDialogGivesTheRoleFaceSizeStyleAndColour) {
  RoleFont title = session_->fonts().role(FontRole::kTitle);
  // 0x0000C0 is stored blue-green-red, so the dialog must start with red 0xC0. The variable pitch
  // is set to show that the dialog leaves it alone.
  title.font.color = 0x0000C0;  // dark red
  title.pitch = FontPitch::kVariable;
  session_->fonts().SetRole(FontRole::kTitle, title);

  QFont chosen(QStringLiteral("DejaVu Serif"));
  chosen.setPointSize(12);
  chosen.setItalic(true);
  chosen.setUnderline(true);
  chosen.setBold(false);
  // The answer's colour 0x10, 0x80, 0xF0 must come back as 0xF08010 in the role. Its face, size
  // and style flags replace the role's, followed by one Report view request and one generation.
  report_dialogs_.font_answer = ui::FontChoice{chosen, QColor(0x10, 0x80, 0xF0)};
  tool_bar()->font_action(FontRole::kTitle)->trigger();

  EXPECT_EQ(report_dialogs_.font_dialogs, 1);
  EXPECT_EQ(report_dialogs_.last_initial.font.family().toStdString(), "Arial");
  EXPECT_EQ(report_dialogs_.last_initial.font.pointSize(), 18);
  EXPECT_TRUE(report_dialogs_.last_initial.font.bold());
  EXPECT_EQ(report_dialogs_.last_initial.color, QColor(0xC0, 0, 0));
  const RoleFont& now = session_->fonts().role(FontRole::kTitle);
  EXPECT_EQ(now.font.name, "DejaVu Serif");
  EXPECT_EQ(now.font.size, 12);
  EXPECT_FALSE(now.font.bold);
  EXPECT_TRUE(now.font.italic);
  EXPECT_TRUE(now.font.underline);
  EXPECT_FALSE(now.font.strike_out);
  EXPECT_EQ(now.font.color, 0xF08010u);  // 0x00BBGGRR
  EXPECT_EQ(now.pitch, FontPitch::kVariable);
  EXPECT_EQ(now.height, HeightForSize(12));
  EXPECT_EQ(report_view_requests_, 1);
  EXPECT_EQ(generations_, 1);

  // The colour is saved with the fonts and comes back with them.
  ASSERT_TRUE(session_->SaveFonts());
  session_->fonts().SetRole(FontRole::kTitle, MakeRoleFont("Arial", 18, true));
  session_->LoadFonts(InfoOf(TestKind::kSieve).font_file);
  EXPECT_EQ(session_->fonts().role(FontRole::kTitle).font.color, 0xF08010u);
}

TEST_F(ReportControllerTest, CancelledFontDialogStillShowsTheReportOnce) {
  // The main window's Report view generates the report itself.
  QObject::connect(controller_.get(), &ReportController::ReportViewRequested, controller_.get(),
                   &ReportController::Generate);
  const ReportFonts before = session_->fonts();
  report_dialogs_.font_answer = std::nullopt;
  const FontRole roles[] = {FontRole::kName,     FontRole::kAddress,    FontRole::kSystemText,
                            FontRole::kUserText, FontRole::kDisclaimer, FontRole::kTitle};
  for (const FontRole role : roles)
    tool_bar()->font_action(role)->trigger();
  EXPECT_EQ(report_dialogs_.font_dialogs, 6);
  EXPECT_EQ(session_->fonts(), before);
  EXPECT_EQ(report_view_requests_, 6);
  EXPECT_EQ(generations_, 6);
}

TEST_F(ReportControllerTest, PointsTheChartLeavesOutAreNamedOnce) {
  auto& sieve = dynamic_cast<sieve::SievePage&>(session_->document().page(TestKind::kSieve));
  // A size of 0 in row 3 makes the chart leave that point out and name it in one message. Zooming
  // redraws the recorded report and must not repeat the message.
  sieve.data().grid.SetCell(sieve::kSizeCol, 3, "0");
  controller_->Generate();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_TRUE(Contains(dialogs_.messages[0], "Data Error on row 3")) << dialogs_.messages[0];
  // The preview is drawn from the recorded report: no second message.
  tool_bar()->zoom_in_button()->click();
  EXPECT_EQ(dialogs_.messages.size(), 1u);
}

TEST_F(ReportControllerTest, FontsMenuListsTheSixCommands) {
  QStringList texts;
  for (const QAction* action : tool_bar()->fonts_menu()->actions())
    texts << action->text();
  EXPECT_EQ(texts, QStringList({"&Name Font", "&Addres Font", "&System Text Font",
                                "&User Text Font", "&Disclaimer Font", "&Title Font"}));
}

TEST_F(ReportControllerTest, SaveFontsWritesTheKindsFileOrShowsWhyNot) {
  // Save Fonts writes the kind's file into the workspace's fonts folder, 95 bytes for each of six
  // roles, and posts one status note ending with the full path.
  const std::filesystem::path fonts = workspace_.path() / "fonts";
  session_->fonts().SetSize(FontRole::kUserText, 12);
  QStringList notes;
  QObject::connect(controller_.get(), &ReportController::StatusMessage,
                   [&](const QString& text) { notes << text; });
  tool_bar()->save_fonts_button()->click();
  EXPECT_TRUE(dialogs_.errors.empty());
  ASSERT_TRUE(std::filesystem::exists(fonts / "SieveQ3.fnt"));
  // The status bar says what was written and where.
  ASSERT_EQ(notes.size(), 1);
  EXPECT_TRUE(notes[0].endsWith(QString::fromStdString((fonts / "SieveQ3.fnt").string())))
      << notes[0].toStdString();
  EXPECT_EQ(std::filesystem::file_size(fonts / "SieveQ3.fnt"), 6u * 95u);

  // With the folder gone the save fails: one error dialog naming the file, and no new status note.
  std::filesystem::remove_all(fonts);
  tool_bar()->save_fonts_button()->click();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(Contains(dialogs_.errors[0], "SieveQ3.fnt")) << dialogs_.errors[0];
  EXPECT_EQ(notes.size(), 1);  // a failed save claims nothing
}

TEST_F(ReportControllerTest, LayoutRequestsTheCurrentKindsOptions) {
  // Layout stays disabled until a report exists, then emits LayoutRequested with the open
  // document's kind, here sieve.
  EXPECT_FALSE(tool_bar()->layout_button()->isEnabled());  // nothing generated yet
  controller_->Generate();
  ASSERT_TRUE(tool_bar()->layout_button()->isEnabled());
  std::optional<TestKind> requested;
  QObject::connect(controller_.get(), &ReportController::LayoutRequested,
                   [&](TestKind kind) { requested = kind; });
  tool_bar()->layout_button()->click();
  EXPECT_EQ(requested, TestKind::kSieve);
}

TEST_F(ReportControllerTest, PrintingWithoutPrinterSaysSoAndReturns) {
  // Skipped where printers exist, since a real job would print. Without a printer, the tool bar
  // shows one error dialog, while the File > Print entry point returns an error Status and shows
  // nothing. The time limit checks that neither path hangs.
  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "this system has printers; a job would really be printed";
  const auto start = std::chrono::steady_clock::now();
  controller_->Generate();

  tool_bar()->print_button()->click();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(Contains(dialogs_.errors[0], "No printer")) << dialogs_.errors[0];

  // File > Print and the "PRINT" command line: an Error, and no message box.
  const ReportEntryPoints entry = controller_->EntryPoints();
  const Status printed = entry.print();
  ASSERT_FALSE(printed);
  EXPECT_TRUE(Contains(printed.error().message, "No printer")) << printed.error().message;
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(ReportControllerTest, ToolBarPrintKeepsTheReportsOrientationFilePrintThePrinters) {
  const std::filesystem::path recorded = output_ / "recorded.pdf";
  const std::filesystem::path system = output_ / "system.pdf";
  // With the Landscape box set, the tool bar print follows the report and gives a landscape PDF,
  // yet the printer keeps its portrait orientation afterwards.
  tool_bar()->landscape_box()->click();

  PrintToFile(recorded);
  tool_bar()->print_button()->click();
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front();
  EXPECT_TRUE(PdfIsLandscape(recorded));
  // Printing the landscape report left the printer as it was set up.
  EXPECT_EQ(controller_->printer().orientation(), PageOrientation::kPortrait);

  // The fake dialog redirects the printer to a second PDF. Printing through the dialog uses the
  // printer's own portrait orientation, and the text check confirms that the report reached the
  // file.
  report_dialogs_.set_up_printer = [&](QPrinter&) { PrintToFile(system); };
  ASSERT_TRUE(controller_->PrintWithPrinterDialog());
  EXPECT_EQ(report_dialogs_.print_dialogs, 1);
  EXPECT_FALSE(PdfIsLandscape(system));
  EXPECT_TRUE(
      Contains(CommandOutput("pdftotext " + Quoted(system) + " -"), "Sieve Analysis Report"));

  // A cancelled print dialog prints nothing.
  std::filesystem::remove(system);
  // A cancelled print dialog still returns success, but no file is written.
  report_dialogs_.print_answer = false;
  EXPECT_TRUE(controller_->PrintWithPrinterDialog());
  EXPECT_FALSE(std::filesystem::exists(system));
}

TEST_F(ReportControllerTest, PrintOptionsRegenerateOnOkOnly) {
  controller_->Generate();
  generations_ = 0;
  // Cancelling Print Options regenerates nothing. Accepting with landscape A4 regenerates once and
  // takes A4 as the report's paper, while the report's orientation still comes from the Landscape
  // box, here portrait.
  report_dialogs_.set_up_answer = false;
  tool_bar()->print_options_button()->click();
  EXPECT_EQ(report_dialogs_.set_up_dialogs, 1);
  EXPECT_EQ(generations_, 0);

  report_dialogs_.set_up_answer = true;
  report_dialogs_.set_up_printer = [](QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageSize(QPageSize(QPageSize::A4));
  };
  tool_bar()->print_options_button()->click();
  EXPECT_EQ(generations_, 1);
  // The paper follows the printer; the orientation stays the Landscape box's.
  EXPECT_EQ(controller_->report().paper, PaperSize::kA4);
  EXPECT_EQ(controller_->report().orientation, PageOrientation::kPortrait);

  // The report system runs for the printer's orientation.
  const std::filesystem::path pdf = output_ / "options.pdf";
  // Export, unlike the tool bar print, runs with the printer's landscape orientation.
  ASSERT_TRUE(controller_->EntryPoints().export_report(pdf.string(), ReportFormat::kPdf));
  EXPECT_TRUE(PdfIsLandscape(pdf));
}

TEST_F(ReportControllerTest, ExportWritesPdfAndHtmlThatCarryTheReport) {
  const ReportEntryPoints entry = controller_->EntryPoints();
  const std::filesystem::path pdf = output_ / "report.pdf";
  const std::filesystem::path html = output_ / "report.html";
  ASSERT_TRUE(entry.export_report(pdf.string(), ReportFormat::kPdf));
  ASSERT_TRUE(entry.export_report(html.string(), ReportFormat::kHtml));

  // -layout keeps the page's text arrangement, so the expected phrases are searched in readable
  // lines; an empty result means pdftotext failed or is absent.
  const std::string text = CommandOutput("pdftotext -layout " + Quoted(pdf) + " -");
  ASSERT_FALSE(text.empty()) << "pdftotext could not read the report";
  for (const char* expected : {"Sieve Analysis Report", "24-0117", "Brennan Civil Contractors"})
    EXPECT_TRUE(Contains(text, expected)) << expected;
  EXPECT_FALSE(PdfIsLandscape(pdf));
  EXPECT_GT(std::filesystem::file_size(html), 0u);

  // Exporting into a folder that does not exist returns a failed Status and, being an entry point,
  // shows no error dialog.
  const Status failed =
      entry.export_report((output_ / "missing" / "report.pdf").string(), ReportFormat::kPdf);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(dialogs_.errors.empty());
}

}  // namespace
}  // namespace qx::ui

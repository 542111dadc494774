// Printing: a clear error when no printer can take the job, and the
// recorded pages, paper and orientation on a printer that can.
#include "report/report_printing.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "report_test_support.h"
#include "sample_report.h"
#include "support/command_output.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::CommandOutput;
using testing::Quoted;

// The checks run in order. An empty printer list fails first whatever was chosen, then an empty
// choice fails, then a choice missing from the list, whose message quotes its name. A listed
// choice passes.
TEST(CheckPrinterReadyTest, NamesWhatIsMissing) {
  struct Case {
    std::string chosen;
    std::vector<std::string> available;
    std::string message_part;  // "" when the printer is ready
  };
  const Case cases[] = {
      {"", {}, "No printer is installed"},
      {"Lab LaserJet", {}, "No printer is installed"},
      {"", {"Lab LaserJet"}, "No printer is chosen"},
      {"Office", {"Lab LaserJet"}, "The printer \"Office\" is not available"},
      {"Lab LaserJet", {"Office", "Lab LaserJet"}, ""},
  };
  for (const Case& c : cases) {
    const Status status = CheckPrinterReady(c.chosen, c.available);
    if (c.message_part.empty()) {
      EXPECT_TRUE(status) << c.chosen;
    } else {
      // ASSERT_FALSE ends the test at the first case that passes unexpectedly, before error() is
      // read from a successful status.
      ASSERT_FALSE(status) << c.chosen;
      EXPECT_NE(status.error().message.find(c.message_part), std::string::npos)
          << status.error().message;
    }
  }
}

// Each test gets a 40 x 20 picture in its own temporary folder for the sample report to load.
class PrintReportTest : public ::testing::Test {
 protected:
  PrintReportTest() {
    testing::ColourfulPicture(40, 20).save(QString::fromStdString(picture_.string()));
  }

  testing::TempFolder folder_;
  std::filesystem::path picture_ = folder_ / "logo.bmp";
};

TEST_F(PrintReportTest, WithoutAnyPrinterGivesAnErrorAndNoJob) {
  // The test is skipped on systems with printers, since this default printer would then be a real
  // device. Only with none installed can the failure be checked.
  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "this system has printers; a job would really be printed";
  QPrinter printer(QPrinter::HighResolution);
  const Status status = PrintReport(testing::RecordSampleReport(picture_), printer);
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().message.find("No printer is installed"), std::string::npos)
      << status.error().message;
}

TEST_F(PrintReportTest, PrintsTheRecordedOrientationAndTheChosenPageRange) {
  const auto output = folder_ / "printed.pdf";
  QPrinter printer(QPrinter::HighResolution);
  // Printing to a PDF file needs no printer and lets pdfinfo and pdftotext inspect the result.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(output.string()));
  // The printer is set to portrait but the report is recorded landscape. The landscape page size
  // checked below shows that the report's orientation wins.
  printer.setPageOrientation(QPageLayout::Portrait);
  std::vector<std::pair<int, int>> progress;
  const auto hear = [&](int page, int count) { progress.emplace_back(page, count); };
  ASSERT_TRUE(PrintReport(testing::RecordSampleReport(picture_, PageOrientation::kLandscape),
                          printer, hear));
  // For each printed page, progress gives the job's page number and the job's page count.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
  std::string info = CommandOutput("pdfinfo " + Quoted(output));
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       792 x 612 pts"), std::string::npos) << info;
  // The report's own margins place the text: nothing is shifted by the
  // printer's margins.
  const std::string boxes = CommandOutput("pdftotext -f 2 -l 2 -bbox " + Quoted(output) + " -");
  // Page 2's remark is drawn at x = 1 inch, which is 72 points. A text box starting exactly there
  // means no printer margin was added.
  EXPECT_NE(boxes.find("xMin=\"72.000000\""), std::string::npos) << boxes;

  printer.setPrintRange(QPrinter::PageRange);
  // A range of 2 to 2 makes a one-page job. Progress counts within the job, while the page macros
  // still show the report's own numbers, "Page 2 of 2".
  printer.setFromTo(2, 2);
  progress.clear();
  ASSERT_TRUE(PrintReport(testing::RecordSampleReport(picture_), printer, hear));
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 1}}));  // a job of one page
  info = CommandOutput("pdfinfo " + Quoted(output));
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  // This sample is recorded portrait, so the page size follows it back to Letter portrait.
  EXPECT_NE(info.find("Page size:       612 x 792 pts"), std::string::npos) << info;
  const std::string text = CommandOutput("pdftotext " + Quoted(output) + " -");
  EXPECT_NE(text.find("Page 2 of 2"), std::string::npos) << text;

  // A range beyond the report prints nothing rather than a blank sheet.
  printer.setFromTo(3, 4);
  const Status beyond = PrintReport(testing::RecordSampleReport(picture_), printer);
  ASSERT_FALSE(beyond);
  // The error states how many pages the report has.
  EXPECT_NE(beyond.error().message.find("has 2 page(s)"), std::string::npos);
}

TEST_F(PrintReportTest, TheJobIsNamedAfterTheTest) {
  const auto output = folder_ / "printed.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(output.string()));
  // The report's title becomes both the printer's document name and the PDF's Title entry.
  RecordedReport report = testing::RecordSampleReport(picture_);
  report.title = "24-0117-12.siv";
  ASSERT_TRUE(PrintReport(report, printer));
  EXPECT_EQ(printer.docName().toStdString(), "24-0117-12.siv");
  const std::string info = CommandOutput("pdfinfo " + Quoted(output));
  EXPECT_NE(info.find("Title:           24-0117-12.siv\n"), std::string::npos) << info;
}

// The printer's default paper decides the report's: A4 stays A4, any other
// sheet lays out on Letter.
TEST(PaperOfPageSizeTest, A4IsA4AndEverythingElseLetter) {
  EXPECT_EQ(PaperOfPageSize(QPageSize(QPageSize::A4)), PaperSize::kA4);
  EXPECT_EQ(PaperOfPageSize(QPageSize(QPageSize::Letter)), PaperSize::kLetter);
  EXPECT_EQ(PaperOfPageSize(QPageSize(QPageSize::Legal)), PaperSize::kLetter);
  EXPECT_EQ(PaperOfPageSize(QPageSize(QPageSize::A3)), PaperSize::kLetter);
  // A default-constructed QPageSize is not a valid size and also falls back to Letter.
  EXPECT_EQ(PaperOfPageSize(QPageSize()), PaperSize::kLetter);
}

}  // namespace
}  // namespace qx

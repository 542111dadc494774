// PDF export, checked with the poppler tools a user's reader relies on:
// the pages, their texts with page numbers, embedded fonts and pictures
// stored without JPEG compression.
#include "report/pdf_export.h"

#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/safe_save.h"
#include "report_test_support.h"
#include "sample_report.h"
#include "support/command_output.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::CommandOutput;
using testing::Quoted;

// Each test gets a fresh temporary folder holding a 120 x 60 picture and a PDF path whose name
// contains a space, so every command line passes the path through Quoted.
class PdfExportTest : public ::testing::Test {
 protected:
  PdfExportTest() {
    // The picture is written before any test body runs, because RecordSampleReport loads it from
    // this path when it records page 1.
    testing::ColourfulPicture(120, 60).save(QString::fromStdString(picture_.string()));
  }

  std::string Tool(const std::string& tool, const std::string& arguments = {}) const {
    // The trailing "-" sends the tool's output to standard output. An empty result is recorded as
    // a failure but still returned, so the caller's searches also fail and show the output.
    const std::string output = CommandOutput(tool + " " + arguments + " " + Quoted(pdf_) + " -");
    EXPECT_FALSE(output.empty()) << tool << " could not read " << pdf_;
    return output;
  }

  testing::TempFolder folder_;
  std::filesystem::path picture_ = folder_ / "signature.bmp";
  std::filesystem::path pdf_ = folder_ / "Sieve 12-345.pdf";
};

TEST_F(PdfExportTest, PagesHoldTheirSearchableTextsWithPageNumbers) {
  ASSERT_TRUE(ExportPdf(testing::RecordSampleReport(picture_), pdf_));

  const std::string info = CommandOutput("pdfinfo " + Quoted(pdf_));
  // Letter portrait is 8.5 x 11 in, which is 612 x 792 points at 72 per inch. The title expected
  // here is the PDF's file name without its extension.
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       612 x 792 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Sieve 12-345"), std::string::npos) << info;

  const std::string first = Tool("pdftotext", "-f 1 -l 1");
  // The ampersand and angle brackets must come through as literal text, and the degree, plus-minus
  // and micro signs as the same characters. The page macros must read as a two-page report.
  for (const char* text : {"SIEVE ANALYSIS", "Project:", "Bridge 12 & Ramp <B>",
                           "Temperature 23 °C, density ± 0.5 µg", "Page 1 of 2"}) {
    EXPECT_NE(first.find(text), std::string::npos) << text << " not in\n" << first;
  }
  // The remark is drawn only after NewPage, so finding it on page 1 would mean the pages ran
  // together.
  EXPECT_EQ(first.find("Remarks"), std::string::npos);
  const std::string second = Tool("pdftotext", "-f 2 -l 2");
  EXPECT_NE(second.find("Remarks continue here"), std::string::npos) << second;
  EXPECT_NE(second.find("Page 2 of 2"), std::string::npos) << second;
}

TEST_F(PdfExportTest, FontsAreEmbeddedAndPicturesAreNotJpegCompressed) {
  ASSERT_TRUE(ExportPdf(testing::RecordSampleReport(picture_), pdf_));

  // name, type, encoding, emb, sub, uni, object, generation
  std::istringstream fonts(CommandOutput("pdffonts " + Quoted(pdf_)));
  std::string line;
  std::vector<std::string> names;
  while (std::getline(fonts, line)) {
    if (line.empty() || line.starts_with("name") || line.starts_with("---")) continue;
    std::istringstream columns(line);
    std::vector<std::string> words{std::istream_iterator<std::string>(columns), {}};
    ASSERT_GE(words.size(), 7u) << line;
    names.push_back(words[0]);
    // The type column can hold more than one word, so the embedded column is counted from the
    // line's end. It is the fifth word from the last, before sub, uni and the two object numbers.
    EXPECT_EQ(words[words.size() - 5], "yes") << "not embedded: " << line;
  }
  // Sorting makes the check independent of the listing order. Each of the four faces that Arial,
  // bold Arial, Times New Roman and Courier New resolve to appears once.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"LiberationMono", "LiberationSans",
                                             "LiberationSans-Bold", "LiberationSerif"}));

  // One picture at its own size, Flate-compressed ("image"), not "jpeg".
  std::istringstream images(CommandOutput("pdfimages -list " + Quoted(pdf_)));
  std::vector<std::string> rows;
  while (std::getline(images, line)) {
    if (!line.empty() && !line.starts_with("page") && !line.starts_with("---"))
      rows.push_back(line);
  }
  ASSERT_EQ(rows.size(), 1u);
  std::istringstream columns(rows[0]);
  std::vector<std::string> words{std::istream_iterator<std::string>(columns), {}};
  ASSERT_GE(words.size(), 9u);
  // The columns run page, num, type, width, height, color, comp, bpc, enc. The picture was drawn 2
  // x 1 inches but is stored at its saved 120 x 60 pixels, unscaled.
  EXPECT_EQ(words[3], "120");
  EXPECT_EQ(words[4], "60");
  EXPECT_EQ(words[8], "image") << rows[0];

  const auto bytes = ReadFileBytes(pdf_);
  ASSERT_TRUE(bytes);
  // A second check on the raw bytes: no stream may use the DCTDecode filter, the one that holds
  // JPEG data.
  EXPECT_EQ(bytes->find("/DCTDecode"), std::string::npos);
}

TEST_F(PdfExportTest, KeepsTheRecordedPaperAndOrientation) {
  struct Case {
    PaperSize paper;
    PageOrientation orientation;
    const char* size;
  };
  // A4 is 210 x 297 mm, which rounds to 595 x 842 points, and landscape swaps the two. Each case
  // overwrites the same pdf_.
  const Case cases[] = {
      {PaperSize::kLetter, PageOrientation::kLandscape, "792 x 612 pts"},
      {PaperSize::kA4, PageOrientation::kPortrait, "595 x 842 pts"},
      {PaperSize::kA4, PageOrientation::kLandscape, "842 x 595 pts"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ExportPdf(testing::RecordSampleReport(picture_, c.orientation, c.paper), pdf_));
    const std::string info = CommandOutput("pdfinfo " + Quoted(pdf_));
    EXPECT_NE(info.find(c.size), std::string::npos) << c.size << " not in\n" << info;
  }
}

TEST_F(PdfExportTest, TheReportsTitleNamesTheDocument) {
  RecordedReport report = testing::RecordSampleReport(picture_);
  report.title = "24-0117-12.siv";
  ASSERT_TRUE(ExportPdf(report, pdf_));
  const std::string info = CommandOutput("pdfinfo " + Quoted(pdf_));
  // The trailing newline makes the match end with the title, so an explicit title replaces the
  // file name whole, extension included.
  EXPECT_NE(info.find("Title:           24-0117-12.siv\n"), std::string::npos) << info;
}

TEST_F(PdfExportTest, AFailedExportNamesTheFileAndKeepsAnEarlierOne) {
  const auto missing = folder_ / "no folder" / "report.pdf";
  // The folder "no folder" is never created, so writing the file fails. The message must name the
  // path and carry the system's error text.
  const Status status = ExportPdf(testing::RecordSampleReport(picture_), missing);
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().message.find(missing.string()), std::string::npos)
      << status.error().message;
  EXPECT_NE(status.error().message.find("No such file or directory"), std::string::npos)
      << status.error().message;

  ASSERT_TRUE(SaveFileSafely(pdf_, "earlier"));
  // With the save set to fail after 100 bytes, the export must fail and leave the file saved just
  // before still holding "earlier". The setting is cleared before the read so no later test
  // inherits it.
  SetSaveFailureAfterBytesForTesting(100);
  EXPECT_FALSE(ExportPdf(testing::RecordSampleReport(picture_), pdf_));
  SetSaveFailureAfterBytesForTesting(std::nullopt);
  EXPECT_EQ(*ReadFileBytes(pdf_), "earlier");
}

}  // namespace
}  // namespace qx

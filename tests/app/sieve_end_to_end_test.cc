// A sieve test through the whole program without windows: opened from the
// example workspace, shown as JSON, saved again, and exported as a report.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/document_json.h"
#include "core/base/locale.h"
#include "core/base/safe_save.h"
#include "report/report_generation.h"
#include "session/session.h"
#include "support/command_output.h"
#include "support/opened_sample.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::CommandOutput;
using testing::Quoted;
using testing::TempFolder;

class SieveEndToEndTest : public testing::OpenedSampleTest {
 protected:
  // Every test opens the sample 24-0117-12.siv; session_, folder_ and sample_ come from
  // OpenedSampleTest.
  SieveEndToEndTest() : OpenedSampleTest("24-0117-12.siv") {}
};

TEST_F(SieveEndToEndTest, ShowListsHeadingsGridAndComputedBoxes) {
  // Results are computed first so that computed fields such as D10 hold values when DocumentJson
  // reads the page.
  session_.document().page(TestKind::kSieve).ComputeResults();
  const auto json = DocumentJson(session_.document());
  EXPECT_EQ(json["kind"], "Sieve");
  EXPECT_EQ(json["headings"]["1"], "24-0117");
  EXPECT_EQ(json["headings"]["9"], "12");
  const auto& grid = json["grids"]["Sieve"];
  EXPECT_EQ(grid["titles"][2], "% Passing");
  EXPECT_EQ(grid["rows"][0][0], "37.5");
  EXPECT_EQ(grid["rows"][0][2], "100.00");  // the workspace's options: two decimals
  // D10 is only required to be filled, not to hold a given value.
  EXPECT_NE(json["fields"]["D10"], "");
  EXPECT_EQ(json["fields"]["Dirty Dry"], "3465.2");
}

TEST_F(SieveEndToEndTest, SavingAgainKeepsEveryByte) {
  const std::filesystem::path copy = folder_ / "copy.siv";
  // Saving under a new name leaves the sample untouched for the byte comparison below.
  session_.document().SetFileName(copy.string());
  ASSERT_TRUE(session_.document().Save().ok());
  EXPECT_EQ(ReadFileBytes(copy).value(), ReadFileBytes(sample_).value());
}

TEST_F(SieveEndToEndTest, PdfReportCarriesTheTextsAndEmbedsItsFonts) {
  const std::filesystem::path pdf = folder_ / "report.pdf";
  const RecordedReport report = GenerateReport(session_.MakeReportInputs());
  ASSERT_TRUE(ExportReport(report, pdf, ReportFileFormat::kPdf).ok());

  // This relies on pdftotext and pdffonts being on the path; an empty result is taken to mean the
  // report could not be read as text.
  const std::string text = CommandOutput("pdftotext -layout " + Quoted(pdf) + " -");
  ASSERT_FALSE(text.empty()) << "pdftotext could not read the report";
  for (const char* expected :
       {"Sieve Analysis Report", "Project Number:", "24-0117", "Sample Type:", "Crushed Stone 20mm",
        "To: Brennan Civil Contractors", "Gradation within the base course",
        "Results relate only to the sample tested", "Sieve Size (mm)", "gravel"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // pdffonts: a header of two lines, then per font "... emb sub uni object-id gen".
  std::istringstream fonts(CommandOutput("pdffonts " + Quoted(pdf)));
  std::string line;
  int font_count = 0;
  for (int skip = 0; skip < 2; ++skip)
    std::getline(fonts, line);
  while (std::getline(fonts, line)) {
    std::istringstream words(line);
    std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
    ASSERT_GE(columns.size(), 5u) << line;
    // Counting from the end reaches the emb column, because the name and type columns before it
    // can hold spaces (a type such as "Type 1C", for example).
    EXPECT_EQ(columns[columns.size() - 5], "yes") << "not embedded: " << line;
    ++font_count;
  }
  // At least one font line is required, so a report with no font rows cannot pass the loop above
  // without checking anything.
  EXPECT_GE(font_count, 1);
}

TEST_F(SieveEndToEndTest, HtmlReportCarriesTheSameTexts) {
  const std::filesystem::path html = folder_ / "report.html";
  const RecordedReport report = GenerateReport(session_.MakeReportInputs());
  ASSERT_TRUE(ExportReport(report, html, ReportFileFormat::kHtml).ok());
  const std::string page = ReadFileBytes(html).value();
  // The PNG data URI shows that the HTML report carries its images inline rather than as separate
  // files.
  for (const char* expected : {"Sieve Analysis Report", "24-0117", "Brennan Civil Contractors",
                               "data:image/png;base64,"}) {
    EXPECT_NE(page.find(expected), std::string::npos) << expected;
  }
}

}  // namespace
}  // namespace qx

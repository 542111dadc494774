// The report canvas drawing through the recorder: what it lays out with the
// recorder's metrics lands in the PDF exactly there (right-aligned text ends
// at its edge, wrapped lines break where the canvas broke them).
#include <QString>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/report/memo_buffer.h"
#include "core/report/report_canvas.h"
#include "report/pdf_export.h"
#include "report/recording_device.h"
#include "support/command_output.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::CommandOutput;
using testing::Quoted;

struct PdfLine {
  std::string text;  // the words joined by single blanks
  double x_min = 0;  // inches
  double x_max = 0;
};

// The text lines of one page as the PDF reader finds them, top to bottom:
// words of the same top belong to one line.
std::vector<PdfLine> PdfLines(const std::filesystem::path& pdf, int page) {
  const std::string page_text = std::to_string(page);
  std::istringstream output(CommandOutput("pdftotext -bbox -f " + page_text + " -l " + page_text +
                                          " " + Quoted(pdf) + " -"));
  std::vector<PdfLine> lines;
  double line_top = -1;
  std::string row;
  const auto number = [&](const std::string& name) {
    const auto at = row.find(name + "=\"") + name.size() + 2;
    double value = 0;
    std::from_chars(row.data() + at, row.data() + row.size(), value);
    return value / 72;
  };
  while (std::getline(output, row)) {
    if (row.find("<word ") == std::string::npos) continue;
    const auto start = row.find('>') + 1;
    const std::string word = row.substr(start, row.find("</word>") - start);
    if (lines.empty() || std::abs(number("yMin") - line_top) > 0.01) {
      lines.push_back({word, number("xMin"), number("xMax")});
      line_top = number("yMin");
    } else {
      lines.back().text += " " + word;
      lines.back().x_max = number("xMax");
    }
  }
  return lines;
}

TEST(CanvasOutputTest, AlignedAndWrappedTextKeepsItsPlaceInThePdf) {
  testing::TempFolder folder;
  RecordingDevice device;
  ReportCanvas canvas(device);
  ReportFont font;
  font.name = "Times New Roman";
  font.size = 11;
  canvas.SetFont(font);
  canvas.Home();
  MemoBuffer memo(
      "Reporting of these test results constitutes a testing service only. Engineering "
      "interpretation or evaluation of test results is provided only on written request.",
      1.0, 4.0, TextJustify::kRight);
  const std::vector<std::string> wrapped = canvas.WrapMemo(memo);
  ASSERT_GE(wrapped.size(), 3u);
  canvas.PrintMemo(memo, 0, false);
  canvas.SetFontSize(8);
  canvas.PrintRight(
      "Page " + std::string(kCurrentPageMacro) + " of " + std::string(kTotalPagesMacro),
      canvas.PageWidth() - canvas.MarginRight());
  canvas.NewPage();
  canvas.Print("Second page");
  const auto pdf = folder / "canvas.pdf";
  ASSERT_TRUE(ExportPdf(device.TakeReport(), pdf));

  const std::vector<PdfLine> lines = PdfLines(pdf, 1);
  ASSERT_EQ(lines.size(), wrapped.size() + 1);
  for (std::size_t i = 0; i < wrapped.size(); ++i) {
    EXPECT_EQ(lines[i].text, wrapped[i]);
    EXPECT_NEAR(lines[i].x_max, 4.0, 0.0002) << wrapped[i];
  }
  EXPECT_EQ(lines.back().text, "Page 1 of 2");
  EXPECT_NEAR(lines.back().x_max, 8.0, 0.0002);
  ASSERT_EQ(PdfLines(pdf, 2).size(), 1u);
  EXPECT_NEAR(PdfLines(pdf, 2)[0].x_min, 0.5, 0.0002);
}

}  // namespace
}  // namespace qx

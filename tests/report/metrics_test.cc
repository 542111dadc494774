// Text measured by the recorder is exactly as wide on every output: the
// preview image at screen resolution and the PDF at printer resolution.
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "report/canvas_font.h"
#include "report/page_renderer.h"
#include "report/pdf_export.h"
#include "report/recording_device.h"
#include "support/command_output.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::CommandOutput;
using testing::Quoted;
using testing::TempFolder;

struct FontCase {
  const char* name;
  double size;
  bool bold;
};

constexpr FontCase kFontCases[] = {
    {"Arial", 10, false},      {"Arial", 9, true},  {"Times New Roman", 11, false},
    {"Courier New", 8, false}, {"Arial", 18, true},
};

// A line of report text whose last word, "H", the PDF reader boxes alone.
constexpr const char* kText = "Specimen compacted at 2.15% moisture, dry density 1936 kg/m3 H";

ReportFont FontOf(const FontCase& font_case) {
  ReportFont font;
  font.name = font_case.name;
  font.size = font_case.size;
  font.bold = font_case.bold;
  return font;
}

// The right end of dark pixels on row band [top, bottom) of the image.
int RightmostInk(const QImage& image, int top, int bottom) {
  int right = -1;
  for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) right = std::max(right, x);
    }
  }
  return right;
}

TEST(TextMetricsTest, FontsResolveToMetricCompatibleFaces) {
  // The widths below hold only if the common Windows faces are replaced by
  // faces of the same metrics.
  RecordingDevice device;
  ReportFont arial;
  ReportFont times;
  times.name = "Times New Roman";
  ReportFont courier;
  courier.name = "Courier New";
  courier.size = 12;
  // Advances from the faces' tables, in 2048ths of the font size: digits
  // 1139 in Arial and 1024 in Times New Roman; Courier New 0.6 of the size.
  EXPECT_NEAR(device.TextWidth("0000000000", arial), 10 * 10 * 1139.0 / 2048 / 72, 1e-4);
  EXPECT_NEAR(device.TextWidth("0000000000", times), 10 * 10 * 1024.0 / 2048 / 72, 1e-4);
  EXPECT_NEAR(device.TextWidth("abc", courier), 3 * 12 * 0.6 / 72, 1e-4);
}

TEST(TextMetricsTest, WidthIsTheSameInTheRecorderThePreviewAndThePdf) {
  TempFolder folder;
  RecordingDevice device;
  double widths[std::size(kFontCases)];
  double baseline = 1;
  for (std::size_t i = 0; i < std::size(kFontCases); ++i) {
    const ReportFont font = FontOf(kFontCases[i]);
    widths[i] = device.TextWidth(kText, font);
    device.DrawText(0.5, baseline, kText, font);
    baseline += 1;
  }
  const RecordedReport report = device.TakeReport();

  // The preview at 96 dpi: the ink ends where the measured width ends.
  const QImage image = RenderPageImage(report, 0, 96);
  for (std::size_t i = 0; i < std::size(kFontCases); ++i) {
    const int baseline_pixel = static_cast<int>((1 + static_cast<double>(i)) * 96);
    const int right = RightmostInk(image, baseline_pixel - 30, baseline_pixel);
    // The ink stops short of the advance by the last letter's right bearing.
    const double bearing =
        QFontMetricsF(ToQFont(FontOf(kFontCases[i]))).rightBearing(QChar('H')) / kUnitsPerInch;
    EXPECT_NEAR(right + 1, (0.5 + widths[i] - bearing) * 96, 1.0)
        << kFontCases[i].name << " " << kFontCases[i].size;
  }

  // The PDF at 1200 dpi: the words' boxes as the PDF reader computes them
  // from the embedded fonts.
  const auto pdf = folder / "metrics.pdf";
  ASSERT_TRUE(ExportPdf(report, pdf));
  const std::string boxes = CommandOutput("pdftotext -bbox " + Quoted(pdf) + " -");
  ASSERT_FALSE(boxes.empty()) << "pdftotext failed";
  std::istringstream lines(boxes);
  std::string line;
  std::size_t found = 0;
  while (std::getline(lines, line)) {
    if (line.find(">H</word>") == std::string::npos) continue;
    const auto at = line.find("xMax=\"");
    ASSERT_NE(at, std::string::npos);
    double x_max = 0;
    std::from_chars(line.data() + at + 6, line.data() + line.size(), x_max);
    ASSERT_LT(found, std::size(kFontCases));
    EXPECT_NEAR(x_max / 72, 0.5 + widths[found], 0.0002) << kFontCases[found].name;
    ++found;
  }
  EXPECT_EQ(found, std::size(kFontCases));
}

}  // namespace
}  // namespace qx

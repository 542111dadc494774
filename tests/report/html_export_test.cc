// HTML export: page blocks sized like the paper, texts placed at their
// baselines in the report's fonts, shapes as SVG, pictures as PNG data.
#include "report/html_export.h"

#include <QByteArray>
#include <QImage>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/base/safe_save.h"
#include "report/recording_device.h"
#include "report_test_support.h"
#include "sample_report.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::SampleFont;

// The search resumes at at + 1, so overlapping matches count: "aa" occurs twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// The element whose content is `content` (its start tag and the content).
std::string ElementWith(const std::string& html, const std::string& content) {
  // Matches content that sits exactly between a tag's '>' and the next '<', so the content must be
  // given HTML-escaped. The first such match wins.
  const auto end = html.find(">" + content + "<");
  if (end == std::string::npos) return {};
  // Steps back to the '<' that opens this element's start tag. The substring then runs from there
  // through the '>' and the content.
  const auto start = html.rfind('<', end);
  return html.substr(start, end - start + content.size() + 1);
}

// The number after `name:` in a style attribute (NaN when missing).
double StyleNumber(const std::string& element, const std::string& name) {
  // Requiring a '"' or ';' before the name keeps "top" from matching inside a longer property such
  // as "margin-top".
  for (const char before : {'"', ';'}) {
    const auto at = element.find(before + name + ":");
    if (at == std::string::npos) continue;
    double value = 0;
    // name.size() + 2 skips the delimiter and the colon. from_chars stops at the unit, so "1.25in"
    // yields 1.25.
    std::from_chars(element.data() + at + name.size() + 2, element.data() + element.size(), value);
    return value;
  }
  // NaN makes EXPECT_DOUBLE_EQ and EXPECT_NEAR fail, because every comparison with NaN is false.
  return std::nan("");
}

class HtmlExportTest : public ::testing::Test {
 protected:
  HtmlExportTest() {
    // Each test gets a fresh 48 × 24 picture, saved as BMP because the path ends in ".bmp".
    testing::ColourfulPicture(48, 24).save(QString::fromStdString(picture_.string()));
  }

  testing::TempFolder folder_;
  // Declared after folder_, so the folder exists when this path is formed.
  std::filesystem::path picture_ = folder_ / "logo.bmp";
};

TEST_F(HtmlExportTest, TextsSitOnTheirBaselinesInTheReportFonts) {
  RecordingDevice device;
  const ReportFont label = SampleFont("Arial", 10, true);
  const ReportFont value = SampleFont("Times New Roman", 11, false, 0x0000FF);
  ReportFont vertical = SampleFont("Courier New", 9);
  vertical.rotation = 90;
  vertical.italic = true;
  vertical.underline = true;
  device.DrawText(1.25, 2.0, "Liquid limit:", label);
  // The '<', '&' and quotes check escaping; the element is looked up below in its escaped form.
  device.DrawText(2.5, 2.0, "41 < 50 & \"high\"", value);
  device.DrawText(0.75, 9.0, "Depth (feet)", vertical);
  const std::string html = RenderHtml(device.report());

  const std::string label_element = ElementWith(html, "Liquid limit:");
  ASSERT_FALSE(label_element.empty()) << html;
  EXPECT_DOUBLE_EQ(StyleNumber(label_element, "left"), 1.25);
  // HTML positions a block by its top, but the device draws at the baseline, so top is the
  // baseline 2.0 minus the font's ascent.
  EXPECT_NEAR(StyleNumber(label_element, "top"), 2.0 - device.Ascent(label), 1e-4);
  EXPECT_NE(label_element.find("font-family:'Arial',"), std::string::npos) << label_element;
  EXPECT_NE(label_element.find("font-size:10pt"), std::string::npos) << label_element;
  EXPECT_NE(label_element.find("font-weight:bold"), std::string::npos) << label_element;

  const std::string value_element = ElementWith(html, "41 &lt; 50 &amp; &quot;high&quot;");
  ASSERT_FALSE(value_element.empty()) << html;
  EXPECT_NEAR(StyleNumber(value_element, "top"), 2.0 - device.Ascent(value), 1e-4);
  EXPECT_NE(value_element.find("font-family:'Times New Roman',"), std::string::npos);
  // The colour integer keeps red in its low byte, so 0x0000FF is written as #ff0000 (and the pen
  // 0xFF0000 below as #0000ff).
  EXPECT_NE(value_element.find("color:#ff0000"), std::string::npos) << value_element;
  // A non-bold font writes no font-weight at all.
  EXPECT_EQ(value_element.find("font-weight"), std::string::npos) << value_element;

  const std::string vertical_element = ElementWith(html, "Depth (feet)");
  // Rotation 90 becomes rotate(-90deg): the sign flips, since positive CSS rotation turns
  // clockwise.
  EXPECT_NE(vertical_element.find("transform:rotate(-90deg)"), std::string::npos)
      << vertical_element;
  EXPECT_NE(vertical_element.find("font-style:italic"), std::string::npos);
  EXPECT_NE(vertical_element.find("text-decoration:underline"), std::string::npos);
}

TEST_F(HtmlExportTest, OnePaperSizedBlockPerPageWithFilledPageNumbers) {
  const std::string html =
      RenderHtml(testing::RecordSampleReport(picture_, PageOrientation::kLandscape), "Sieve <12>");
  EXPECT_EQ(Count(html, "<div class=\"page\">"), 2u);
  EXPECT_NE(html.find("@page { size: 11in 8.5in; margin: 0; }"), std::string::npos);
  EXPECT_NE(html.find("width: 11in; height: 8.5in;"), std::string::npos);
  EXPECT_NE(html.find("break-after: page"), std::string::npos);
  EXPECT_NE(html.find("<title>Sieve &lt;12&gt;</title>"), std::string::npos);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  // rfind finds where the second page starts. "Page 1 of 2" before it and "Page 2 of 2" after it
  // show each page's numbers filled in separately.
  const auto second_page = html.rfind("<div class=\"page\">");
  const auto page_one = html.find(">Page 1 of 2<");
  const auto page_two = html.find(">Page 2 of 2<");
  EXPECT_LT(page_one, second_page);
  EXPECT_NE(page_two, std::string::npos);
  EXPECT_GT(page_two, second_page);
  // Non-ASCII symbols pass through unchanged, which the utf-8 meta declares.
  EXPECT_NE(html.find(">Temperature 23 °C, density ± 0.5 µg<"), std::string::npos);
  EXPECT_EQ(html.find('\x01'), std::string::npos);
}

TEST_F(HtmlExportTest, ShapesAreSvgInPointsAndPicturesArePngData) {
  RecordingDevice device;
  // Inches become points at 72 each: 0.5 → 36, 2.5 → 180, 8.0 → 576.
  device.DrawLine({0.5, 2.5}, {8.0, 2.5}, ReportPen{0xFF0000, 1.5, PenStyle::kDash});
  // Corners arrive as (3, 1) and (1, 2). Normalised, they give a top-left of (1, 1) in = (72, 72)
  // and a 2 × 1 in size = 144 × 72.
  device.DrawRectangle({3, 1}, {1, 2}, ReportPen{}, ReportBrush{0xC0C0C0, BrushStyle::kSolid});
  device.DrawText(1, 1, "between", SampleFont("Arial", 10));
  // Box (1, 3)–(2, 4): centre (1.5, 3.5) in = (108, 252), radius 0.5 in = 36. A clear pen and the
  // default brush give neither fill nor stroke.
  device.DrawEllipse({1, 3}, {2, 4}, ReportPen{kBlack, 0, PenStyle::kClear}, ReportBrush{});
  device.DrawPolygon({{1, 1}, {2, 1}, {1.5, 2}}, ReportPen{}, ReportBrush{});
  ASSERT_TRUE(device.DrawPicture({5, 3}, {7, 4}, picture_.string()));
  ASSERT_TRUE(device.DrawPicture({5, 5}, {6, 5.5}, picture_.string()));
  const std::string html = RenderHtml(device.report());

  EXPECT_NE(html.find("<line x1=\"36\" y1=\"180\" x2=\"576\" y2=\"180\" stroke=\"#0000ff\" "
                      "stroke-width=\"1.5\" stroke-dasharray=\"6 3\""),
            std::string::npos)
      << html;
  // Normalised corners; the thinnest pen stays one pixel at any zoom.
  EXPECT_NE(html.find("<rect x=\"72\" y=\"72\" width=\"144\" height=\"72\" fill=\"#c0c0c0\" "
                      "stroke=\"#000000\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\""),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<ellipse cx=\"108\" cy=\"252\" rx=\"36\" ry=\"36\" fill=\"none\" "
                      "stroke=\"none\"/>"),
            std::string::npos);
  // Vertices (1, 1), (2, 1) and (1.5, 2) in become 72,72 144,72 108,144.
  EXPECT_NE(html.find("<polygon points=\"72,72 144,72 108,144\""), std::string::npos);
  // The text between shapes splits them into two layers, keeping the order.
  EXPECT_EQ(Count(html, "<svg "), 2u);
  EXPECT_LT(html.find("<rect"), html.find(">between<"));
  EXPECT_GT(html.find("<ellipse"), html.find(">between<"));

  // The first picture's box from (5, 3) to (7, 4) gives a 2 × 1 in image placement.
  const std::string prefix =
      "style=\"left:5in;top:3in;width:2in;height:1in\" src=\"data:image/png;base64,";
  const auto at = html.find(prefix);
  ASSERT_NE(at, std::string::npos) << html;
  const auto data_start = at + prefix.size();
  const std::string base64 = html.substr(data_start, html.find('"', data_start) - data_start);
  QImage decoded;
  ASSERT_TRUE(
      decoded.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(base64)), "PNG"));
  // The PNG keeps the source's 48 × 24 pixels rather than being resampled to the 2 × 1 in box.
  EXPECT_EQ(decoded.size(), QSize(48, 24));
  EXPECT_EQ(decoded.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(decoded.pixelColor(47, 23), testing::ColourfulPicture(48, 24).pixelColor(47, 23));
  EXPECT_EQ(Count(html, base64), 2u);  // encoded once, used twice
}

TEST_F(HtmlExportTest, ExportWritesTheFileOrNamesItInTheError) {
  const RecordedReport report = testing::RecordSampleReport(picture_);
  const auto path = folder_ / "Sieve 12-345.html";
  // The file's contents equal RenderHtml titled "Sieve 12-345", the file name without its
  // extension.
  ASSERT_TRUE(ExportHtml(report, path));
  const auto bytes = ReadFileBytes(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, RenderHtml(report, "Sieve 12-345"));

  // The "gone" folder does not exist, so the export fails, and its error message must contain the
  // path.
  const auto missing = folder_ / "gone" / "report.html";
  const Status status = ExportHtml(report, missing);
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().message.find(missing.string()), std::string::npos);
}

}  // namespace
}  // namespace qx

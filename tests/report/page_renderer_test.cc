// Painting recorded pages: colours in the report's byte order, rotated
// text, pictures stretched into their rectangles, thin and wide pens.
#include "report/page_renderer.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include "report/recording_device.h"
#include "report_test_support.h"
#include "sample_report.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::SampleFont;

constexpr double kDpi = 100;

QColor PixelAt(const QImage& image, double x_inches, double y_inches) {
  return image.pixelColor(static_cast<int>(x_inches * kDpi), static_cast<int>(y_inches * kDpi));
}

// The bounding box of the pixels that are not white.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST(PageRendererTest, ColoursShapesAndPicturesLandWhereRecorded) {
  testing::TempFolder folder;
  const auto picture = folder / "pattern.png";
  ASSERT_TRUE(testing::ColourfulPicture(64, 32).save(QString::fromStdString(picture.string())));

  RecordingDevice device;
  // 0x00BBGGRR: 0x0000FF is red, 0xFF0000 blue.
  device.DrawRectangle({1, 1}, {2, 2}, ReportPen{0xFF0000, 4, PenStyle::kSolid},
                       ReportBrush{0x0000FF, BrushStyle::kSolid});
  device.DrawEllipse({3, 1}, {4, 2}, ReportPen{kBlack, 0, PenStyle::kClear},
                     ReportBrush{0x00FF00, BrushStyle::kSolid});
  device.DrawPolygon({{5, 1}, {6, 1}, {5, 2}}, ReportPen{},
                     ReportBrush{0xFF0000, BrushStyle::kSolid});
  device.DrawRectangle({1, 3}, {2, 4}, ReportPen{}, ReportBrush{});  // outline only
  ASSERT_TRUE(device.DrawPicture({3, 3}, {5, 4}, picture.string()));
  const QImage image = RenderPageImage(device.report(), 0, kDpi);

  EXPECT_EQ(image.size(), QSize(850, 1100));
  EXPECT_EQ(PixelAt(image, 1.5, 1.5), QColor(255, 0, 0));  // red fill
  // The blue 4-point border (0.056 in) is centred on the rectangle's side.
  EXPECT_EQ(PixelAt(image, 1.5, 0.98), QColor(0, 0, 255));
  EXPECT_EQ(PixelAt(image, 1.5, 1.015), QColor(0, 0, 255));
  EXPECT_EQ(PixelAt(image, 1.5, 1.04), QColor(255, 0, 0));
  EXPECT_EQ(PixelAt(image, 3.5, 1.5), QColor(0, 255, 0));        // green ellipse
  EXPECT_EQ(PixelAt(image, 3.05, 1.05), QColor(255, 255, 255));  // outside the ellipse
  EXPECT_EQ(PixelAt(image, 5.2, 1.2), QColor(0, 0, 255));        // inside the triangle
  EXPECT_EQ(PixelAt(image, 5.8, 1.8), QColor(255, 255, 255));    // beyond its slope
  EXPECT_EQ(PixelAt(image, 1.5, 3.5), QColor(255, 255, 255));    // a clear brush
  EXPECT_LT(qGray(PixelAt(image, 1.5, 3.0).rgb()), 160);         // the thinnest pen shows
  // The picture's blue top-left quarter fills the top-left of its rectangle.
  EXPECT_EQ(PixelAt(image, 3.5, 3.25), QColor(0, 0, 255));
  EXPECT_NE(PixelAt(image, 4.5, 3.75), QColor(0, 0, 255));
}

TEST(PageRendererTest, RotationNinetyWritesUpwardFromTheBaselinePoint) {
  RecordingDevice device;
  ReportFont font = SampleFont("Arial", 12);
  font.rotation = 90;
  const std::string text = "Depth (feet)";
  const double width = device.TextWidth(text, font);
  device.DrawText(4, 6, text, font);
  const QRect ink = InkBox(RenderPageImage(device.report(), 0, kDpi));

  // Upward from y = 6, across x = 4 - ascent .. 4 + descent.
  EXPECT_NEAR(ink.bottom() + 1, 6 * kDpi, 2);
  EXPECT_NEAR(ink.top(), (6 - width) * kDpi, 3);
  EXPECT_LE(ink.left(), 4 * kDpi - 0.1 * kDpi);
  EXPECT_LE(ink.right(), 4 * kDpi + 0.05 * kDpi);
  EXPECT_LT(ink.width(), ink.height() / 4);
}

TEST(PageRendererTest, RendersEachPageOfTheReportAtAnyResolution) {
  testing::TempFolder folder;
  const auto picture = folder / "logo.bmp";
  ASSERT_TRUE(testing::ColourfulPicture(40, 20).save(QString::fromStdString(picture.string())));
  const RecordedReport report = testing::RecordSampleReport(picture, PageOrientation::kLandscape);
  for (const double dpi : {48.0, 96.0, 150.0}) {
    for (int page = 0; page < report.PageCount(); ++page) {
      const QImage image = RenderPageImage(report, page, dpi);
      EXPECT_EQ(image.width(), static_cast<int>(11 * dpi));
      EXPECT_EQ(image.height(), static_cast<int>(8.5 * dpi));
      EXPECT_FALSE(InkBox(image).isEmpty());
    }
  }
}

}  // namespace
}  // namespace qx

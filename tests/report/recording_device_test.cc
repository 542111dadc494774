// Recording of report runs: the pages and their operations, paper sizes,
// pictures and the text metrics the report canvas lays out with.
#include "report/recording_device.h"

#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "report_test_support.h"
#include "sample_report.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::ColourfulPicture;
using testing::SampleFont;
using testing::TempFolder;

// Each test gets a fresh temporary folder with a 40 x 20 bitmap whose top-left quarter is blue.
class RecordingDeviceTest : public ::testing::Test {
 protected:
  RecordingDeviceTest() {
    ColourfulPicture(40, 20).save(QString::fromStdString(picture_.string()));
  }

  TempFolder folder_;
  std::filesystem::path picture_ = folder_ / "logo.bmp";
};

TEST_F(RecordingDeviceTest, KeepsEveryOperationOnItsPageInDrawingOrder) {
  RecordingDevice device;
  std::vector<int> pages_started;  // what a status window hears
  // The callback hears a page when NewPage starts it. The two NewPage calls below therefore give
  // pages 2 and 3, and the first page is never announced.
  device.SetPageProgress([&](int page, int count) {
    EXPECT_EQ(count, 0);  // a run does not know its page count
    pages_started.push_back(page);
  });
  // A font colour other than black makes the equality check below cover the colour as well.
  const ReportFont font = SampleFont("Arial", 10, true, 0x123456);
  const ReportPen pen{0x00FF00, 2, PenStyle::kDash};
  const ReportBrush brush{0xABCDEF, BrushStyle::kSolid};
  device.DrawText(1, 2, "Client: City of Springfield", font);
  device.DrawLine({0.5, 1}, {8, 1}, pen);
  device.DrawRectangle({1, 1}, {2, 2}, pen, brush);
  device.DrawEllipse({3, 3}, {4, 3.5}, pen, brush);
  device.DrawPolygon({{1, 1}, {2, 1}, {1.5, 2}}, pen, brush);
  ASSERT_TRUE(device.DrawPicture({5, 5}, {6, 5.5}, picture_.string()));
  device.NewPage();
  device.DrawText(1, 1, "Second page", SampleFont("Arial", 8));
  // Nothing follows this NewPage, so page 3 is recorded with no operations and TakeReport still
  // keeps it.
  device.NewPage();

  // TakeReport hands over the pages and resets the device. The checks after the report's contents
  // confirm the reset.
  const RecordedReport report = device.TakeReport();
  ASSERT_EQ(report.PageCount(), 3);  // the last page stays, empty
  EXPECT_EQ(pages_started, (std::vector<int>{2, 3}));
  const auto& first = report.pages[0].operations;
  ASSERT_EQ(first.size(), 6u);
  // Each operation is a variant alternative, and std::get throws on a different kind. These lines
  // therefore also check the kind of each operation in drawing order.
  const auto& text = std::get<TextOperation>(first[0]);
  EXPECT_EQ(text.position, (ReportPoint{1, 2}));
  EXPECT_EQ(text.text, "Client: City of Springfield");
  EXPECT_EQ(text.font, font);
  const auto& line = std::get<LineOperation>(first[1]);
  EXPECT_EQ(line.to, (ReportPoint{8, 1}));
  EXPECT_EQ(line.pen, pen);
  EXPECT_EQ(std::get<RectangleOperation>(first[2]).brush, brush);
  EXPECT_EQ(std::get<EllipseOperation>(first[3]).bottom_right, (ReportPoint{4, 3.5}));
  EXPECT_EQ(std::get<PolygonOperation>(first[4]).points.size(), 3u);
  const auto& picture = std::get<PictureOperation>(first[5]);
  // The picture is decoded when drawn and stored at its own pixel size. Its blue top-left pixel
  // shows the colours survive the recording.
  EXPECT_EQ(picture.image.size(), QSize(40, 20));
  EXPECT_EQ(picture.image.pixelColor(0, 0), QColor(0, 0, 255));
  ASSERT_EQ(report.pages[1].operations.size(), 1u);
  EXPECT_EQ(std::get<TextOperation>(report.pages[1].operations[0]).text, "Second page");
  EXPECT_TRUE(report.pages[2].operations.empty());

  // The device starts again with one empty page and the same paper.
  EXPECT_EQ(device.report().PageCount(), 1);
  EXPECT_TRUE(device.report().pages[0].operations.empty());
}

TEST_F(RecordingDeviceTest, APictureThatCannotBeLoadedDrawsNothing) {
  RecordingDevice device;
  const auto not_a_picture = folder_ / "notes.bmp";
  // A missing file and a file whose content is not a bitmap both return false and must record
  // nothing on the page.
  EXPECT_FALSE(device.DrawPicture({1, 1}, {2, 2}, (folder_ / "missing.bmp").string()));
  {
    std::FILE* file = std::fopen(not_a_picture.c_str(), "w");
    std::fputs("BM but not a bitmap", file);
    std::fclose(file);
  }
  EXPECT_FALSE(device.DrawPicture({1, 1}, {2, 2}, not_a_picture.string()));
  EXPECT_TRUE(device.report().pages[0].operations.empty());

  // A picture drawn twice is decoded once and shared.
  ASSERT_TRUE(device.DrawPicture({1, 1}, {2, 2}, picture_.string()));
  ASSERT_TRUE(device.DrawPicture({3, 1}, {4, 2}, picture_.string()));
  const auto& operations = device.report().pages[0].operations;
  // Equal cacheKey values mean the two QImages share one pixel buffer, so the second draw reused
  // the first decoded image.
  EXPECT_EQ(std::get<PictureOperation>(operations[0]).image.cacheKey(),
            std::get<PictureOperation>(operations[1]).image.cacheKey());
}

TEST(TileDotsPerInchTest, GrowsByNinetySixForEveryHundredPixels) {
  // The table pins the steps: widths up to 50 pixels give 96 dpi, 51 to 149 give 192, and 150 to
  // 250 give 288.
  const std::pair<int, int> cases[] = {{10, 96},   {23, 96},   {49, 96},   {50, 96},  {51, 192},
                                       {149, 192}, {150, 288}, {180, 288}, {250, 288}};
  for (const auto& [width, dpi] : cases)
    EXPECT_EQ(TileDotsPerInch(width), dpi) << width;
}

// A 10 x 10 tile, white but for its top-left pixel, tiled over rectangles
// that lie on the page and across its top and bottom edges.
class TiledPictureTest : public RecordingDeviceTest {
 protected:
  // The single black pixel marks where each tile starts, so a filled image reveals the phase of
  // the tile grid.
  TiledPictureTest() {
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(Qt::white);
    tile.setPixel(0, 0, qRgb(0, 0, 0));
    tile.save(QString::fromStdString(tile_.string()));
  }

  // A pixel counts as black when its grey level is below 128, the middle of 0 to 255.
  static bool Black(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

  std::filesystem::path tile_ = folder_ / "soil2.bmp";
};

TEST_F(TiledPictureTest, RepeatsThePictureAtItsOwnSizeOverTheRectangle) {
  RecordingDevice device;
  // A 10-pixel tile gives TileDotsPerInch(10) = 96, so the 1 x 0.5 inch rectangle becomes a 96 x
  // 48 image. It has a black pixel wherever both x and y are multiples of 10, such as (90, 40),
  // and white between them.
  ASSERT_TRUE(device.DrawTiledPicture({1, 1}, {2, 1.5}, tile_.string()));
  const auto& operations = device.report().pages[0].operations;
  ASSERT_EQ(operations.size(), 1u);  // one picture, not one per tile
  const auto& fill = std::get<PictureOperation>(operations[0]);
  EXPECT_EQ(fill.top_left, (ReportPoint{1, 1}));
  EXPECT_EQ(fill.bottom_right, (ReportPoint{2, 1.5}));
  // 96 dpi: an inch by half an inch, a tile every 10 pixels.
  ASSERT_EQ(fill.image.size(), QSize(96, 48));
  for (const auto& [x, y, black] : {std::tuple{0, 0, true},
                                    {10, 0, true},
                                    {90, 40, true},
                                    {9, 0, false},
                                    {5, 5, false},
                                    {0, 9, false}})
    EXPECT_EQ(Black(fill.image, x, y), black) << x << "," << y;
  EXPECT_FALSE(device.DrawTiledPicture({1, 1}, {2, 2}, (folder_ / "none.bmp").string()));
}

TEST_F(TiledPictureTest, RendersOnlyThePartOnThePageKeepingTheTiles) {
  // The first rectangle runs half an inch above the page. The second lies wholly below the 11-inch
  // page, so it returns true yet records nothing, which the count of one below checks.
  RecordingDevice device;  // letter: 8.5 x 11 in
  // Half an inch above the page: the tiles still start at the corner above.
  ASSERT_TRUE(device.DrawTiledPicture({1, -0.5}, {2, 0.5}, tile_.string()));
  // Far below the page (the lower half of a two-page sheet): nothing.
  ASSERT_TRUE(device.DrawTiledPicture({1, 12}, {2, 30}, tile_.string()));
  const auto& operations = device.report().pages[0].operations;
  ASSERT_EQ(operations.size(), 1u);
  const auto& fill = std::get<PictureOperation>(operations[0]);
  // Only the part from y = 0 to 0.5 in is on the page, so the recorded rectangle is cut at the top
  // edge.
  EXPECT_EQ(fill.top_left, (ReportPoint{1, 0}));
  EXPECT_EQ(fill.bottom_right, (ReportPoint{2, 0.5}));
  ASSERT_EQ(fill.image.size(), QSize(96, 48));
  // 48 pixels were cut off above: the next tile row starts at 2.
  EXPECT_TRUE(Black(fill.image, 0, 2));
  // The tile grid started at y = -0.5 in. Cutting 0.5 in at 96 dpi removes 48 rows, and 48 = 4 x
  // 10 + 8, so row 0 is white and the next black row falls at 2.
  EXPECT_FALSE(Black(fill.image, 0, 0));
}

// A4 is 210 x 297 mm, 8.2677 x 11.6929 inches at 25.4 mm per inch. Landscape swaps width and
// height for either paper, and TakeReport keeps the device's paper and orientation.
TEST(RecordingDevicePaperTest, LetterByDefaultLandscapeSwapsA4OnRequest) {
  struct Case {
    PaperSize paper;
    PageOrientation orientation;
    double width, height;
  };
  const Case cases[] = {
      {PaperSize::kLetter, PageOrientation::kPortrait, 8.5, 11},
      {PaperSize::kLetter, PageOrientation::kLandscape, 11, 8.5},
      {PaperSize::kA4, PageOrientation::kPortrait, 8.2677, 11.6929},
      {PaperSize::kA4, PageOrientation::kLandscape, 11.6929, 8.2677},
  };
  for (const Case& c : cases) {
    RecordingDevice device(c.orientation, c.paper);
    EXPECT_NEAR(device.PageWidth(), c.width, 1e-4);
    EXPECT_NEAR(device.PageHeight(), c.height, 1e-4);
    EXPECT_EQ(device.Orientation(), c.orientation);
    const RecordedReport report = device.TakeReport();
    EXPECT_EQ(report.paper, c.paper);
    EXPECT_EQ(report.orientation, c.orientation);
  }
  RecordingDevice default_device;
  // A device built without arguments is Letter portrait.
  EXPECT_EQ(default_device.PageWidth(), 8.5);
  EXPECT_EQ(default_device.Orientation(), PageOrientation::kPortrait);
}

TEST(RecordingDeviceMetricsTest, ScaleWithTheFontAndMeasureMacrosAsDigits) {
  RecordingDevice device;
  const ReportFont ten = SampleFont("Arial", 10);
  const ReportFont twenty = SampleFont("Arial", 20);
  const std::string text = "Maximum dry density";
  // Width grows in proportion to the font size, so 20 points measure twice 10 points. Bold is
  // wider.
  EXPECT_NEAR(device.TextWidth(text, twenty), 2 * device.TextWidth(text, ten), 1e-4);
  EXPECT_GT(device.TextWidth(text, SampleFont("Arial", 10, true)), device.TextWidth(text, ten));
  // Colour and rotation do not change the measure.
  ReportFont turned = ten;
  turned.rotation = 90;
  turned.color = kRed;
  EXPECT_EQ(device.TextWidth(text, turned), device.TextWidth(text, ten));
  EXPECT_EQ(device.TextWidth("", ten), 0);

  // Each page macro is measured as if filled with one digit, so the page line measures as "Page 1
  // of 1".
  EXPECT_NEAR(device.TextWidth(testing::PageLine(), ten), device.TextWidth("Page 1 of 1", ten),
              1e-9);

  // Arial: ascent 0.905 and line spacing 1.149 of the size.
  EXPECT_NEAR(device.Ascent(ten), 10 * 0.905 / 72, 0.001);
  // For 10 points these give 0.1257 in of ascent and 0.1596 in of line height. The line height
  // scales with the size like the width.
  EXPECT_NEAR(device.LineHeight(ten), 10 * 1.149 / 72, 0.002);
  EXPECT_NEAR(device.LineHeight(twenty), 2 * device.LineHeight(ten), 1e-4);
}

TEST(PageMacrosTest, AreFilledWithThePageNumberAndCount) {
  const std::string page(kCurrentPageMacro);
  const std::string pages(kTotalPagesMacro);
  struct Case {
    std::string text;
    int page_number, page_count;
    std::string expected;
  };
  const Case cases[] = {
      {"Page " + page + " of " + pages, 1, 2, "Page 1 of 2"},
      {"Page " + page + " of " + pages, 12, 130, "Page 12 of 130"},
      {page + pages + page, 3, 4, "343"},
      {"no macros", 1, 1, "no macros"},
      {"\x01PAGE", 1, 1, "\x01PAGE"},  // an incomplete macro stays
      {"", 1, 1, ""},
  };
  for (const Case& c : cases) {
    // FillPageMacros replaces every occurrence of each macro, as the three-macro case shows.
    // HasPageMacros must be true exactly when filling changed the text, so only the first three
    // cases have macros.
    EXPECT_EQ(FillPageMacros(c.text, c.page_number, c.page_count), c.expected) << c.expected;
    EXPECT_EQ(HasPageMacros(c.text), c.text != c.expected) << c.expected;
  }
}

}  // namespace
}  // namespace qx

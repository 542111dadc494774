// The log sheet, drawn on a device with fixed metrics: the scale, the plot
// axes, the sample extents, the well fills and the two-page sheet, and inputs
// that must neither hang nor stop the drawing.
#include "kinds/log/log_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/document/document.h"
#include "core/report/report_canvas.h"
#include "kinds/all_kinds.h"
#include "kinds/log/log_file.h"
#include "kinds/log/log_page.h"
#include "support/fake_device.h"

namespace qx::borehole {
namespace {

using testing::FakeDevice;

// Sets up a document with the log kind selected and a pattern set that maps names and files to
// image paths. Drawn pictures are then found by those paths.
class LogReportTest : public ::testing::Test {
 protected:
  LogReportTest() {
    document_.SelectKind(TestKind::kLog, Document::Selection::kFromMenu);
    patterns_.soils.entries = {{"SAND", "soil2.bmp", "img/soil2.bmp"}};
    patterns_.samples.entries = {{"SPT Sample", "sample4.bmp", "img/sample4.bmp"},
                                 {"Bag Sample", "sample6.bmp", "img/sample6.bmp"},
                                 {"Core", "sample2.bmp", "img/sample2.bmp"}};
    patterns_.bentonite = "img/bentonite.bmp";
  }

  // The reference dynamic_cast throws std::bad_cast if the page is not a LogPage.
  LogData& data() { return dynamic_cast<LogPage&>(document_.page(TestKind::kLog)).data(); }

  // Each call builds a new device, canvas and run, so every check looks only at the latest
  // drawing. The run takes the document as its only input and starts drawing at y = top.
  FakeDevice& Draw(double top = 2.0) {
    device_ = std::make_unique<FakeDevice>();
    canvas_ = std::make_unique<ReportCanvas>(*device_);
    ReportInputs inputs;
    inputs.document = &document_;
    run_ = std::make_unique<ReportRun>(*canvas_, inputs);
    run_->SetStartValues();
    canvas_->set_y(top);
    PrintLogReportBody(*run_, data(), patterns_);
    return *device_;
  }

  // Returns the numbers drawn with x inside [x_from, x_to].
  std::vector<double> LabelsAt(const FakeDevice& device, double x_from, double x_to) {
    std::vector<double> labels;
    for (const auto& text : device.texts) {
      if (text.x < x_from || text.x > x_to) continue;
      try {
        // std::stod throws on text with no leading number or on an out-of-range value. The empty
        // catch skips that text.
        labels.push_back(std::stod(text.text));
      } catch (...) {
      }
    }
    return labels;
  }

  Document document_{CreateKindPages(NoWorkspaceContext())};
  LogPatterns patterns_;
  std::unique_ptr<FakeDevice> device_;
  std::unique_ptr<ReportCanvas> canvas_;
  std::unique_ptr<ReportRun> run_;
};

TEST_F(LogReportTest, MoistureAndSptAxesFollowTheData) {
  data().layout = LogLayout();
  // Moisture values 12, 22, 61 and 38 and SPT counts 7 and 33 give axes up to 70 and 40, as the
  // scale tests work out.
  data().moisture.SetRow(1, {"1", "12", "22", "61", "", "7"});
  data().moisture.InsertRow(2);
  data().moisture.SetRow(2, {"2", "38", "", "", "", "33"});
  document_.headings().SetText(kHoleDepthSlot, "10");
  const FakeDevice& device = Draw();
  const auto texts = device.Texts();
  for (const char* label : {"N", "%", "Plastic Limit (%)", "SPT Blow Count", "36", "60"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  // Moisture labels 10..60 and SPT labels 4..36: nothing of 70 or 40.
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "65"), texts.end());
  // The first SPT label is a tenth of the 40 axis.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "4"), texts.end());
}

TEST_F(LogReportTest, SampleExtentsAndWellFills) {
  LogLayout layout;
  layout.Untick(kMoistures);
  layout.Untick(kDescriptions);
  layout.Tick(kWellConstruction);
  data().layout = layout;
  // The SPT sample at depth 6 is drawn 0.45 tall. That matches the core sample's 3.0 to 3.45
  // range, so the two heights agree.
  data().options.spt_height = "0.45";
  data().samples.SetRow(1, {"3.0-3.45", "", "sample2.bmp", "", ""});
  data().samples.InsertRow(2);
  data().samples.SetRow(2, {"6", "", "sample4.bmp", "", ""});
  data().samples.InsertRow(3);
  data().samples.SetRow(3, {"9", "", "sample6.bmp", "", ""});
  data().well.SetRow(1, {"1", "Bentonite seal", "", "", ""});
  data().well.InsertRow(2);
  data().well.SetRow(2, {"5", "sand and cuttings", "", "", ""});
  document_.headings().SetText(kHoleDepthSlot, "10");
  const FakeDevice& device = Draw();
  // The legend under the sheet comes first; the sheet's own picture last.
  auto height_of = [&device](const std::string& path) {
    // A path never drawn gives -1. Otherwise the last matching picture wins, which is the sheet's
    // own.
    double height = -1.0;
    for (const auto& picture : device.pictures)
      if (picture.path == path) height = picture.bottom_right.y - picture.top_left.y;
    return height;
  };
  const double core = height_of("img/sample2.bmp");
  const double spt = height_of("img/sample4.bmp");
  EXPECT_NEAR(spt, core, 1e-9);                          // 0.45 depth units each
  EXPECT_NEAR(height_of("img/sample6.bmp"), 0.2, 1e-9);  // a square of the column's width
  // The well fills are picked from the rows' text: "Bentonite seal" uses the bentonite image and
  // the sand fill the soil2 image.
  EXPECT_GT(height_of("img/bentonite.bmp"), 0);
  EXPECT_GT(height_of("img/soil2.bmp"), 0);
}

TEST_F(LogReportTest, SoilPatternsFillEachLayerAsOneTiledPicture) {
  LogLayout layout;
  layout.Tick(kWellConstruction);
  data().layout = layout;
  // Layers run from 0 to 2 m and from 2 to 5 m. The well's sand fill runs from 0 to 4 m.
  data().soils.SetRow(1, {"2", "", "soil2.bmp", ""});
  data().soils.InsertRow(2);
  data().soils.SetRow(2, {"5", "", "soil2.bmp", ""});
  data().well.SetRow(1, {"4", "sand", "", "", ""});
  document_.headings().SetText(kHoleDepthSlot, "10");
  const FakeDevice& device = Draw();
  std::vector<testing::DrawnPicture> soil;
  for (const auto& picture : device.pictures) {
    if (picture.path == "img/soil2.bmp") soil.push_back(picture);
  }
  // Two layers and the well's two fill strips, each filled whole: the
  // picture keeps its own size rather than being squeezed into pieces.
  ASSERT_EQ(soil.size(), 4u);
  for (const auto& fill : soil)
    EXPECT_TRUE(fill.tiled);
  // k is the drawn height of one metre, taken from the 3 m second layer.
  const double k = (soil[1].bottom_right.y - soil[1].top_left.y) / 3.0;  // 2 m to 5 m
  EXPECT_GT(k, 0);
  EXPECT_NEAR(soil[0].bottom_right.y - soil[0].top_left.y, 2 * k, 1e-9);
  EXPECT_NEAR(soil[0].bottom_right.x - soil[0].top_left.x, 0.5, 1e-9);  // the column's width
  // The first well strip spans 4 m, from the top to the sand's depth of 4.
  EXPECT_NEAR(soil[2].bottom_right.y - soil[2].top_left.y, 4 * k, 1e-9);
}

TEST_F(LogReportTest, TwoPagesDrawTheSheetTwiceOnTwoPages) {
  data().two_pages = true;
  // A comment at 20 m in a 25 m hole appears on both drawings of the sheet.
  data().comments.SetRow(1, {"20", "Deep comment"});
  document_.headings().SetText(kHoleDepthSlot, "25");
  const FakeDevice& device = Draw();
  EXPECT_EQ(device.new_pages, 1);
  int found = 0;
  for (const auto& text : device.texts)
    found += text.text == "Deep comment" ? 1 : 0;
  EXPECT_EQ(found, 2);
}

TEST_F(LogReportTest, HostileInputsComplete) {
  // Hole depths that are zero, negative, unreadable, huge, tiny and near the double's limit.
  const char* depths[] = {"0", "-5", "abc", "1e12", "1e-9", "1e308"};
  std::string remarks;
  for (int i = 0; i < 300; ++i)
    remarks += "A remark line that goes on.\r\n";
  document_.headings().SetText(kRemarksSlot, remarks);
  LogLayout layout;
  // Every layout row is ticked, and the vapours width cannot be read as a number.
  for (int r = 1; r <= kLayoutRows; ++r)
    layout.Tick(r);
  layout.row(kVapors).width = "nonsense";
  data().layout = layout;
  // Vapour readings of 0 and -10 have no decades on the bar scale.
  data().vapours.SetRow(1, {"1", "0"});
  data().vapours.InsertRow(2);
  data().vapours.SetRow(2, {"2", "-10"});
  data().moisture.SetRow(1, {"1", "1e300", "-5", "1e9", "1e9", "1e15"});
  data().soils.SetRow(1, {"1e300", "CL", "soil2.bmp", std::string(5000, 'x')});
  data().well.SetRow(1, {"1e9", "sand", "", "", ""});
  data().slot_depth = "-1e9";
  data().water_level = "-3";
  for (const char* depth : depths) {
    document_.headings().SetText(kHoleDepthSlot, depth);
    const FakeDevice& device = Draw();
    // The caps on lines and pictures show that each drawing finishes instead of running on.
    EXPECT_LT(device.lines.size(), 100000u) << depth;
    EXPECT_LT(device.pictures.size(), 5000u) << depth;
  }
}

}  // namespace
}  // namespace qx::borehole

// The hydrometer report: the curve that joins the sieve part and the
// readings, and the body's own lines, drawn on a device with fixed metrics.
#include "kinds/hydrometer/hydrometer_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "core/report/report_canvas.h"
#include "kinds/all_kinds.h"
#include "kinds/hydrometer/hydrometer_page.h"
#include "support/fake_device.h"

namespace qx::hydrometer {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Keeps only size and percent from each curve point so whole curves compare with ==.
Points SizesAndPercents(const std::vector<sieve::CurvePoint>& curve) {
  Points points;
  for (const auto& point : curve)
    points.emplace_back(point.size, point.percent);
  return points;
}

// Two readings with a diameter and percent finer, one without.
HydrometerData WithReadings() {
  HydrometerData data;
  data.readings = NewReadingsGrid(3);
  data.readings.SetRow(1, {"1", "", "", "", "", "", "", "0.0400", "35.0"});
  data.readings.SetRow(2, {"0", "", "", "", "", "", "", "", "30.0"});
  data.readings.SetRow(3, {"60", "", "", "", "", "", "", "0.0060", "15.0"});
  return data;
}

// With the hydrometer used, the curve starts at 2.0 mm with the #10 passing, or 100 when that box
// is empty or doesn't read, and any sieve rows are left out. Without it, the sieve rows form the
// curve, with (2.0, 100) in front unless the grid already starts at 2.0.
TEST(HydrometerCurveTest, JoinsTheSievePartAndTheReadings) {
  ScopedLocale locale{Locale::EnglishUnitedStates()};
  struct Case {
    const char* name;
    const char* passing10;
    std::vector<std::vector<std::string>> sieve_rows;
    bool use_hydrometer;
    Points expected;
  } cases[] = {
      {"#10 box: one point at 2.0 mm, no sieve rows",
       "85",
       {{"2.0", "", "90"}},
       true,
       {{2.0, 85}, {0.04, 35}, {0.006, 15}}},
      {"#10 box that does not read: 100 %", "n/a", {}, true, {{2.0, 100}, {0.04, 35}, {0.006, 15}}},
      {"sieve grid from 2.0 mm: no point added",
       "",
       {{"2.0", "", "90"}, {"0.85", "", "70"}},
       false,
       {{2.0, 90}, {0.85, 70}}},
      {"sieve grid from 0.85 mm: (2.0, 100) in front",
       "",
       {{"0.85", "", "70"}},
       false,
       {{2.0, 100}, {0.85, 70}}},
      {"empty sieve grid with the readings", "", {}, true, {{2.0, 100}, {0.04, 35}, {0.006, 15}}},
      {"nothing at all", "", {}, false, {}},
  };
  for (const Case& c : cases) {
    HydrometerData data = WithReadings();
    data.passing10 = c.passing10;
    int row = 1;
    // Sieve rows are filled from row 1 down.
    for (const auto& cells : c.sieve_rows)
      data.sieve.SetRow(row++, cells);
    EXPECT_EQ(SizesAndPercents(HydrometerCurve(data, c.use_hydrometer)), c.expected) << c.name;
  }
}

class HydrometerReportTest : public ::testing::Test {
 protected:
  // Selecting the hydrometer kind from the menu sets up the document before the body is drawn.
  HydrometerReportTest() {
    document_.SelectKind(TestKind::kHydrometer, Document::Selection::kFromMenu);
  }
  HydrometerData& data() {
    return dynamic_cast<HydrometerPage&>(document_.page(TestKind::kHydrometer)).data();
  }

  // Each call builds a new device, canvas and run, so texts from an earlier draw don't carry over.
  // The members keep them alive while the run refers to the canvas, and y is set to 1.0 before the
  // body is drawn.
  std::vector<std::string> Draw(const sieve::SieveReportOptions& options) {
    device_ = std::make_unique<testing::FakeDevice>();
    canvas_ = std::make_unique<ReportCanvas>(*device_);
    ReportInputs inputs;
    inputs.document = &document_;
    inputs.images_folder = "/nonexistent";
    run_ = std::make_unique<ReportRun>(*canvas_, inputs);
    run_->SetStartValues();
    canvas_->set_y(1.0);
    PrintHydrometerReportBody(*run_, data(), true, options);
    std::vector<std::string> texts;
    for (const auto& text : device_->texts)
      texts.push_back(text.text);
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  // Declared before the document, so the locale is set while the pages are built.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  Document document_{CreateKindPages(NoWorkspaceContext())};
  std::unique_ptr<testing::FakeDevice> device_;
  std::unique_ptr<ReportCanvas> canvas_;
  std::unique_ptr<ReportRun> run_;
};

// #40 has a name but no passing, so it gets no line. The FM sieve 4.75 isn't in the grid, so FM
// reads N/A. With the switch off, the #200 line goes too.
TEST_F(HydrometerReportTest, SpecifiedSievesAndFmLines) {
  data().switches.specified_sieves = true;
  data().specified.SetCell(kFirstSieveCol, kSieveNameRow, "#40");
  data().specified.SetCell(kSecondSieveCol, kSieveNameRow, "#200");
  data().specified.SetCell(kSecondSieveCol, kSievePassingRow, "28.17");
  sieve::SieveReportOptions options;
  options.print_fm = true;
  options.fm_sieves = {"4.75"};  // not in the sieve grid
  const auto texts = Draw(options);
  EXPECT_TRUE(Has(texts, "Percent Passing #200 :"));
  EXPECT_TRUE(Has(texts, "28.17"));
  EXPECT_FALSE(Has(texts, "Percent Passing #40 :"));  // its passing is empty
  EXPECT_TRUE(Has(texts, "FM = N/A"));

  data().switches.specified_sieves = false;
  EXPECT_FALSE(Has(Draw(options), "Percent Passing #200 :"));
}

// Run draws the whole report for a document with no data entered and still draws some text.
TEST_F(HydrometerReportTest, WholeReportRunsWithoutData) {
  testing::FakeDevice device;
  ReportCanvas canvas(device);
  ReportInputs inputs;
  inputs.document = &document_;
  inputs.images_folder = "/nonexistent";
  ReportRun run(canvas, inputs);
  run.Run();
  EXPECT_FALSE(device.texts.empty());
}

}  // namespace
}  // namespace qx::hydrometer

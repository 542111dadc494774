// The coring report body, drawn on a device with fixed metrics.
#include "kinds/coring/coring_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "core/report/report_canvas.h"
#include "kinds/all_kinds.h"
#include "kinds/coring/coring_page.h"
#include "support/fake_device.h"
#include "support/fake_kind_context.h"
#include "tables/lookup_table.h"

namespace qx::coring {
namespace {

using testing::DrawnText;
using testing::FakeDevice;

class CoringReportTest : public ::testing::Test {
 protected:
  CoringReportTest() {
    context_.config_files["default.tmp"] = tables::WriteLookupTable({{25, 0.998}});
    document_.SelectKind(TestKind::kCoring, Document::Selection::kFromMenu);
  }

  CoringPage& page() { return dynamic_cast<CoringPage&>(document_.page(TestKind::kCoring)); }

  // A core whose measured density is 2342 kg/m3, against `reference`.
  void SetCore(int row, const std::string& id, const std::string& reference,
               const std::string& location = "") {
    page().cores().SetRow(row, {id, location, "03-Jun-24", "2.0", "1.9", "1850.0", "1060.0", "25",
                                "1852.0", "1061.0", reference});
  }

  FakeDevice& Draw(double top = 1.0) {
    device_ = std::make_unique<FakeDevice>();
    canvas_ = std::make_unique<ReportCanvas>(*device_);
    ReportInputs inputs;
    inputs.document = &document_;
    inputs.images_folder = "/nonexistent";
    run_ = std::make_unique<ReportRun>(*canvas_, inputs);
    run_->SetStartValues();
    canvas_->set_y(top);
    page().PrintReportBody(*run_);
    return *device_;
  }

  std::vector<DrawnText> TextsNamed(std::string_view text) const {
    std::vector<DrawnText> found;
    for (const DrawnText& drawn : device_->texts)
      if (drawn.text == text) found.push_back(drawn);
    return found;
  }
  double YOf(std::string_view text) const { return TextsNamed(text).at(0).y; }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::FakeKindContext context_;
  Document document_{CreateKindPages(context_)};
  std::unique_ptr<FakeDevice> device_;
  std::unique_ptr<ReportCanvas> canvas_;
  std::unique_ptr<ReportRun> run_;
};

TEST_F(CoringReportTest, HeadingRowsFollowTheReporting) {
  SetCore(1, "C1", "2400");
  Draw();
  EXPECT_TRUE(TextsNamed("Maximum").empty());
  EXPECT_EQ(TextsNamed("Marshall").size(), 2u);  // reference heading and percent heading
  EXPECT_LT(YOf("Percent"), YOf("Core"));
  EXPECT_LT(YOf("Core"), YOf("ID"));
  EXPECT_EQ(TextsNamed("KG/M\u00B3").size(), 2u);
  // Calculated before printing: the corrected density and the percentage.
  EXPECT_EQ(TextsNamed("2337").size(), 1u);
  EXPECT_EQ(TextsNamed("97.6").size(), 1u);

  page().SetReporting(Reporting::kMaximumTheoretical);
  Draw();
  EXPECT_LT(YOf("Maximum"), YOf("Theoretical"));
  EXPECT_EQ(TextsNamed("MTD").size(), 1u);
}

TEST_F(CoringReportTest, MarksCoresBelowTheSpecifiedPercentage) {
  SetCore(1, "AT", "2342");       // 100.0: equal, no mark
  SetCore(2, "LOW", "2339.7");    // 2342 / 2339.7 = 100.098 -> 100.1: above
  SetCore(3, "BELOW", "2344.4");  // 99.9: 0.1 below
  document_.headings().SetText(kSpecifiedPercentSlot, "100.0");
  Draw();
  const auto marks = TextsNamed(" *");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_DOUBLE_EQ(marks[0].y, YOf("BELOW"));

  document_.headings().SetText(kSpecifiedPercentSlot, "");
  Draw();
  EXPECT_TRUE(TextsNamed(" *").empty());
  document_.headings().SetText(kSpecifiedPercentSlot, "high");
  Draw();
  EXPECT_TRUE(TextsNamed(" *").empty());
}

TEST_F(CoringReportTest, ALongLocationPushesTheNextCoreDownAndEmptyRowsAreSkipped) {
  SetCore(1, "C1", "2400", "Lane 1\r\nSta. 0+50\r\nLeft edge");
  SetCore(4, "C4", "2400");
  Draw();
  const double line = YOf("Sta. 0+50") - YOf("Lane 1");
  EXPECT_GT(line, 0);
  EXPECT_DOUBLE_EQ(YOf("C1"), YOf("Lane 1"));
  EXPECT_NEAR(YOf("C4") - YOf("C1"), 3 * line, 1e-9);
}

TEST_F(CoringReportTest, ContinuesOnTheNextPageUnderItsHead) {
  for (int row = 1; row <= 40; ++row)
    SetCore(row, "C" + std::to_string(row), "2400");
  // The last core of the first page carries a long location: it goes to the
  // next page whole instead of running into the page foot.
  SetCore(40, "C40", "2400", "A\r\nB\r\nC\r\nD\r\nE\r\nF");
  Draw();
  const auto continued = TextsNamed("Continued next page ... ");
  ASSERT_FALSE(continued.empty());
  EXPECT_EQ(TextsNamed("... continued").size(), continued.size());
  const double limit = 0.7 * device_->PageHeight();
  for (const DrawnText& text : device_->texts) {
    if (text.text == "Continued next page ... ") continue;
    EXPECT_LE(text.y, limit + 1e-9) << text.text << " on page " << text.page;
  }
  // The table heading is drawn again on the next page, after its head.
  const auto ids = TextsNamed("ID");
  ASSERT_EQ(ids.size(), continued.size() + 1);
  EXPECT_EQ(ids.back().page, static_cast<int>(continued.size()));
  const DrawnText last = TextsNamed("C40").at(0);
  EXPECT_EQ(TextsNamed("F").at(0).page, last.page);
  // The page head on the new page (the body alone draws no first head),
  // with its page number, above the table heading.
  const auto pages = TextsNamed("Page:");
  ASSERT_EQ(pages.size(), continued.size());
  EXPECT_EQ(pages.back().page, ids.back().page);
  EXPECT_LT(pages.back().y, ids.back().y);
}

}  // namespace
}  // namespace qx::coring

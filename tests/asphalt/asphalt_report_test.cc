// The asphalt report as a lab reads it: the gradation chart stays clear of
// the mix property column whatever the chart options, and the remarks follow
// the Marshall table without a rule.
#include "kinds/asphalt/asphalt_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "core/headings/heading_slots.h"
#include "core/report/page_frame.h"
#include "kinds/all_kinds.h"
#include "kinds/asphalt/asphalt_page.h"
#include "support/fake_device.h"

namespace qx::asphalt {
namespace {

using testing::FakeDevice;

constexpr double kTolerance = 1e-9;

// A dense-graded mix with its specified band.
void FillGradation(Grid& grid) {
  const std::vector<std::vector<std::string>> rows = {
      {"25", "", "100", "100", "100"}, {"19", "", "97", "90", "100"},
      {"12.5", "", "80", "70", "90"},  {"9.5", "", "68", "56", "80"},
      {"4.75", "", "48", "35", "65"},  {"2.36", "", "35", "23", "49"},
      {"1.18", "", "25", "15", "37"},  {"0.6", "", "18", "10", "28"},
      {"0.3", "", "12", "5", "19"},    {"0.15", "", "8", "3", "12"},
      {"0.075", "", "4.5", "2", "8"},
  };
  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t col = 0; col < rows[i].size(); ++col)
      grid.SetCell(static_cast<int>(col), static_cast<int>(i) + 1, rows[i][col]);
  }
}

class AsphaltReportTest : public ::testing::Test {
 protected:
  AsphaltReportTest() : document_(CreateKindPages(NoWorkspaceContext())) {
    document_.SelectKind(TestKind::kAsphalt, Document::Selection::kFromMenu);
    document_.headings().SetText(kClientSlot, "City Works");
    document_.headings().SetText(kRemarksSlot, "Remark");
    AsphaltData& data = Page().data();
    FillGradation(data.gradation);
    data.max_density.SetCell(kValueCol, kMtdRow, "2419.4");
    data.mix.SetCell(kValueCol, kInitialWeightRow, "1200.0");
    data.specimens.SetCell(1, kDensityRow, "2330");
  }

  AsphaltPage& Page() { return static_cast<AsphaltPage&>(document_.page(TestKind::kAsphalt)); }

  ReportRun& StartRun(PageOrientation orientation) {
    device_ = std::make_unique<FakeDevice>(orientation);
    canvas_ = std::make_unique<ReportCanvas>(*device_);
    ReportInputs inputs;
    inputs.document = &document_;
    inputs.images_folder = "/nonexistent";
    run_ = std::make_unique<ReportRun>(*canvas_, inputs);
    return *run_;
  }

  // The y of the first text that starts with `prefix`.
  double YOf(const std::string& prefix) const {
    for (const auto& drawn : device_->texts) {
      if (drawn.text.rfind(prefix, 0) == 0) return drawn.y;
    }
    ADD_FAILURE() << prefix << " not drawn";
    return 0;
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  Document document_;
  std::unique_ptr<FakeDevice> device_;
  std::unique_ptr<ReportCanvas> canvas_;
  std::unique_ptr<ReportRun> run_;
};

// Above the Marshall table, everything left of the column's edge XS belongs
// to the chart: its grid, curves, axis labels and table of values. None of it
// may reach the column, which keeps its fixed place.
TEST_F(AsphaltReportTest, ChartEndsBeforeThePropertyColumn) {
  struct Case {
    const char* name;
    PageOrientation orientation;
    bool show_table, show_percent_retained, show_limits, natural_logs, reverse;
  };
  const Case cases[] = {
      {"portrait", PageOrientation::kPortrait, false, false, false, false, false},
      {"landscape", PageOrientation::kLandscape, false, false, false, false, false},
      {"reversed axis", PageOrientation::kPortrait, false, false, false, false, true},
      {"natural logs", PageOrientation::kPortrait, false, false, false, true, false},
      {"table of values", PageOrientation::kPortrait, true, false, false, false, false},
      {"table with retained and specs", PageOrientation::kPortrait, true, true, true, false, false},
      {"landscape table", PageOrientation::kLandscape, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sieve::SieveReportOptions options;
    options.show_table = c.show_table;
    options.show_percent_retained = c.show_percent_retained;
    options.show_limits = c.show_limits;
    options.natural_logs = c.natural_logs;
    options.reverse = c.reverse;
    options.size_decimals = 3;

    ReportRun& run = StartRun(c.orientation);
    run.SetStartValues();
    PrintPageHead(run);
    const double head_end = run.values().right_column_end;
    const std::size_t head_texts = device_->texts.size();
    const std::size_t head_lines = device_->lines.size();
    PrintAsphaltReportBody(run, Page().data(), options);

    const double width = device_->PageWidth();
    const double column_left = width - (c.orientation == PageOrientation::kLandscape ? 5.0 : 3.75);
    const double table_y = YOf("Maximum Theoretical Density: ");

    int chart_lines = 0;
    for (std::size_t i = head_lines; i < device_->lines.size(); ++i) {
      const auto& line = device_->lines[i];
      if (std::max(line.from.y, line.to.y) >= table_y) continue;  // the Marshall table
      ++chart_lines;
      EXPECT_LE(std::max(line.from.x, line.to.x), column_left - 0.1 + kTolerance)
          << "line at y " << line.from.y;
    }
    EXPECT_GE(chart_lines, 11);  // the chart was drawn: its eleven percentage lines at least

    bool end_label_seen = false;
    for (std::size_t i = head_texts; i < device_->texts.size(); ++i) {
      const auto& text = device_->texts[i];
      if (text.y <= head_end || text.y >= table_y) continue;
      if (text.x >= column_left) {
        // The column itself: its labels and values start past its edge.
        EXPECT_GE(text.x, column_left) << text.text;
        continue;
      }
      EXPECT_LT(text.Right(), column_left - 0.1 + kTolerance) << "\"" << text.text << "\"";
      if (text.text == "0.01" || text.text == "100") end_label_seen = true;
    }
    if (!c.natural_logs) {
      EXPECT_TRUE(end_label_seen);
    }
    // The column is where it always was.
    const auto label = device_->Find("Initial Weight");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->x, column_left + 0.15, kTolerance);
  }
}

// The asphalt certificate carries no rule over its remarks; the flag is the
// report's own, so the next kind's report on the same document has its rule.
TEST_F(AsphaltReportTest, RemarksFollowWithoutARule) {
  struct Case {
    TestKind kind;
    bool rule;
  };
  for (const Case c : {Case{TestKind::kAsphalt, false}, Case{TestKind::kSieve, true},
                       Case{TestKind::kAsphalt, false}}) {
    document_.SelectKind(c.kind, Document::Selection::kKeepData);
    document_.headings().SetText(kRemarksSlot, "Remark");
    ReportRun& run = StartRun(PageOrientation::kPortrait);
    run.Run();
    const double foot_top = run.values().foot_top;
    const double left = canvas_->MarginLeft();
    bool rule = false;
    for (const auto& line : device_->lines) {
      if (line.from.y == foot_top && line.to.y == foot_top && line.from.x == left &&
          line.to.x == run.values().right_edge)
        rule = true;
    }
    EXPECT_EQ(rule, c.rule) << static_cast<int>(c.kind);
    const double user_line = run.values().user_text_line_height;
    const double remark_y = YOf("Remark");
    EXPECT_NEAR(remark_y, c.rule ? foot_top + user_line : foot_top + 0.1 * user_line, 1e-9);
    // The remarks start under the Marshall table.
    if (c.kind == TestKind::kAsphalt) {
      EXPECT_GT(remark_y, YOf("Density(kg/m"));
    }
  }
}

}  // namespace
}  // namespace qx::asphalt

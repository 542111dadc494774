/*
 * Draws the coring table: a shaded, boxed heading of three or four rows over nine columns, then
 * one line per grid row that has content. CoringReport holds the run, canvas and grid for a single
 * Print call. Print fixes the left edge and usable width before anything is placed. PrintHeading
 * sets boxed tabs and clears them again after the heading. PrintCore prints each row's location as
 * a wrapped memo first, then returns to the row's top to print the other cells by tab. A row is
 * moved whole to the next page when its last line would pass the limit.
 */
#include "kinds/coring/coring_report.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "core/document/document.h"
#include "core/files/grid_block.h"
#include "core/report/page_frame.h"
#include "kinds/coring/core_calculation.h"

namespace qx::coring {
namespace {

// Fraction of the body width per table column, and the grid column it shows.
struct TableColumn {
  double width;
  TextJustify justify;
  int grid_col;
};
// The fractions add to 1.0 of the usable width (0.07 + 0.16 + 7 × 0.11). The location entry is
// printed empty in the tab pass and drawn as a memo instead.
constexpr std::array<TableColumn, 9> kColumns = {{
    {0.07, TextJustify::kLeft, kIdCol},
    {0.16, TextJustify::kLeft, kLocationCol},
    {0.11, TextJustify::kLeft, kDateCol},
    {0.11, TextJustify::kLeft, kCoreThicknessCol},
    {0.11, TextJustify::kLeft, kTestThicknessCol},
    {0.11, TextJustify::kRight, kAirVoidsCol},
    {0.11, TextJustify::kRight, kReferenceCol},
    {0.11, TextJustify::kRight, kCorrectedCol},
    {0.11, TextJustify::kRight, kPercentCol},
}};
// This is an index into kColumns, not a grid column. LocationBuffer places the memo right after
// column 0, so this must stay the second entry.
constexpr int kLocationTab = 1;
// Five hundredths of an inch inside each cell.
constexpr double kCellMargin = 0.05;
constexpr int kHeadingShade = 20;
// Rows end above this fraction of the page height, clear of the page foot.
constexpr double kLastRowLimit = 0.7;

using HeadingRow = std::array<std::string, 9>;

// MTD reporting adds a top row so that the reference column reads Maximum / Theoretical / Density
// / unit. Marshall reporting gives Marshall / Density / unit in three rows. Every row has nine
// entries, one per table column.
std::vector<HeadingRow> HeadingRows(Reporting reporting, UnitSystem units) {
  const bool marshall = reporting == Reporting::kMarshall;
  const std::string word(ReportingWord(reporting));
  const std::string unit(DensityUnit(units));
  std::vector<HeadingRow> rows;
  if (!marshall) rows.push_back({"", "", "", "", "", "", "Maximum", "", ""});
  rows.push_back(
      {"", "", "", "", "", "Percent", marshall ? "Marshall" : "Theoretical", "Measured", ""});
  rows.push_back({"Core", "Core", "Core", "Core", "Test", "Air", "Density", "Density", "Percent"});
  rows.push_back({"ID", "Location", "Date", "Thickness", "Thickness", "Voids", unit, unit, word});
  return rows;
}

class CoringReport {
 public:
  CoringReport(ReportRun& run, const Grid& cores, Reporting reporting, UnitSystem units)
      : run_(run), canvas_(run.canvas()), cores_(cores), reporting_(reporting), units_(units) {}

  void Print() {
    left_ = canvas_.MarginLeft();
    width_ = run_.values().usable_width;
    canvas_.CrLf();
    PrintHeading();
    const std::string& specified = run_.document().headings().Text(kSpecifiedPercentSlot);
    // A blank field turns marking off. So does a field that does not read as a number, because
    // ParseNumber then gives no value.
    specified_percent_ = TrimBlanks(specified).empty() ? std::nullopt : ParseNumber(specified);
    // Row 0 holds the grid's titles, so cores start at 1. Rows without content are skipped and
    // leave no gap.
    for (int row = 1; row < cores_.RowCount(); ++row) {
      if (RowHasContent(cores_, row)) PrintCore(row);
    }
    canvas_.ClearTabs();
  }

 private:
  void SetTabs(BoxSides first, BoxSides inner, BoxSides last, int shade) {
    canvas_.ClearTabs();
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      // Only the first tab is given a position (left_); the rest are given none.
      const BoxSides box = i == 0 ? first : i + 1 == kColumns.size() ? last : inner;
      canvas_.SetTab(i == 0 ? std::optional<double>(left_) : std::nullopt, kColumns[i].justify,
                     kColumns[i].width * width_, kCellMargin, box, shade);
    }
  }

  void PrintHeading() {
    canvas_.SetFont(run_.fonts().SystemTextFont());
    canvas_.SetPen(run_.fonts().SystemTextFont().color, run_.values().line_width);
    const std::vector<HeadingRow> rows = HeadingRows(reporting_, units_);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const bool top = r == 0;
      const bool bottom = r + 1 == rows.size();
      // Every cell gets side rules. Only the first row has a top rule and only the last a bottom
      // rule, so the heading rows read as one box divided into columns.
      const BoxSides sides{true, top, true, bottom};
      SetTabs(sides, sides, sides, kHeadingShade);
      canvas_.TabStart();
      for (const std::string& text : rows[r])
        canvas_.PrintTab(text);
      canvas_.CrLf();
    }
    SetTabs(kBoxNone, kBoxNone, kBoxNone, 0);
    canvas_.SetFont(run_.fonts().UserTextFont());
  }

  MemoBuffer LocationBuffer(int row) const {
    // The memo spans the location column, less the cell margin on each side, starting right after
    // the ID column.
    const double location_left = left_ + kColumns[0].width * width_;
    return MemoBuffer(cores_.Cell(kLocationCol, row), location_left + kCellMargin,
                      location_left + kColumns[kLocationTab].width * width_ - kCellMargin);
  }

  // A row whose last line would reach past the limit goes to the next page
  // whole, a location of several lines included.
  void BreakPageIfNeeded(int row) {
    MemoBuffer location = LocationBuffer(row);
    // An empty location still counts as one line.
    const int lines = std::max(1, canvas_.MemoLines(location));
    // Example: three location lines at a line height of 0.2 put the last baseline at y + 0.4. The
    // row moves only when that passes 0.7 of the page height.
    const double last_baseline = canvas_.y() + (lines - 1) * canvas_.LineHeight();
    if (last_baseline <= kLastRowLimit * canvas_.PageHeight()) return;
    const double centre = canvas_.MarginLeft() + canvas_.PageWidth() / 2;
    canvas_.PrintCenter("Continued next page ... ", centre);
    StartNextPage(run_);
    canvas_.CrLf();
    PrintHeading();
    canvas_.PrintCenter("... continued", centre);
    canvas_.CrLf();
  }

  void PrintCore(int row) {
    BreakPageIfNeeded(row);
    canvas_.SetFont(run_.fonts().UserTextFont());
    const double row_y = canvas_.y();
    MemoBuffer location = LocationBuffer(row);
    canvas_.PrintMemo(location, 0, false);
    const double below_location = canvas_.y();

    canvas_.set_y(row_y);
    canvas_.TabStart();
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      const bool location_tab = static_cast<int>(i) == kLocationTab;
      canvas_.PrintTab(location_tab ? std::string() : cores_.Cell(kColumns[i].grid_col, row));
    }
    const auto percent = ParseNumber(cores_.Cell(kPercentCol, row));
    // The mark goes past the table's right edge when the specified percentage is higher than the
    // core's. A core whose percent does not parse is never marked.
    if (specified_percent_ && percent && *specified_percent_ > *percent)
      canvas_.PrintLeft(" *", left_ + width_);

    // One line below the lower of the row's line and the location's last.
    canvas_.set_y(std::max(row_y + canvas_.LineHeight(), below_location));
    canvas_.Cr();
  }

  ReportRun& run_;
  ReportCanvas& canvas_;
  const Grid& cores_;
  Reporting reporting_;
  UnitSystem units_;
  double left_ = 0;
  double width_ = 0;
  std::optional<double> specified_percent_;
};

}  // namespace

void PrintCoringReportBody(ReportRun& run, const Grid& cores, Reporting reporting,
                           UnitSystem units) {
  // The report object lives only for this call, so its state is never shared between runs.
  CoringReport(run, cores, reporting, units).Print();
}

}  // namespace qx::coring

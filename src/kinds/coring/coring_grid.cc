/*
 * Builds the core grid and its heading row. NewCoreGrid fills row 0 from the fixed heading table,
 * then SetReportingHeadings relabels the reference and percentage columns for the chosen
 * reporting; calling SetReportingHeadings again later switches those two labels without touching
 * any cell below row 0.
 */
#include "kinds/coring/coring_grid.h"

#include <array>
#include <string>

namespace qx::coring {
namespace {

constexpr std::array<std::string_view, kCoreCols> kHeadings = {
    " ID",         " Location",    " Date",      " Core Thick.", " Test Thick.", " Dry Mass",
    " Immersed",   " Temperature", " Sat. Mass", " Immersed",    " Marshall",    " Factor",
    " %Air Voids", " Measured",    " Corrected", " %Marshall"};

}  // namespace

Grid NewCoreGrid(Reporting reporting) {
  // One row more than kCoreRows, because row 0 carries the headings.
  Grid grid(kCoreCols, kCoreRows + 1);
  for (int col = 0; col < kCoreCols; ++col)
    grid.SetCell(col, 0, std::string(kHeadings[static_cast<std::size_t>(col)]));
  // Replaces the table's "Marshall" and "%Marshall" labels, so choosing MTD shows " MTD" and "
  // %MTD".
  SetReportingHeadings(grid, reporting);
  return grid;
}

void SetReportingHeadings(Grid& grid, Reporting reporting) {
  const std::string word(ReportingWord(reporting));
  grid.SetCell(kReferenceCol, 0, " " + word);
  grid.SetCell(kPercentCol, 0, " %" + word);
}

std::string_view ReportingWord(Reporting reporting) {
  return reporting == Reporting::kMarshall ? "Marshall" : "MTD";
}

std::string_view SpecLabel(Reporting reporting) {
  return reporting == Reporting::kMarshall ? "Spec. % Marshall" : "Spec. % MTD";
}

GridColumns CoreGridColumns() {
  std::vector<bool> numeric(kCoreCols, false);
  // Every column from kDryCol to the last is marked numeric; the columns before it are not.
  for (int col = kDryCol; col < kCoreCols; ++col)
    numeric[static_cast<std::size_t>(col)] = true;
  return GridColumns(std::move(numeric));
}

}  // namespace qx::coring

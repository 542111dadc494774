// The core grid of the Coring page: one core per row (rows 1-199), its
// identification, location, date and thicknesses, the weighings and the
// water temperature, the reference density, and five computed columns.
#pragma once

#include <string_view>

#include "core/base/grid.h"
#include "core/base/grid_columns.h"

namespace qx::coring {

inline constexpr int kIdCol = 0;
inline constexpr int kLocationCol = 1;  // may hold several lines
inline constexpr int kDateCol = 2;
inline constexpr int kCoreThicknessCol = 3;
inline constexpr int kTestThicknessCol = 4;
inline constexpr int kDryCol = 5;
inline constexpr int kImmersedCol = 6;
inline constexpr int kTemperatureCol = 7;  // of the water
inline constexpr int kSaturatedCol = 8;
inline constexpr int kImmersed2Col = 9;
inline constexpr int kReferenceCol = 10;  // the Marshall density or the MTD
inline constexpr int kFactorCol = 11;
inline constexpr int kAirVoidsCol = 12;
inline constexpr int kMeasuredCol = 13;
inline constexpr int kCorrectedCol = 14;
inline constexpr int kPercentCol = 15;  // of the reference density

inline constexpr int kFirstComputedCol = kFactorCol;
inline constexpr int kCoreCols = 16;
inline constexpr int kCoreRows = 199;

// What the degree of compaction is a percentage of. The calculation is the
// same for both; the headings and the report say which it is.
enum class Reporting { kMarshall, kMaximumTheoretical };

// An empty grid of 199 core rows under the headings of `reporting`.
Grid NewCoreGrid(Reporting reporting = Reporting::kMarshall);

// The headings of the reference and percentage columns.
void SetReportingHeadings(Grid& grid, Reporting reporting);

// "Marshall" or "MTD": the word the headings and the report use.
std::string_view ReportingWord(Reporting reporting);

// The label of the headings field that holds the specified minimum percentage.
std::string_view SpecLabel(Reporting reporting);
// The headings slot of that field.
inline constexpr int kSpecifiedPercentSlot = 12;

// Weighings, temperature and reference density hold numbers.
GridColumns CoreGridColumns();

}  // namespace qx::coring

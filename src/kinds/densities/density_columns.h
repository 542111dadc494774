// The density grid's sixteen columns: the column layout (grid width and
// title, report width and title), the column roles that say which column
// plays which part in the calculation, and the precisions of the computed
// values. These are workspace configuration: they outlive documents.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qx::densities {

inline constexpr int kColumnCount = 16;
inline constexpr int kIdCol = 0;
inline constexpr int kDateCol = 1;
inline constexpr int kLocationCol = 2;
inline constexpr int kDepthCol = 3;
inline constexpr int kSoilCol = 4;
inline constexpr int kPercentCol = 15;  // percent of maximum, with its marks

// A hidden column has this grid width.
inline constexpr int kHiddenWidth = -1;
// The width a column gets when it is shown again.
inline constexpr int kShownWidth = 48;

struct ColumnLayout {
  int grid_width = kHiddenWidth;
  std::string grid_title;
  double report_fraction = 0;  // of the printable width; 0 leaves it off the report
  std::string report_title;

  bool Visible() const { return grid_width >= 0; }
  friend bool operator==(const ColumnLayout&, const ColumnLayout&) = default;
};

using LayoutTable = std::array<ColumnLayout, kColumnCount>;

// The layout used when the workspace has none.
const LayoutTable& DefaultLayout();

// Which grid column plays each role. The percent of maximum is always
// column 15.
struct ColumnRoles {
  int optmoisture = 5;
  int maxdry = 6;
  int wetdensity = 7;
  int moisture = 8;
  int drydensity = 9;
  int percentover = 10;
  int specificgravity = 11;
  int cordensity = 12;
  int cormax = 13;
  int coropt = 14;

  // The ten roles in the order of their keys.
  std::array<int*, 10> All();
  std::array<int, 10> All() const;

  // The columns the page computes, which cannot be typed in.
  bool IsComputed(int col) const {
    return col == cordensity || col == cormax || col == coropt || col == kPercentCol;
  }
  // The columns printed with a density unit.
  bool IsDensity(int col) const {
    return col == maxdry || col == wetdensity || col == drydensity || col == cordensity ||
           col == cormax;
  }
  friend bool operator==(const ColumnRoles&, const ColumnRoles&) = default;
};

// The role keys of the roles file, in the order of ColumnRoles::All.
const std::array<const char*, 10>& RoleKeys();

// Decimals (0..5) of the three computed kinds of value.
struct DensityPrecision {
  int percent = 1;   // "%Proctor"
  int moisture = 1;  // "Moisture"
  int density = 1;   // "Density"
  friend bool operator==(const DensityPrecision&, const DensityPrecision&) = default;
};

// The oversize correction.
enum class CorrectionMethod { kNone, kDryDensity, kMaximumDensity };

inline constexpr std::array<const char*, 3> kCorrectionMethodNames = {"None", "Dry Density",
                                                                      "Maximum Density"};

}  // namespace qx::densities

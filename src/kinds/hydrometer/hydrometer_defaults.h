// The two defaults files of the configs folder that a new hydrometer test
// starts from, both one value per line (Windows-1252, CR LF):
// "defHdrNtrvls.txt", the elapsed times of the readings grid, and
// "defHdrCrections.txt", the temperature correction table as pairs of lines
// (temperature, then correction). Both are written at every save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/grid.h"

namespace qx::hydrometer {

inline constexpr std::string_view kIntervalsFile = "defHdrNtrvls.txt";
inline constexpr std::string_view kCorrectionsFile = "defHdrCrections.txt";

// A readings grid whose Elapsed column holds the file's lines, one row each;
// one empty row when there is no file.
Grid ReadingsFromIntervals(const std::optional<std::string>& bytes);
// The Elapsed cell of every row that has one.
std::string IntervalsBytes(const Grid& readings);

// A temperature correction table of one row per pair of lines; one empty
// row when there is no file.
Grid TemperatureFromCorrections(const std::optional<std::string>& bytes);
// Every row with a temperature or a correction, as two lines.
std::string CorrectionsBytes(const Grid& temperature);

}  // namespace qx::hydrometer

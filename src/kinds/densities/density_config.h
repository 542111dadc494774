// The three configuration files of the density grid, in the configs folder:
// density.lbl (the column layout), density.cfg (the column roles) and
// density.cf2 (the precisions). Missing files are no failure: the values the
// program holds stay.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kinds/densities/density_columns.h"

namespace qx::densities {

inline constexpr std::string_view kLayoutFileName = "density.lbl";
inline constexpr std::string_view kRolesFileName = "density.cfg";
inline constexpr std::string_view kPrecisionFileName = "density.cf2";

// density.lbl: one line per column, "width,grid title,fraction,report title";
// the report title is the rest of the line. Lines that are missing or whose
// width is not a whole number keep the column of `current`. A fraction
// written with a decimal comma by an older version ("0,15") still reads.
LayoutTable ParseLayoutFile(std::string_view bytes, const LayoutTable& current = DefaultLayout());
// The file's bytes: sixteen lines, the fraction always with a "." and two
// decimals, so that the line's commas stay its separators.
std::string FormatLayoutFile(const LayoutTable& layout);

struct ParsedRoles {
  ColumnRoles roles;
  std::vector<std::string> problems;  // what fell back to the defaults, for a message
};

// density.cfg: lines "key=number" for the ten role keys; other lines are
// ignored. A role naming a column outside 3..14 (the ID, date and location
// keep their own meaning and column 15 is the percent of maximum) falls back
// to its default; roles sharing a column all fall back to the defaults.
ParsedRoles ParseRolesFile(std::string_view bytes);

// density.cf2: "precision1=" (%Proctor), "precision2=" (Moisture),
// "precision3=" (Density). A key that is missing gives 0; values are kept
// within 0..5.
DensityPrecision ParsePrecisionFile(std::string_view bytes);
std::string FormatPrecisionFile(const DensityPrecision& precision);

}  // namespace qx::densities

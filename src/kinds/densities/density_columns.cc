/*
 * Defines the default sixteen-column layout and lists the ten role fields of ColumnRoles together
 * with their keys. Both All overloads and RoleKeys give the roles in the same order, so the key at
 * position i names the field at position i.
 */
#include "kinds/densities/density_columns.h"

namespace qx::densities {

const LayoutTable& DefaultLayout() {
  // Each entry reads as a grid width, a grid title, a report fraction and a report title. Columns
  // at kHiddenWidth have no report share, and the fractions of the shown columns add to 1.0.
  static const LayoutTable kLayout = {{
      {48, "ID", 0.10, "ID No."},
      {kHiddenWidth, "Date", 0.0, "Test Date"},
      {92, "Location", 0.30, "Sample Location"},
      {kHiddenWidth, "Depth", 0.0, "Depth"},
      {kHiddenWidth, "Soil", 0.0, "Soil Type"},
      {kHiddenWidth, "OptMoist", 0.0, "Opt. Moit. (%)"},
      {kHiddenWidth, "MaxDens", 0.0, "Max. Density"},
      {72, "Wet Dens.", 0.15, "Wet Density"},
      {81, "%Moisture", 0.15, "Moist. Content (%)"},
      {64, "Dry Dens.", 0.15, "Dry Density"},
      {kHiddenWidth, "Percent Over", 0.0, "Percent Over"},
      {kHiddenWidth, "Specific Gravity", 0.0, "Specific Gravity"},
      {kHiddenWidth, "Corrected Density", 0.0, "Corrected Density"},
      {kHiddenWidth, "Corrected Max.", 0.0, "Corrected Max"},
      {kHiddenWidth, "Corrected Opt.", 0.0, "Corrected Opt."},
      {74, "% of Max.", 0.15, "Percent of Max. (%)"},
  }};
  return kLayout;
}

// These pointers point into this object and are valid only while it lives; the const overload
// returns the values themselves.
std::array<int*, 10> ColumnRoles::All() {
  return {&optmoisture, &maxdry,          &wetdensity, &moisture, &drydensity,
          &percentover, &specificgravity, &cordensity, &cormax,   &coropt};
}

std::array<int, 10> ColumnRoles::All() const {
  return {optmoisture, maxdry,          wetdensity, moisture, drydensity,
          percentover, specificgravity, cordensity, cormax,   coropt};
}

// Must keep the order of All, since keys and fields are matched by position.
const std::array<const char*, 10>& RoleKeys() {
  static const std::array<const char*, 10> kKeys = {
      "optmoisture", "maxdry",          "wetdensity", "moisture", "drydensity",
      "percentover", "specificgravity", "cordensity", "cormax",   "coropt"};
  return kKeys;
}

}  // namespace qx::densities

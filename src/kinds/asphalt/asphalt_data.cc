/*
 * Builds the labelled grids of a new asphalt document and keeps the extraction grid in step with
 * the chosen method. NewAsphaltData sizes each grid from the header's constants and writes
 * headings in row 0 and labels in column 0. It then hands the extraction grid to
 * SetExtractionMethod, which resizes it and relabels it from ExtractionLabels. SpecimenCellRole is
 * separate: it maps a specimen cell and the manual flag to how that cell is entered and shown.
 */
#include "kinds/asphalt/asphalt_data.h"

#include <array>
#include <string>
#include <vector>

namespace qx::asphalt {
namespace {

using Labels = std::vector<std::string_view>;

// Grids with a heading row pass first_row 1. The moisture, maximum density and extraction grids
// have no heading row and pass 0.
void SetColumn0(Grid& grid, int first_row, const Labels& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i)
    grid.SetCell(0, first_row + static_cast<int>(i), std::string(labels[i]));
}

// Headings go across row 0, one per column from column 0. An empty string leaves the corner cell
// blank.
void SetHeadings(Grid& grid, const Labels& headings) {
  for (std::size_t i = 0; i < headings.size(); ++i)
    grid.SetCell(static_cast<int>(i), 0, std::string(headings[i]));
}

}  // namespace

// Reflux gets six labels, Spin five and Ignition two. These counts decide the extraction grid's
// row count.
std::vector<std::string_view> ExtractionLabels(Method method) {
  switch (method) {
    case Method::kReflux:
      return {"Basket",
              "Basket + Ash",
              "After Tare",
              "Asphalt + Crucible",
              "Crucible + Fines Ater Burn",
              "Total Extraction Fluid"};
    case Method::kSpin:
      return {"Basket", "Basket + Ash", "Tube", "Tube + Fines", "Dry Agg. + Basket"};
    case Method::kIgnition:
      // Ignition breaks out to the shared return after the switch, so a value outside the enum
      // also gets the two Ignition labels.
      break;
  }
  return {"Weight Loss", "Calibration Factor"};
}

// The row count is derived from the label list, so labels and rows cannot disagree.
int ExtractionRows(Method method) {
  return static_cast<int>(ExtractionLabels(method).size());
}

void SetExtractionMethod(AsphaltData& data, Method method) {
  data.method = method;
  // The grid is resized before the labels are written, so every label has a row to land in.
  data.extraction.SetRowCount(ExtractionRows(method));
  SetColumn0(data.extraction, 0, ExtractionLabels(method));
}

AsphaltData NewAsphaltData(Method method, bool mtd_air_voids) {
  AsphaltData data;
  // Two rows: the heading row plus one entry row.
  data.gradation = Grid(kGradationCols, 2);
  SetHeadings(data.gradation, {"Sieve Sizes", "Mass Retained", "% Passing", "Specified MINimum",
                               "Specified MAXimum", "Surface Area Factor", "Surface Area"});

  data.specimens = Grid(kSpecimenCols, kSpecimenRows);
  SetHeadings(data.specimens, {"", "A", "B", "C", "D", "AVG", "Spec. MIN.", "Spec. MAX."});
  SetColumn0(data.specimens, 1,
             {"Dry Mass", "Immersed Mass", "Saturated Mass", "Water Temp.", "Dial Reading",
              "Flow in Seconds", "Ring Calibration", "Stability (kN)", "Flow (mm)",
              "Flow (0.25 mm)", "Density (Kg/M\u00B3)"});

  data.mix = Grid(kTableCols, kTableRows);
  SetHeadings(data.mix, {"", "Measured", "Specified MINimum", "Specified MAXimum"});
  SetColumn0(data.mix, 1,
             {"Bulk Specific Gravity", "Absorbed Asphalt (%)", "Asphalt Specific Grav.",
              "Number of Blows", "Compaction Temp.", "Field Temperature", "Initial Weight"});

  data.results = Grid(kTableCols, kTableRows);
  SetHeadings(data.results, {"", "Calculated", "Specified MINimum", "Specified MAXimum"});
  SetColumn0(data.results, 1,
             {"Final Weight", "Air Voids (%)", "V.M.A. (%)", "V.F.A. (%)", "Film Thickness (um)",
              "% of Aggregate", "% of total Mix"});

  data.moisture = Grid(2, 4);
  SetColumn0(
      data.moisture, 0,
      {"Weight of Wet + Tare", "Weight of Dry + Tare", "Weight of Tare", "Moisture Content (%)"});

  data.max_density = Grid(2, 4);
  SetColumn0(data.max_density, 0,
             {"Weight of A.C.", "Weight of Pyc + Water", "Wt. of Pyc + Water + Asphalt",
              "Maximum Theoretical Density"});

  // The starting size does not matter, because SetExtractionMethod resizes the grid at once.
  data.extraction = Grid(2, 1);
  SetExtractionMethod(data, method);
  data.mtd_air_voids = mtd_air_voids;
  return data;
}

std::string_view MethodName(Method method) {
  switch (method) {
    case Method::kReflux:
      return "Reflux";
    case Method::kSpin:
      return "Spin";
    case Method::kIgnition:
      break;
  }
  return "Ignition";
}

// Examples: column 6, row 3 is a weighing under a limit column, so kNotApplicable. Column 7, row 9
// gives kTyped. In manual entry, column 2, row 4 gives kHidden. In normal entry, column 5, row 3
// is the average, so kComputed. Column 2, row 7 gives kComputed, and row 6 gives kTyped.
SpecimenCell SpecimenCellRole(int col, int row, bool manual) {
  const bool weighings = row < kStabilityRow;  // rows 1-7, the ring calibration included
  // The limit columns are tested first, so the manual flag never hides them.
  if (col >= kSpecMinCol) return weighings ? SpecimenCell::kNotApplicable : SpecimenCell::kTyped;
  if (manual && weighings) return SpecimenCell::kHidden;
  if (col == kAverageCol) return SpecimenCell::kComputed;
  if (manual) return SpecimenCell::kTyped;
  return row >= kRingRow ? SpecimenCell::kComputed : SpecimenCell::kTyped;
}

}  // namespace qx::asphalt

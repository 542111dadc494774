// The formula hints of the Asphalt page: pointing at a cell shows the
// symbolic name of the cell and, where there is one, its formula.
#pragma once

#include <string>
#include <string_view>

#include "kinds/asphalt/asphalt_data.h"

namespace qx::asphalt {

// A label's abbreviation: a number in its shortest form ("5.000" -> "5");
// otherwise the capitals, "%" and "(" up to the first "(", and everything
// from there on ("Moisture Content (%)" -> "MC(%)", "% of Aggregate" -> "%A").
std::string Abbreviation(std::string_view text);

// The hint of cell (col, row) of `grid`, one of the page's grids in `data`.
// `heading_row` says whether the grid's row 0 holds column headings.
std::string FormulaHint(const AsphaltData& data, const Grid& grid, bool heading_row, int col,
                        int row);

}  // namespace qx::asphalt

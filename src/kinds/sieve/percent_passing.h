// Percent passing of every sieve of a sieve-type grid, for single and split
// analyses, from individual or cumulative masses retained.
#pragma once

#include "core/base/grid.h"
#include "core/base/sieve_grid_modes.h"

namespace qx::sieve {

// Recomputes the % Passing of every data row, written with `percent_decimals`
// decimals. Rows without a Sieve Size get none; a row that cannot be computed
// (a portion total of 0, a previous passing that is not a number) is left
// empty. With calculate off nothing changes.
void calcgrid(Grid& grid, SieveGridModes modes, int percent_decimals);

}  // namespace qx::sieve

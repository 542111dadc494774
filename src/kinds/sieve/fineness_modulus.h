// The fineness modulus of a sieve-type grid against the FM sieve list of the
// report options.
#pragma once

#include <string>
#include <vector>

#include "core/base/grid.h"

namespace qx::sieve {

// The sum of the percentages retained on the listed sieves, divided by 100,
// as "0.000"; "N/A" when a listed sieve is missing from the grid; "0.000"
// for an empty list.
std::string calcfm(const Grid& grid, const std::vector<std::string>& fm_sieves);

}  // namespace qx::sieve

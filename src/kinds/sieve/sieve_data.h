// The Sieve page's data: the sieve grid, the two dry masses of the mass
// check and the fineness modulus box, as the user sees them.
#pragma once

#include <string>

#include "core/base/grid.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {

struct SieveData {
  Grid grid = NewSieveGrid();
  std::string dirty_dry;  // "Dirty Dry": dry mass before washing
  std::string clean_dry;  // "Clean Dry": dry mass after washing
  std::string fm;         // the "FM" box

  friend bool operator==(const SieveData&, const SieveData&) = default;
};

}  // namespace qx::sieve

// The Check Data command: compares the masses retained with the dry masses
// weighed before and after washing, and adds the silt row once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/base/grid.h"

namespace qx::sieve {

struct CheckDataOutcome {
  std::string message;  // lines separated by "\r", as the message box shows them
  bool silt_added = false;
};

// `recompute` runs the grid's calculations after the silt row was added.
CheckDataOutcome CheckData(Grid& grid, std::string_view dirty_dry, std::string_view clean_dry,
                           const std::function<void(Grid&)>& recompute);

}  // namespace qx::sieve

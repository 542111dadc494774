// quarnix-cli's "search": the search list of a folder as JSON, so that a lab
// can script it.
#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace qx::cli {

// Prints the rows as a JSON array of objects keyed by the column titles; the
// files whose header could not be read (or an unreadable folder) go to
// `errors`, all together at the end, and make the exit status kExitFailure.
int RunSearch(const SearchRequest& request, std::ostream& out, std::ostream& errors);

}  // namespace qx::cli

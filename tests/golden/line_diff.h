// A unified-style difference of two texts line by line, short enough for a
// test's failure message: only the first changes, with a little context.
#pragma once

#include <string>
#include <string_view>

namespace qx::testing {

// "--- expected_name", "+++ actual_name", then hunks "@@ -a,n +b,m @@" of
// lines " " (both), "-" (expected only) and "+" (actual only) with `context`
// lines around each change. After `max_changed` changed lines the rest is
// summed up in one line. Empty when the texts have the same lines.
std::string UnifiedDiff(std::string_view expected, std::string_view actual,
                        std::string_view expected_name, std::string_view actual_name,
                        int context = 3, int max_changed = 24);

}  // namespace qx::testing

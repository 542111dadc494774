// Told as each page of a report run or print job starts, so a window can
// show how far long work has come.
#pragma once

#include <functional>

namespace qx {

// `page_number` counts from 1; `page_count` is 0 while the total is not yet
// known (a report run finds its pages as it goes).
using PageProgress = std::function<void(int page_number, int page_count)>;

}  // namespace qx

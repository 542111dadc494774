// The stacking rule of the Headings page: each column hangs under an anchor
// label that stays where it is, and every visible item of the column goes
// directly below the previous visible one, at its left. Hidden items are
// skipped and keep their place.
#pragma once

#include <vector>

namespace qx::ui {

struct StackedItem {
  bool visible = true;
  int height = 0;
  // Output: where the item goes (unchanged for hidden items).
  int left = 0;
  int top = 0;
};

// Places `items` under the anchor whose left edge and bottom are given.
void StackColumn(int anchor_left, int anchor_bottom, std::vector<StackedItem>& items);

}  // namespace qx::ui

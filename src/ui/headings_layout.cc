// The column stacking rule of the Headings page.
#include "ui/headings_layout.h"

namespace qx::ui {

void StackColumn(int anchor_left, int anchor_bottom, std::vector<StackedItem>& items) {
  int left = anchor_left;
  int bottom = anchor_bottom;
  for (StackedItem& item : items) {
    if (!item.visible) continue;
    item.left = left;
    item.top = bottom;
    bottom = item.top + item.height;
  }
}

}  // namespace qx::ui

/*
 * Defines which numbers are heading slots and stores each slot's text in an array indexed by slot
 * number, beside the two unnumbered Concrete fields.
 */
#include "core/headings/heading_slots.h"

#include <cassert>

#include "core/base/text_util.h"

namespace qx {

// Slots 15 and 16 are not heading slots; their array entries, like entry 0, are never reached
// through Text or SetText.
bool IsHeadingSlot(int slot) {
  return (slot >= 1 && slot <= 14) || (slot >= 17 && slot <= 21);
}

bool IsMemoSlot(int slot) {
  return slot >= 17 && slot <= 21;
}

const std::vector<int>& OneLineSlots() {
  static const std::vector<int> slots = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  return slots;
}

const std::vector<int>& MemoSlots() {
  static const std::vector<int> slots = {17, 18, 19, 20, 21};
  return slots;
}

const std::string& HeadingTexts::Text(int slot) const {
  assert(IsHeadingSlot(slot));
  return texts_[static_cast<std::size_t>(slot)];
}

void HeadingTexts::SetText(int slot, std::string text) {
  assert(IsHeadingSlot(slot));
  texts_[static_cast<std::size_t>(slot)] = std::move(text);
}

std::vector<std::string> HeadingTexts::Lines(int slot) const {
  return SplitLines(Text(slot));
}

// Also empties cylinders and weather, which no slot number reaches.
void HeadingTexts::Clear() {
  for (auto& text : texts_)
    text.clear();
  cylinders_.clear();
  weather_.clear();
}

}  // namespace qx

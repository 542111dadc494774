#include "core/headings/heading_labels.h"

#include <cassert>

#include "core/base/number_format.h"
#include "core/base/text_util.h"

namespace qx {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 5> kMemoLabels = {{
    {17, "Client Name / Address"},
    {18, "Project Description"},
    {19, "Sample Description"},
    {20, "Remarks"},
    {21, "Copies To"},
}};

}  // namespace

HeadingLabels::HeadingLabels() {
  // At start slots 3-7 and 11-14 carry a caption but are hidden; only the
  // visible ones get their text here, since a hidden label shows nothing.
  Set(1, "Project Number");
  Set(2, "Contractor");
  Set(8, "Strength (MPa)");
  Set(9, "Report Number");
  Set(10, "Report Date");
  for (const auto& [slot, label] : kMemoLabels)
    Set(slot, label);
}

void HeadingLabels::Set(int slot, std::string_view text) {
  assert(IsHeadingSlot(slot));
  const bool starred = !text.empty() && text.front() == '*';
  if (starred) text.remove_prefix(1);
  labels_[static_cast<std::size_t>(slot)] = std::string(text);
  marks_date_[static_cast<std::size_t>(slot)] = starred;
}

bool HeadingLabels::MarksDate(int slot) const {
  assert(IsHeadingSlot(slot));
  return marks_date_[static_cast<std::size_t>(slot)];
}

const std::string& HeadingLabels::Text(int slot) const {
  assert(IsHeadingSlot(slot));
  return labels_[static_cast<std::size_t>(slot)];
}

void HeadingLabels::ResetForKind() {
  Set(1, "Project Number");
  for (int slot : {4, 5, 6, 7, 8, 14})
    Set(slot, "");
  for (const auto& [slot, label] : kMemoLabels)
    Set(slot, label);
}

void HeadingLabels::ApplyHeadingFileText(std::string_view text) {
  for (const std::string& line : SplitLines(text)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos || equals < 1) continue;
    const auto slot = ParseInteger(std::string_view(line).substr(1, equals - 1));
    // The range is checked on the number as written: cut to int first,
    // "H4294967297" would name slot 1.
    if (!slot || *slot < 1 || *slot > kLastSlot || !IsHeadingSlot(static_cast<int>(*slot)))
      continue;
    Set(static_cast<int>(*slot), std::string_view(line).substr(equals + 1));
  }
}

}  // namespace qx

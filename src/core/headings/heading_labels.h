// The captions of the heading slots. They change with the test kind and may be
// overridden per kind by a heading file (configs/<name>.hdg).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/headings/heading_slots.h"

namespace qx {

class HeadingLabels {
 public:
  // The labels when the program starts.
  HeadingLabels();

  // The label rule: a leading "*" (a date field) is dropped; the label shows
  // the rest, and the field is shown when the rest is not empty.
  void Set(int slot, std::string_view text);

  const std::string& Text(int slot) const;
  bool Visible(int slot) const { return !Text(slot).empty(); }
  // Whether the slot's last label was starred as a date field.
  bool MarksDate(int slot) const;

  // The common first step of selecting a kind: slot 1 "Project Number",
  // slots 4, 5, 6, 7, 8 and 14 hidden, the memos their standard labels.
  void ResetForKind();

  // Applies each "c<slot>=<caption>" line of a heading file's text; lines
  // whose slot is not a number or not a heading slot are skipped.
  void ApplyHeadingFileText(std::string_view text);

  friend bool operator==(const HeadingLabels&, const HeadingLabels&) = default;

 private:
  std::array<std::string, kLastSlot + 1> labels_;
  std::array<bool, kLastSlot + 1> marks_date_{};
};

// The date hint shown on slots 10-13.
inline constexpr std::string_view kDateHint =
    "You can enter dates in various formats: ddmmyy  or dd/mm The order for day month or month "
    "day depends on your computers settings. ";

}  // namespace qx

// Tab stops of the report canvas: the cells of a table row, each with its
// place, justification, inner margin, box sides and shade.
#pragma once

#include <optional>

#include "core/report/memo_buffer.h"

namespace qx {

struct BoxSides {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
  friend bool operator==(const BoxSides&, const BoxSides&) = default;
};
inline constexpr BoxSides kBoxNone{};
inline constexpr BoxSides kBoxAll{true, true, true, true};

struct TabStop {
  // Left side in inches; nullopt: right after the previous tab (the first
  // tab then starts at the left margin).
  std::optional<double> left;
  TextJustify justify = TextJustify::kLeft;
  double width = 1.0;   // inches
  double margin = 0.0;  // inches kept free inside the cell on the justified side(s)
  BoxSides box;
  int shade_percent = 0;  // 0 none, 100 black
};

}  // namespace qx

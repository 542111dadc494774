// The letterhead logo images/quarnix1.bmp: shown on the Home page and printed
// at the top of every report page in place of the company text.
#pragma once

#include <string>
#include <string_view>

#include "core/workspace/workspace_paths.h"

namespace qx {

inline constexpr std::string_view kLetterheadFileName = "images/quarnix1.bmp";

struct Letterhead {
  std::string path;    // the picture to load
  bool found = false;  // false: the report prints the company text instead
  friend bool operator==(const Letterhead&, const Letterhead&) = default;
};

Letterhead FindLetterhead(const WorkspacePaths& paths);

}  // namespace qx

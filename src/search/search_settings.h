// The search window's settings in the local settings file, section
// "SearchWindow": read when the window is created, written each time it is
// hidden.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/base/result.h"
#include "core/workspace/ini_file.h"
#include "search/search_kinds.h"
#include "search/search_row.h"
#include "search/search_sort.h"

namespace qx::search {

inline constexpr std::string_view kSearchWindowSection = "SearchWindow";
inline constexpr int kDefaultColumnWidth = 100;
inline constexpr int kHiddenColumnWidth = -1;

struct SearchWindowSettings {
  int width = 0;  // 0: as designed
  int height = 0;
  int top = 0;
  int left = 0;
  std::string search_path;  // the "Look In" folder
  int font_size = 8;
  std::string job_number;
  std::string file_date;
  std::array<bool, kSearchKindCount> kinds{};  // unticked by default
  // kHiddenColumnWidth for a hidden column.
  std::array<int, kColumnCount> column_widths = {100, 100, 100, 100, 100, 100, 100, 100};

  friend bool operator==(const SearchWindowSettings&, const SearchWindowSettings&) = default;
};

// Every key missing from the file keeps its value in `current`.
SearchWindowSettings ReadSearchWindowSettings(const IniFile& file, SearchWindowSettings current);

// "SortField" (the sort column, -1 for none) is written but never read back.
void WriteSearchWindowSettings(IniFile& file, const SearchWindowSettings& settings,
                               const SortState& sort);

// Writes the section into the local settings file at `path`, keeping the
// rest of the file.
Status SaveSearchWindowSettings(std::string_view path, const SearchWindowSettings& settings,
                                const SortState& sort);

}  // namespace qx::search

// One row of the search list: a data file with the header fields read from it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qx::search {

enum Column {
  kFileNameColumn = 0,
  kFileDateColumn = 1,
  kFileTypeColumn = 2,
  kJobNumberColumn = 3,
  kReportColumn = 4,
  kReportDateColumn = 5,
  kClientColumn = 6,
  kDescriptionColumn = 7,
};
inline constexpr int kColumnCount = 8;

inline constexpr std::array<std::string_view, kColumnCount> kColumnTitles = {
    "File Name", "File Date",   "File type", "Job Number",
    "Report",    "Report Date", "Client",    "Description"};

struct SearchRow {
  std::array<std::string, kColumnCount> cells;
  int kind = 0;  // index into kSearchKinds

  const std::string& FileName() const { return cells[kFileNameColumn]; }
};

}  // namespace qx::search

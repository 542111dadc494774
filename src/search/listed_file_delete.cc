/*
 * Deletes one listed file. RowNamesFile screens the row first, then the disk entry's own status
 * must be a regular file before anything is removed.
 */
#include "search/listed_file_delete.h"

#include <filesystem>
#include <system_error>

#include "search/search_index.h"

namespace qx::search {

// Refuses out-of-range rows, empty names, "." and "..", and any name holding a backslash, slash or
// colon, so that the joined path stays one entry inside the folder.
bool RowNamesFile(const std::vector<SearchRow>& rows, int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return false;
  const std::string& name = rows[row].FileName();
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("\\/:") == std::string::npos;
}

Status DeleteListedFile(const std::string& folder, const std::vector<SearchRow>& rows, int row) {
  const std::string name =
      row >= 0 && row < static_cast<int>(rows.size()) ? rows[row].FileName() : std::string();
  const std::filesystem::path path = FilePath(folder, name);
  const Error refused{"can't delete " + path.string()};
  if (!RowNamesFile(rows, row)) return refused;
  std::error_code error;
  // The entry itself, not what a link points to.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) {
    return refused;
  }
  // remove returns false when nothing was removed, and the error code catches a failure it
  // reports.
  if (!std::filesystem::remove(path, error) || error) return refused;
  return Status::Ok();
}

}  // namespace qx::search

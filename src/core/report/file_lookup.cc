/*
 * Joins folder and name and accepts the path only when it is a regular file.
 */
#include "core/report/file_lookup.h"

#include <system_error>

namespace qx {

std::optional<std::filesystem::path> ExactFileLookup(const std::filesystem::path& folder,
                                                     std::string_view file_name) {
  std::filesystem::path path =
      folder / std::filesystem::path(std::u8string(file_name.begin(), file_name.end()));
  std::error_code error;
  // Errors while checking count as absent, without throwing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return path;
}

}  // namespace qx

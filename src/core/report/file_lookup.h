// How the report finds a file of a workspace folder (fonts, pictures). The
// workspace supplies a lookup that forgives the case of names copied from
// Windows; the default takes the name exactly as given.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace qx {

// The path of `file_name` in `folder` when that file exists; nullopt when not.
using FileLookup = std::function<std::optional<std::filesystem::path>(
    const std::filesystem::path& folder, std::string_view file_name)>;

std::optional<std::filesystem::path> ExactFileLookup(const std::filesystem::path& folder,
                                                     std::string_view file_name);

}  // namespace qx

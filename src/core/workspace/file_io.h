// Whole-file reads and replacing writes for the workspace's small files
// (settings, measure.opt, company details). Paths are UTF-8 strings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace qx {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// The bytes of a file; nullopt when it is missing or cannot be read.
std::optional<std::string> ReadFileBytes(std::string_view path);

// Writes the bytes to a temporary file beside `path` and then renames it over
// `path`, so a failed write never leaves a half-written settings file behind.
// The error names the file and carries the system's own text.
Status WriteFileReplacing(std::string_view path, std::string_view bytes);

}  // namespace qx

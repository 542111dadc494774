// Paths of the workspace's files as UTF-8 strings. Whole-file reads and
// replacing writes go through ReadFileBytes and SaveFileSafely.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/safe_save.h"

namespace qx {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace qx

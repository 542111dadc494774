// Workspace folder paths and the case-insensitive file lookup.
#include "core/workspace/workspace_paths.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/base/text_util.h"
#include "core/workspace/file_io.h"

namespace qx {
namespace {

// Splits a relative name at '/' or '\', dropping empty and "." parts. "a\b//./c" gives {"a", "b",
// "c"}, while ".." is kept. The appended '/' flushes the last part.
std::vector<std::string> PathParts(std::string_view relative_name) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : ToForwardSlashes(relative_name) + "/") {
    if (c != '/') {
      part += c;
      continue;
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  }
  return parts;
}

// The entry of `folder` whose name equals `name` without regard to case; of
// several, the first by name, so the choice does not depend on the listing.
std::optional<std::filesystem::path> MatchIgnoringCase(const std::filesystem::path& folder,
                                                       std::string_view name) {
  std::optional<std::filesystem::path> match;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::filesystem::path& candidate = entries->path();
    if (!EqualsIgnoreCase(Utf8FromPath(candidate.filename()), name)) continue;
    // Among case-insensitive matches the lowest filename wins, so "A.txt" is chosen before
    // "a.txt". A folder that cannot be listed gives nullopt, and a listing error ends the search
    // with what has been found so far.
    if (!match || candidate.filename() < match->filename()) match = candidate;
  }
  return match;
}

}  // namespace

std::string ToForwardSlashes(std::string_view path) {
  std::string result(path);
  for (char& c : result) {
    if (c == '\\') c = '/';
  }
  return result;
}

std::string AsFolder(std::string_view folder) {
  std::string result = ToForwardSlashes(folder);
  if (!result.ends_with('/')) result += '/';
  return result;
}

std::string ResolveWorkspaceFile(std::string_view folder, std::string_view relative_name) {
  // AsFolder lets a start folder written with '\' or without a trailing '/' behave the same as the
  // normal form.
  std::filesystem::path current = PathFromUtf8(AsFolder(folder));
  const std::vector<std::string> parts = PathParts(relative_name);
  std::size_t index = 0;
  for (; index < parts.size(); ++index) {
    const std::filesystem::path exact = current / PathFromUtf8(parts[index]);
    std::error_code error;
    // The exact name is tried first, so a folder is listed only when the spelling differs. An
    // error from exists counts as missing.
    if (std::filesystem::exists(exact, error)) {
      current = exact;
      continue;
    }
    std::optional<std::filesystem::path> match = MatchIgnoringCase(current, parts[index]);
    // The walk stops at the first part that matches nothing, and the remaining parts keep the
    // caller's spelling. "configs/New.txt" under a missing configs folder stays as given.
    if (!match) break;
    current = *match;
  }
  for (; index < parts.size(); ++index)
    current /= PathFromUtf8(parts[index]);
  return Utf8FromPath(current);
}

std::optional<std::string> FindWorkspaceFile(std::string_view folder,
                                             std::string_view relative_name) {
  std::string path = ResolveWorkspaceFile(folder, relative_name);
  std::error_code error;
  // The resolved path names nothing when some part matched no entry, so its existence is checked
  // here.
  if (!std::filesystem::exists(PathFromUtf8(path), error)) return std::nullopt;
  return path;
}

}  // namespace qx

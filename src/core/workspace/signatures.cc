// Listing the signature pictures.
#include "core/workspace/signatures.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/text_util.h"
#include "core/workspace/file_io.h"

namespace qx {
namespace {

// Lists and locates the signature pictures in the workspace's signature folder, which
// FindWorkspaceFile finds. ListSignatures scans the folder's direct entries and returns the stems
// of files that end in the picture extension. FindSignatureFile builds one relative path and
// leaves the lookup to FindWorkspaceFile.
constexpr std::string_view kSignatureFolder = "images/signature";
constexpr std::string_view kPictureExtension = ".bmp";

}  // namespace

std::optional<std::vector<std::string>> ListSignatures(const WorkspacePaths& paths) {
  const std::optional<std::string> folder =
      FindWorkspaceFile(paths.workspace_folder, kSignatureFolder);
  std::error_code error;
  // A missing folder and a filesystem error both give nullopt, not an empty list.
  if (!folder || !std::filesystem::is_directory(PathFromUtf8(*folder), error)) {
    return std::nullopt;
  }
  std::vector<std::string> names;
  std::filesystem::directory_iterator entries(PathFromUtf8(*folder), error);
  // An error while opening or advancing ends the scan; the names gathered so far are still sorted
  // and returned.
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    std::error_code type_error;
    if (entries->is_directory(type_error)) continue;
    const std::string file_name = Utf8FromPath(entries->path().filename());
    // A name that is only ".bmp" is skipped, because it would leave an empty stem.
    if (file_name.size() <= kPictureExtension.size()) continue;
    const std::size_t stem_size = file_name.size() - kPictureExtension.size();
    if (!EqualsIgnoreCase(std::string_view(file_name).substr(stem_size), kPictureExtension)) {
      continue;
    }
    names.push_back(file_name.substr(0, stem_size));
  }
  // Menu order: by name regardless of case, then by the exact spelling.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string lower_a = ToLowerAscii(a);
    const std::string lower_b = ToLowerAscii(b);
    // For example, "beta", "alpha" and "Alpha" sort as "Alpha", "alpha", "beta": equal lowercase
    // names fall back to byte order, in which uppercase comes first.
    return lower_a != lower_b ? lower_a < lower_b : a < b;
  });
  return names;
}

std::optional<std::string> FindSignatureFile(const WorkspacePaths& paths, std::string_view name) {
  if (name.empty()) return std::nullopt;
  return FindWorkspaceFile(
      paths.workspace_folder,
      std::string(kSignatureFolder) + "/" + std::string(name) + std::string(kPictureExtension));
}

}  // namespace qx

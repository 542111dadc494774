// The signature pictures of a workspace: the ".bmp" files of
// images/signature, offered in Tools > Digital Signature and printed in the
// signature box of the report.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/workspace_paths.h"

namespace qx {

// The names of the signature folder's ".bmp" files (the extension in any
// case), each the file name without its last four characters, sorted by
// name without regard to case. nullopt when the folder does not exist: the signature menu then
// stays as it was.
std::optional<std::vector<std::string>> ListSignatures(const WorkspacePaths& paths);

// The picture of the signature `name`, when it exists.
std::optional<std::string> FindSignatureFile(const WorkspacePaths& paths, std::string_view name);

}  // namespace qx

// The company text printed at the head of every report page: the company
// name on its first line, the address on the lines after it, lines separated
// by CR LF. It is kept per workspace in configs/company.txt (Windows-1252),
// read at every workspace load and written when the company details editor
// is accepted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"
#include "core/workspace/workspace_paths.h"

namespace qx {

inline constexpr std::string_view kDefaultCompanyText = "My Company Name\r\nMy Company Address";
inline constexpr std::string_view kCompanyFileName = "configs/company.txt";

// The company text a company.txt file's bytes hold, with CR LF line breaks.
std::string CompanyTextFromFile(std::string_view bytes);

// The workspace's stored company text; the default two lines when the
// workspace has none (an empty stored text stays empty).
std::string LoadCompanyText(const WorkspacePaths& paths);

Status SaveCompanyText(const WorkspacePaths& paths, std::string_view text);

// The text the editor's lines give when accepted: each line followed by CR
// LF, so no lines give the empty text.
std::string CompanyTextFromLines(const std::vector<std::string>& lines);

// The company text up to its first line break.
std::string CompanyName(std::string_view text);

}  // namespace qx

// The workspace list of "QX Path.ini" in the program folder: the workspace
// folders a laboratory keeps (one per company) and the path of this
// workstation's local settings file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/ini_file.h"

namespace qx {

inline constexpr std::string_view kWorkspaceListFileName = "QX Path.ini";

struct WorkspaceList {
  std::vector<std::string> folders;  // never empty; each ends with '/'
  bool selector_visible = false;     // more than one workspace
  std::size_t selected = 0;          // the selector starts on the last entry

  friend bool operator==(const WorkspaceList&, const WorkspaceList&) = default;
};

// The list from the file's section "system". With "companies" 1 (also below
// 1 or not a number) the one workspace is "datapath"; with N above 1 they are
// "datapath1" ... "datapathN", each defaulting to the entry before it and
// the first to the program folder. An empty value counts as missing.
WorkspaceList ReadWorkspaceList(const IniFile& workspace_list_file,
                                std::string_view program_folder);

// ReadWorkspaceList of the program folder's "QX Path.ini"; a missing file
// gives one workspace, the program folder.
WorkspaceList LoadWorkspaceList(std::string_view program_folder);

// A workspace list of one workspace: "companies" 1 and "datapath" the
// folder (ending with '/').
IniFile SingleWorkspaceList(std::string_view workspace_folder);

// "Local Ini Path" of the file's section "system", defaulting to the
// workspace folder's "QuarnixLocal.ini".
std::string ReadLocalSettingsPath(const IniFile& workspace_list_file,
                                  std::string_view workspace_folder);

// ReadLocalSettingsPath of the program folder's "QX Path.ini", read afresh
// so that every workspace load sees the current entry.
std::string LoadLocalSettingsPath(std::string_view program_folder,
                                  std::string_view workspace_folder);

}  // namespace qx

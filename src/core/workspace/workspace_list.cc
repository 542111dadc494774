// Reading the workspace list of "QX Path.ini".
#include "core/workspace/workspace_list.h"

#include <algorithm>

#include "core/workspace/workspace_paths.h"

namespace qx {
namespace {

// The section of "QX Path.ini" that holds "companies", the datapath entries and "Local Ini Path".
constexpr std::string_view kSystemSection = "system";

// More entries than any laboratory keeps: a damaged "companies" value must
// not make the program build a list of millions of entries.
constexpr int kMaxWorkspaces = 1000;

// A stored value has every '\' turned into '/' and a '/' appended, so "C:\Lab" gives "C:/Lab/". An
// empty or missing value returns `fallback` as passed, without AsFolder, so callers must pass a
// fallback that already ends with '/'.
std::string FolderValue(const IniFile& file, std::string_view key, std::string_view fallback) {
  const std::string value = file.ReadString(kSystemSection, key, "");
  return value.empty() ? std::string(fallback) : AsFolder(value);
}

// The list file is looked up in the program folder without regard to case. LoadOrEmpty turns a
// missing file into an empty IniFile, so every read from it falls back to its default.
IniFile LoadListFile(std::string_view program_folder) {
  return IniFile::LoadOrEmpty(ResolveWorkspaceFile(program_folder, kWorkspaceListFileName));
}

}  // namespace

WorkspaceList ReadWorkspaceList(const IniFile& workspace_list_file,
                                std::string_view program_folder) {
  const std::string program = AsFolder(program_folder);
  // The clamp turns 0 and negative counts into 1 and caps a count of 5000 at kMaxWorkspaces.
  const int companies = std::clamp(workspace_list_file.ReadInteger(kSystemSection, "companies", 1),
                                   1, kMaxWorkspaces);
  WorkspaceList list;
  // A single workspace reads the plain "datapath" key, not "datapath1". The selector stays hidden
  // and `selected` stays 0.
  if (companies == 1) {
    list.folders.push_back(FolderValue(workspace_list_file, "datapath", program));
    return list;
  }
  // Each missing entry repeats the one before it. With companies 3, datapath1 "A", no datapath2
  // and datapath3 "B", the folders are "A/", "A/", "B/". A missing datapath1 gives the program
  // folder.
  std::string previous = program;
  for (int entry = 1; entry <= companies; ++entry) {
    previous = FolderValue(workspace_list_file, "datapath" + std::to_string(entry), previous);
    list.folders.push_back(previous);
  }
  list.selector_visible = true;
  // Here companies is at least 2, so the selector starts on an index of 1 or more.
  list.selected = list.folders.size() - 1;
  return list;
}

WorkspaceList LoadWorkspaceList(std::string_view program_folder) {
  return ReadWorkspaceList(LoadListFile(program_folder), program_folder);
}

IniFile SingleWorkspaceList(std::string_view workspace_folder) {
  IniFile file;
  file.WriteInteger(kSystemSection, "companies", 1);
  file.WriteString(kSystemSection, "datapath", AsFolder(workspace_folder));
  return file;
}

std::string ReadLocalSettingsPath(const IniFile& workspace_list_file,
                                  std::string_view workspace_folder) {
  const std::string value = workspace_list_file.ReadString(kSystemSection, "Local Ini Path", "");
  if (!value.empty()) return ToForwardSlashes(value);
  return ResolveWorkspaceFile(workspace_folder, kLocalSettingsFileName);
}

std::string LoadLocalSettingsPath(std::string_view program_folder,
                                  std::string_view workspace_folder) {
  return ReadLocalSettingsPath(LoadListFile(program_folder), workspace_folder);
}

}  // namespace qx

// Where the program finds "QX Path.ini", and with it the workspace, on a
// desktop where the executable's folder may not be writable. The order:
//   1. "QX Path.ini" beside the executable (a portable copy, the build folder);
//   2. "QX Path.ini" in the user's configuration folder
//      ($XDG_CONFIG_HOME/quarnix/, by default ~/.config/quarnix/);
//   3. neither: a first start. A workspace is made in the user's documents
//      folder ("Quarnix") from the installed template
//      (<executable>/../share/quarnix/workspace-template/) and a
//      "QX Path.ini" pointing at it is written into the configuration folder.
// Nothing is ever written beside the executable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

// What the decision reads from the user's environment; taken from the
// process by FromProcess, given directly by tests. Folders end with '/'
// once normalised; empty values count as unset.
struct UserFolders {
  std::string executable_folder;  // the folder of the running executable
  std::string home;               // $HOME
  std::string config_home;        // $XDG_CONFIG_HOME
  std::string documents;          // $XDG_DOCUMENTS_DIR of the environment

  static UserFolders FromProcess(std::string_view executable_folder);
};

// The user's configuration folder for the program: $XDG_CONFIG_HOME/quarnix/
// when that is an absolute path, else ~/.config/quarnix/; empty without a
// home folder.
std::string UserConfigurationFolder(const UserFolders& folders);

// The documents folder as `xdg-user-dir DOCUMENTS` names it: the
// XDG_DOCUMENTS_DIR line of user-dirs.dirs in the configuration home, else
// the environment's XDG_DOCUMENTS_DIR, else ~/Documents. Empty without a home
// folder.
std::string DocumentsFolder(const UserFolders& folders);

// The XDG_DOCUMENTS_DIR entry of the text of a user-dirs.dirs file
// (`XDG_DOCUMENTS_DIR="$HOME/Documents"` or an absolute path in quotes), with
// $HOME expanded; nullopt when the file has no usable entry.
std::optional<std::string> DocumentsFromUserDirs(std::string_view user_dirs_text,
                                                 std::string_view home);

// The installed workspace template beside a program in <prefix>/bin.
std::string WorkspaceTemplateFolder(std::string_view executable_folder);

struct WorkspaceLocation {
  // The folder that holds the "QX Path.ini" in use: the session's program
  // folder. Ends with '/'.
  std::string list_folder;
  // A first start made the workspace; `notice` says where.
  bool created = false;
  // For the user, once: what was created where, or why nothing could be
  // (then the program goes on with the template, or the executable's
  // folder, read as the workspace). Empty when nothing happened.
  std::string notice;
  bool failed = false;
};

// Decides where "QX Path.ini" is and makes the first-start workspace when
// there is none. The documents folder's "Quarnix" is used as it is when it
// exists already (an earlier workspace whose configuration was removed); a
// new one is copied from the template through a temporary sibling folder,
// so a failed copy never leaves a half workspace behind under that name.
WorkspaceLocation LocateWorkspace(const UserFolders& folders);

}  // namespace qx

// Finding "QX Path.ini" and making the first-start workspace.
#include "core/workspace/workspace_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/workspace/file_io.h"
#include "core/workspace/ini_file.h"
#include "core/workspace/workspace_list.h"
#include "core/workspace/workspace_paths.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// The folder under the configuration home that holds "QX Path.ini".
constexpr std::string_view kProgramFolderName = "quarnix";
// The workspace folder made in the documents folder. It differs from kProgramFolderName only in
// case.
constexpr std::string_view kWorkspaceFolderName = "Quarnix";

// An unset variable (nullptr) and an empty one both become "", which every caller treats as unset.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Only a leading '/' counts as absolute. A relative value such as "cfg" taken from the environment
// is therefore passed over by the callers.
bool IsAbsolute(std::string_view path) {
  return path.starts_with('/');
}

// The folder, normalised ("a/b/../c" is "a/c"), ending with '/'.
std::string NormalFolder(std::string_view folder) {
  return AsFolder(Utf8FromPath(PathFromUtf8(folder).lexically_normal()));
}

// The error_code overload makes a path that cannot be checked count as missing, instead of
// throwing.
bool Exists(std::string_view path) {
  std::error_code error;
  return fs::exists(PathFromUtf8(path), error);
}

// $XDG_CONFIG_HOME is used only when it is absolute; otherwise the result is $HOME/.config/.
// Without a home folder the result is empty, meaning no configuration folder.
std::string ConfigHome(const UserFolders& folders) {
  if (IsAbsolute(folders.config_home)) return NormalFolder(folders.config_home);
  if (folders.home.empty()) return {};
  return NormalFolder(folders.home + "/.config");
}

// One line `XDG_DOCUMENTS_DIR="..."`: the value between the quotes.
std::optional<std::string> QuotedValue(std::string_view line) {
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start);
  if (!line.starts_with(kKey)) return std::nullopt;
  line.remove_prefix(kKey.size());
  // The value must start with a quote and have a closing one. `XDG_DOCUMENTS_DIR="/srv/docs"`
  // gives "/srv/docs", and a missing closing quote gives nullopt. Leading spaces and tabs are
  // skipped, but a line starting with '#' never matches the key.
  if (line.size() < 2 || line.front() != '"') return std::nullopt;
  const std::size_t close = line.find('"', 1);
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(1, close - 1));
}

std::string ErrorText(const std::error_code& error) {
  return error.message();
}

// An installed template may be read-only; the user's copy must not be.
void MakeWritable(const fs::path& folder, std::error_code& error) {
  // Owner write permission is added to the folder itself, then to each entry below it. Symlinks
  // are skipped, so files they point to outside the copy are left alone. The first error ends the
  // walk and reaches the caller through `error`.
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add, error);
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_symlink()) continue;
    fs::permissions(entry->path(), fs::perms::owner_write, fs::perm_options::add, error);
  }
}

// Copies the template into `target` through a temporary sibling; the
// target appears only once the copy is complete.
std::optional<std::string> CopyTemplate(const std::string& template_folder,
                                        const std::string& target) {
  // `target` ends with '/', so its last character is dropped to get a path whose filename is the
  // folder name. For example, "/home/u/Documents/Quarnix/" stages in
  // "/home/u/Documents/Quarnix.incomplete".
  const fs::path destination = PathFromUtf8(std::string_view(target).substr(0, target.size() - 1));
  const fs::path staging =
      destination.parent_path() / (destination.filename().string() + ".incomplete");
  std::error_code error;
  fs::create_directories(staging.parent_path(), error);
  if (error) return "cannot make " + Utf8FromPath(staging.parent_path()) + ": " + ErrorText(error);
  // A staging folder left by an earlier failed run is removed first, so the new copy does not mix
  // with its contents.
  fs::remove_all(staging, error);
  fs::copy(PathFromUtf8(template_folder), staging, fs::copy_options::recursive, error);
  if (!error) MakeWritable(staging, error);
  // The rename comes last, so the workspace name appears only once the copy is complete and
  // writable. On any failure the staging folder is removed, and errors from that cleanup are
  // ignored.
  if (!error) fs::rename(staging, destination, error);
  if (error) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    return "cannot copy the workspace template to " + target + ": " + ErrorText(error);
  }
  return std::nullopt;
}

// Without a template the workspace starts empty: the program's defaults
// apply to every missing configuration file.
std::optional<std::string> MakeEmptyWorkspace(const std::string& target) {
  // `target` ends with '/', so target + sub_folder lies inside it. create_directories also makes
  // the workspace folder and any missing parents.
  for (const char* sub_folder : {"configs", "images/signature", "fonts"}) {
    std::error_code error;
    fs::create_directories(PathFromUtf8(target + sub_folder), error);
    if (error) return "cannot make " + target + sub_folder + ": " + ErrorText(error);
  }
  return std::nullopt;
}

// The list file is 8-bit text: a folder name it cannot spell would be read
// back as another folder.
std::optional<std::string> CheckSpelling(const std::string& workspace_folder) {
  // Round trip: the one-entry list is built and read back, then its folder is compared with the
  // one stored. The empty program folder is never used, because "datapath" is set. This works
  // because workspace_folder already ends with '/' and uses '/', so AsFolder leaves it unchanged
  // when the name survives.
  if (ReadWorkspaceList(SingleWorkspaceList(workspace_folder), "").folders.front() ==
      workspace_folder) {
    return std::nullopt;
  }
  return "the folder name " + workspace_folder + " cannot be stored in " +
         std::string(kWorkspaceListFileName) +
         " (it holds characters outside the Western European character set)";
}

std::optional<std::string> WriteWorkspaceList(const std::string& config_folder,
                                              const std::string& workspace_folder) {
  const IniFile list = SingleWorkspaceList(workspace_folder);
  std::error_code error;
  // A first start may find no configuration folder, for example no ~/.config/quarnix/.
  // config_folder ends with '/', so the file name is appended directly.
  fs::create_directories(PathFromUtf8(config_folder), error);
  if (error) return "cannot make " + config_folder + ": " + ErrorText(error);
  const Status saved = list.Save(config_folder + std::string(kWorkspaceListFileName));
  if (!saved) return saved.error().message;
  return std::nullopt;
}

// Only the list folder is set; created, failed and notice keep their defaults.
WorkspaceLocation Found(const std::string& list_folder) {
  WorkspaceLocation location;
  location.list_folder = list_folder;
  return location;
}

// Goes on reading the template (or, without one, the executable's folder) as
// the workspace; nothing is written there unless the user saves into it.
WorkspaceLocation Failed(const UserFolders& folders, const std::string& reason) {
  WorkspaceLocation location;
  const std::string template_folder = WorkspaceTemplateFolder(folders.executable_folder);
  // The list folder becomes the session's program folder. With no template installed, that is the
  // executable's folder, normalised.
  location.list_folder =
      Exists(template_folder) ? template_folder : NormalFolder(folders.executable_folder);
  location.failed = true;
  location.notice = "No workspace could be set up: " + reason +
                    ". Quarnix goes on with the workspace folder " + location.list_folder + ".";
  return location;
}

}  // namespace

// The environment is read as it is, with no checks or normalisation; the functions that read these
// fields decide what counts as set.
UserFolders UserFolders::FromProcess(std::string_view executable_folder) {
  UserFolders folders;
  folders.executable_folder = std::string(executable_folder);
  folders.home = Environment("HOME");
  folders.config_home = Environment("XDG_CONFIG_HOME");
  folders.documents = Environment("XDG_DOCUMENTS_DIR");
  return folders;
}

std::string UserConfigurationFolder(const UserFolders& folders) {
  const std::string home = ConfigHome(folders);
  if (home.empty()) return {};
  // XDG_CONFIG_HOME "/x/cfg" gives "/x/cfg/quarnix/". A relative or unset value with HOME
  // "/home/u" gives "/home/u/.config/quarnix/".
  return home + std::string(kProgramFolderName) + "/";
}

std::optional<std::string> DocumentsFromUserDirs(std::string_view user_dirs_text,
                                                 std::string_view home) {
  std::optional<std::string> found;
  std::size_t start = 0;
  // Lines end at '\n', with a trailing '\r' removed, so CRLF files work. The last line may have no
  // newline.
  while (start < user_dirs_text.size()) {
    std::size_t end = user_dirs_text.find('\n', start);
    if (end == std::string_view::npos) end = user_dirs_text.size();
    std::string_view line = user_dirs_text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = end + 1;
    std::optional<std::string> value = QuotedValue(line);
    if (!value) continue;
    // As the shell that reads the file: the last assignment counts.
    if (value->starts_with("$HOME")) {
      // "$HOME" is five characters, so "$HOME/Documents" with home "/home/u" gives
      // "/home/u/Documents". Without a home, the line is skipped and an earlier assignment stays.
      // A relative value neither replaces nor clears an earlier one.
      if (home.empty()) continue;
      found = std::string(home) + value->substr(5);
    } else if (IsAbsolute(*value)) {
      found = *value;
    }
  }
  if (found) return NormalFolder(*found);
  return std::nullopt;
}

std::string DocumentsFolder(const UserFolders& folders) {
  const std::string config_home = ConfigHome(folders);
  if (!config_home.empty()) {
    // An entry in user-dirs.dirs wins. An unreadable file, or one without a usable entry, falls
    // through to the environment and then to ~/Documents.
    auto text = ReadFileBytes(PathFromUtf8(config_home + "user-dirs.dirs"));
    if (text) {
      if (auto documents = DocumentsFromUserDirs(text.value(), folders.home)) return *documents;
    }
  }
  if (IsAbsolute(folders.documents)) return NormalFolder(folders.documents);
  if (folders.home.empty()) return {};
  return NormalFolder(folders.home + "/Documents");
}

std::string WorkspaceTemplateFolder(std::string_view executable_folder) {
  // An executable folder of "/usr/bin" gives "/usr/share/quarnix/workspace-template/" after
  // normalisation.
  return NormalFolder(std::string(AsFolder(executable_folder)) +
                      "../share/quarnix/workspace-template");
}

WorkspaceLocation LocateWorkspace(const UserFolders& folders) {
  const std::string beside = NormalFolder(folders.executable_folder);
  // Step 1: a list beside the executable is used as found. Nothing there is checked or written.
  if (Exists(beside + std::string(kWorkspaceListFileName))) return Found(beside);

  const std::string config_folder = UserConfigurationFolder(folders);
  // Without a configuration folder there is nowhere to keep a new list, so nothing is created.
  if (config_folder.empty()) return Failed(folders, "the home folder is not known ($HOME)");
  if (Exists(config_folder + std::string(kWorkspaceListFileName))) {
    return Found(config_folder);
  }

  const std::string documents = DocumentsFolder(folders);
  const std::string workspace = documents + std::string(kWorkspaceFolderName) + "/";
  // The name is checked before anything is made on disk, so a name that cannot be stored leaves
  // nothing behind.
  if (auto problem = CheckSpelling(workspace)) return Failed(folders, *problem);
  std::string how;
  // An existing folder is reused as it is. Its contents are neither copied over nor checked.
  if (Exists(workspace)) {
    how = "Quarnix uses the existing workspace folder " + workspace;
  } else {
    const std::string template_folder = WorkspaceTemplateFolder(folders.executable_folder);
    std::optional<std::string> problem;
    if (Exists(template_folder)) {
      problem = CopyTemplate(template_folder, workspace);
      how = "Quarnix made the workspace folder " + workspace + " from the example workspace";
    } else {
      problem = MakeEmptyWorkspace(workspace);
      how = "Quarnix made the empty workspace folder " + workspace +
            " (the example workspace was not found)";
    }
    if (problem) return Failed(folders, *problem);
  }
  // This runs only once the workspace folder exists. If writing the list fails, the folder stays,
  // and the next start finds it and reuses it.
  if (auto problem = WriteWorkspaceList(config_folder, workspace)) {
    return Failed(folders, *problem);
  }
  // The configuration folder, which now holds the new list, becomes the session's program folder.
  WorkspaceLocation location = Found(config_folder);
  location.created = true;
  location.notice =
      how + ". Its place is kept in " + config_folder + std::string(kWorkspaceListFileName) + ".";
  return location;
}

}  // namespace qx

// The folders the program works in. Folder paths use '/' and end with '/';
// paths stored by the Windows program (with '\') are converted on reading.
// A workspace copied from Windows may spell its files in another case than
// the program asks for ("ProctorQ3.fnt" for "proctorq3.fnt"), so workspace
// files are looked up without regard to case when the exact name is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

inline constexpr std::string_view kMainSettingsFileName = "Quarnix.ini";
inline constexpr std::string_view kLocalSettingsFileName = "QuarnixLocal.ini";

// Every '\' becomes '/'.
std::string ToForwardSlashes(std::string_view path);
// ToForwardSlashes, and a '/' appended unless the folder ends with one.
std::string AsFolder(std::string_view folder);

// The path of `relative_name` (with '/' or '\' between its parts) inside
// `folder`: each part that does not exist exactly is matched without regard
// to case against the entries of the folder found so far; the parts from the
// first one that matches nothing on are taken as given. This is the path to
// read, and to write so that an existing file is replaced rather than joined
// by a second one spelt differently.
std::string ResolveWorkspaceFile(std::string_view folder, std::string_view relative_name);

// ResolveWorkspaceFile when the file or folder exists; nullopt otherwise.
std::optional<std::string> FindWorkspaceFile(std::string_view folder,
                                             std::string_view relative_name);

struct WorkspacePaths {
  std::string program_folder;       // holds "QX Path.ini"
  std::string workspace_folder;     // the data root
  std::string local_settings_file;  // this workstation's window settings

  std::string ConfigsFolder() const { return workspace_folder + "configs/"; }
  std::string ImagesFolder() const { return workspace_folder + "images/"; }
  std::string SignatureFolder() const { return workspace_folder + "images/signature/"; }
  std::string FontsFolder() const { return workspace_folder + "fonts/"; }

  // A file of the workspace, through ResolveWorkspaceFile.
  std::string File(std::string_view relative_name) const {
    return ResolveWorkspaceFile(workspace_folder, relative_name);
  }
  // The main settings file "Quarnix.ini", shared by every workstation.
  std::string MainSettingsFile() const { return File(kMainSettingsFileName); }

  friend bool operator==(const WorkspacePaths&, const WorkspacePaths&) = default;
};

}  // namespace qx

// What a kind's page needs from the workspace, in one object given to every
// page when it is made: the main settings file "Quarnix.ini", the
// configuration of the last workspace load, and the workspace's files, found
// without regard to case. The session provides the one the program runs
// with; a document without a workspace uses NoWorkspaceContext().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/result.h"
#include "core/workspace/ini_file.h"
#include "core/workspace/workspace_configuration.h"

namespace qx {

class KindContext {
 public:
  virtual ~KindContext() = default;

  // "Quarnix.ini" as it is on disk now (empty when it is missing or cannot
  // be read, so that the readers' defaults apply).
  virtual IniFile MainSettings() const = 0;
  // Reads "Quarnix.ini", lets `edit` change it and writes it back. A file
  // that cannot be read is left as it is: the error is returned instead.
  virtual Status EditMainSettings(const std::function<void(IniFile&)>& edit) const = 0;

  // The configuration read by the last workspace load (grid modes, unit
  // system, company text ...).
  virtual const WorkspaceConfiguration& Configuration() const = 0;

  // The bytes of a file of the configs folder; nullopt when it is missing.
  virtual std::optional<std::string> ReadConfigFile(std::string_view file_name) const = 0;
  // Writes a file of the configs folder (an existing one of another case is
  // replaced). Without a workspace nothing is stored: the error says so.
  virtual Status WriteConfigFile(std::string_view file_name, std::string_view /*bytes*/) const {
    return Error{"No workspace folder is open: " + std::string(file_name) + " cannot be stored."};
  }
  // The full path of a file of the workspace folder; nullopt when missing.
  virtual std::optional<std::string> FindWorkspaceFile(std::string_view file_name) const = 0;
};

// A context without a workspace: nothing stored, no files, the configuration
// the program starts with. Editing the settings fails with a message.
const KindContext& NoWorkspaceContext();

}  // namespace qx

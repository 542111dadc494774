// A kind context held in memory: "Quarnix.ini" as bytes, the configuration
// and the configs folder's files, all set by the test.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/document/kind_context.h"

namespace qx::testing {

class FakeKindContext final : public KindContext {
 public:
  // Parses main_settings afresh on each call, so a test's change to the bytes shows at the next
  // read.
  IniFile MainSettings() const override { return IniFile::FromBytes(main_settings); }
  // When settings_writable is false, the edit is never run and the bytes stay as they were;
  // otherwise the edited file replaces them as written by ToBytes.
  Status EditMainSettings(const std::function<void(IniFile&)>& edit) const override {
    if (!settings_writable) return Error{"Quarnix.ini cannot be written."};
    IniFile settings = MainSettings();
    edit(settings);
    main_settings = settings.ToBytes();
    return Status::Ok();
  }
  const WorkspaceConfiguration& Configuration() const override { return configuration; }
  std::optional<std::string> ReadConfigFile(std::string_view file_name) const override {
    const auto found = config_files.find(std::string(file_name));
    if (found == config_files.end()) return std::nullopt;
    return found->second;
  }
  Status WriteConfigFile(std::string_view file_name, std::string_view bytes) const override {
    config_files[std::string(file_name)] = std::string(bytes);
    return Status::Ok();
  }
  // Every name is reported as found under /workspace/, whether or not it is in config_files.
  std::optional<std::string> FindWorkspaceFile(std::string_view file_name) const override {
    return "/workspace/" + std::string(file_name);
  }

  // Mutable so that the const overrides can store edits and written files.
  mutable std::string main_settings;  // the bytes of "Quarnix.ini"
  bool settings_writable = true;
  WorkspaceConfiguration configuration;
  mutable std::map<std::string, std::string> config_files;
};

}  // namespace qx::testing

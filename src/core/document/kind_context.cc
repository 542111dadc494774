/*
 * Supplies the context used when no workspace is open: empty settings, the default configuration,
 * no files, and errors for every write. NoWorkspaceContext hands out one shared instance.
 */
#include "core/document/kind_context.h"

namespace qx {
namespace {

class NoWorkspace final : public KindContext {
 public:
  IniFile MainSettings() const override { return IniFile(); }
  Status EditMainSettings(const std::function<void(IniFile&)>& /*edit*/) const override {
    // The edit callback is never called.
    return Error{"No workspace folder is open: the settings cannot be stored."};
  }
  const WorkspaceConfiguration& Configuration() const override { return configuration_; }
  std::optional<std::string> ReadConfigFile(std::string_view /*file_name*/) const override {
    return std::nullopt;
  }
  std::optional<std::string> FindWorkspaceFile(std::string_view /*file_name*/) const override {
    return std::nullopt;
  }

 private:
  WorkspaceConfiguration configuration_;
};

}  // namespace

Status KindContext::WriteConfigFile(std::string_view file_name, std::string_view /*bytes*/) const {
  return Error{"No workspace folder is open: " + std::string(file_name) + " cannot be written."};
}

const KindContext& NoWorkspaceContext() {
  // Built on the first call and kept until program end, so it outlives any page made with it.
  static const NoWorkspace context;
  return context;
}

}  // namespace qx

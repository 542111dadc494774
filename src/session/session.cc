/*
 * Holds one working session: the workspace list, the current configuration, the document of kind
 * pages, the lookup tables and the report fonts. The constructor loads the first workspace, then
 * the fallback fonts, and last connects the document's callbacks back into the session. Each
 * workspace load first has the pages keep their settings, then runs the loader with hooks that
 * default to reloading fonts and lookup tables, then lets every page react and collects its
 * messages. Config files, the new-text preset, report inputs and the main settings are all found
 * through paths().
 */
#include "session/session.h"

#include <unistd.h>

#include <climits>

#include "core/base/safe_save.h"
#include "core/report/disclaimer.h"
#include "core/report/font_file.h"
#include "core/workspace/file_io.h"
#include "core/workspace/workspace_paths.h"
#include "kinds/all_kinds.h"

namespace qx {
namespace {

// A file of a configs folder found without regard to case; nullopt when it
// is missing or cannot be read.
std::optional<std::string> ReadConfigFileIn(const std::string& folder, std::string_view name) {
  // A missing file and a failed read both become nullopt, so callers cannot tell them apart.
  const auto path = qx::FindWorkspaceFile(folder, name);
  if (!path) return std::nullopt;
  auto bytes = ReadFileBytes(PathFromUtf8(*path));
  if (!bytes) return std::nullopt;
  return std::move(bytes).value();
}

}  // namespace

Session::Session(std::string_view program_folder, WorkspaceLoadHooks hooks)
    : workspace_list_(LoadWorkspaceList(program_folder)),
      configuration_(InitialConfiguration(program_folder, workspace_list_)),
      hooks_(std::move(hooks)),
      document_(CreateKindPages(*this)) {
  WorkspaceLoadRequest request;
  request.first_load = true;
  // A workspace folder is named only when the selector is visible; otherwise selected_workspace is
  // left unset in the request.
  if (workspace_list_.selector_visible) {
    request.selected_workspace = workspace_list_.folders[workspace_list_.selected];
  }
  LoadWorkspace(request);
  // Runs after LoadWorkspace, so paths() here reflects the workspace just loaded.
  LoadFonts(kFallbackFontFile);
  // Set last: after this, a font file change in the document reloads the fonts, and the document's
  // config reads go through this session.
  WireDocument();
}

void Session::KeepPageSettings() {
  for (const KindInfo& info : AllKinds()) {
    // Each page writes what it changed into configuration_ before the loader reads it.
    document_.page(info.kind).KeepSettings(configuration_);
  }
}

void Session::LoadWorkspace(const WorkspaceLoadRequest& request) {
  // What the pages changed is the current value a silent file keeps.
  KeepPageSettings();
  WorkspaceLoadRequest full = request;
  full.kind_is_current = document_.kind().has_value();
  // A copy, so the defaults filled in below stay local to this load, and a hook the caller left
  // empty is filled again on each load.
  WorkspaceLoadHooks hooks = hooks_;
  if (!hooks.reload_report_fonts) {
    hooks.reload_report_fonts = [this](const WorkspaceConfiguration&) {
      LoadFonts(document_.font_file());
      return Status::Ok();
    };
  }
  if (!hooks.load_lookup_tables) {
    // The new workspace's configs folder: the configuration is not taken yet.
    hooks.load_lookup_tables = [this](const WorkspaceConfiguration& configuration) {
      const std::string folder = configuration.paths.ConfigsFolder();
      tables::LoadLookupTables(lookup_tables_, [&folder](std::string_view name) {
        return ReadConfigFileIn(folder, name);
      });
      return Status::Ok();
    };
  }
  // The loader takes the old configuration and returns the new one. Problems from an earlier load
  // are replaced, and each page's messages are appended after the loader's.
  WorkspaceLoadResult result = qx::LoadWorkspace(configuration_, full, hooks);
  configuration_ = std::move(result.configuration);
  load_problems_ = std::move(result.problems);
  for (const KindInfo& info : AllKinds()) {
    KindPage& page = document_.page(info.kind);
    page.OnWorkspaceLoaded();
    for (std::string& message : page.LoadMessages())
      load_problems_.push_back(Error{std::move(message)});
  }
}

void Session::WireDocument() {
  document_.set_font_file_listener([this](const std::string& file) { LoadFonts(file); });
  document_.set_config_reader([this](std::string_view name) { return ReadConfigFile(name); });
}

std::optional<std::string> Session::ReadConfigFile(std::string_view file_name) const {
  return ReadConfigFileIn(paths().ConfigsFolder(), file_name);
}

void Session::ReloadLookupTable(std::string_view file_name) {
  // Only a table already known under this name is reloaded; a file that cannot be read leaves it
  // empty rather than holding its old rows.
  if (tables::LookupTable* table = lookup_tables_.Find(file_name)) {
    const auto bytes = ReadConfigFile(file_name);
    *table = bytes ? tables::ReadLookupTable(*bytes) : tables::LookupTable{};
  }
}

Status Session::WriteConfigFile(std::string_view file_name, std::string_view bytes) const {
  // The target is resolved in the configs folder and written through SaveFileSafely.
  return SaveFileSafely(PathFromUtf8(ResolveWorkspaceFile(paths().ConfigsFolder(), file_name)),
                        bytes);
}

std::optional<std::string> Session::FindWorkspaceFile(std::string_view file_name) const {
  return qx::FindWorkspaceFile(paths().workspace_folder, file_name);
}

std::optional<NewTxtPreset> Session::ReadNewTxtPreset() const {
  const auto path = FindWorkspaceFile(kNewTxtFileName);
  if (!path) return std::nullopt;
  auto bytes = ReadFileBytes(PathFromUtf8(*path));
  if (!bytes) return std::nullopt;
  const std::string_view extension =
      document_.kind() ? InfoOf(*document_.kind()).extension : std::string_view();
  return DecodeNewTxt(bytes.value(), paths().workspace_folder, extension);
}

FileLookup Session::WorkspaceLookup() const {
  // The lookup captures nothing, so it does not depend on this session's state. It converts
  // between filesystem paths and UTF-8 strings around FindWorkspaceFile.
  return [](const std::filesystem::path& folder,
            std::string_view file_name) -> std::optional<std::filesystem::path> {
    const auto found = qx::FindWorkspaceFile(Utf8FromPath(folder), file_name);
    if (!found) return std::nullopt;
    return PathFromUtf8(*found);
  };
}

void Session::LoadFonts(std::string_view font_file) {
  LoadReportFonts(fonts_, PathFromUtf8(paths().FontsFolder()), font_file, WorkspaceLookup());
}

Result<std::filesystem::path> Session::SaveFonts() const {
  // Without a current kind this returns the message for the user and writes nothing.
  if (!document_.kind()) return Error{"Choose a test kind before saving its report fonts."};
  return SaveReportFonts(fonts_, PathFromUtf8(paths().FontsFolder()), document_.font_file(),
                         WorkspaceLookup());
}

ReportInputs Session::MakeReportInputs() const {
  ReportInputs inputs;
  inputs.document = &document_;
  inputs.company_text = configuration_.company_text;
  inputs.letterhead_path = configuration_.letterhead.path;
  inputs.letterhead_found = configuration_.letterhead.found;
  inputs.images_folder = PathFromUtf8(paths().ImagesFolder());
  inputs.signature_folder = PathFromUtf8(paths().SignatureFolder());
  inputs.find_file = WorkspaceLookup();
  inputs.imperial = configuration_.unit_system == UnitSystem::kImperial;
  inputs.concrete.cylinders = document_.headings().cylinders();
  if (document_.kind()) {
    inputs.disclaimer = ResolveDisclaimer(
        *document_.kind(), [this](std::string_view name) { return ReadConfigFile(name); });
    document_.page(*document_.kind()).AdjustReportInputs(inputs);
  }
  // Assigned after the page's adjustment, so the inputs always carry the session's fonts.
  inputs.fonts = fonts_;
  return inputs;
}

IniFile Session::MainSettings() const {
  return IniFile::LoadOrEmpty(paths().MainSettingsFile());
}

Status Session::EditMainSettings(const std::function<void(IniFile&)>& edit) const {
  const std::string path = paths().MainSettingsFile();
  // Unlike MainSettings, a load failure stops here and returns the Error before the edit runs, so
  // the file is not overwritten with only the edited keys.
  Result<IniFile> loaded = IniFile::Load(path);
  if (!loaded) return loaded.error();
  IniFile settings = std::move(loaded).value();
  edit(settings);
  return settings.Save(path);
}

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  // readlink adds no terminator, so one byte is kept spare and the returned length builds the
  // string; a failure or empty result falls back to "./".
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "./";
  std::string path(buffer, static_cast<std::size_t>(length));
  // Keeps everything up to and including the last slash: "/opt/qx/bin/qx" gives "/opt/qx/bin/".
  // With no slash, npos plus one is zero and the result is empty.
  return path.substr(0, path.find_last_of('/') + 1);
}

}  // namespace qx

// The program's state outside its windows: the workspace list of "QX Path.ini",
// the configuration of the current workspace, and the open document, wired
// together. The desktop program and the command-line tool both start here.
// The session is the context of the document's kind pages: they read the
// workspace through it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/command_line.h"
#include "core/document/document.h"
#include "core/document/kind_context.h"
#include "core/report/file_lookup.h"
#include "core/report/report_fonts.h"
#include "core/report/report_inputs.h"
#include "core/workspace/ini_file.h"
#include "core/workspace/workspace_configuration.h"
#include "core/workspace/workspace_load.h"
#include "tables/lookup_tables.h"

namespace qx {

class Session final : public KindContext {
 public:
  // Reads "QX Path.ini" of the program folder and runs the first workspace
  // load. `hooks` are the readers of other parts of the program.
  explicit Session(std::string_view program_folder, WorkspaceLoadHooks hooks = {});
  // The document's pages keep a reference to the session, their context.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const WorkspaceList& workspace_list() const { return workspace_list_; }
  WorkspaceConfiguration& configuration() { return configuration_; }
  const WorkspaceConfiguration& configuration() const { return configuration_; }
  const WorkspacePaths& paths() const { return configuration_.paths; }
  Document& document() { return document_; }
  const Document& document() const { return document_; }

  // Failures of single configuration readers during the last load, then
  // what the kind pages had to say about it (pictures that cannot be opened).
  const std::vector<Error>& load_problems() const { return load_problems_; }

  // Runs the workspace load again (another workspace chosen in the company
  // selector). The open document is not touched.
  void LoadWorkspace(const WorkspaceLoadRequest& request);
  void set_hooks(WorkspaceLoadHooks hooks) { hooks_ = std::move(hooks); }
  // Copies the settings the kind pages changed while the program ran into
  // the configuration (before a workspace load and at program end).
  void KeepPageSettings();

  // KindContext: "Quarnix.ini" of the workspace, the configuration of the
  // last load, and the workspace's files found without regard to case.
  IniFile MainSettings() const override;
  Status EditMainSettings(const std::function<void(IniFile&)>& edit) const override;
  const WorkspaceConfiguration& Configuration() const override { return configuration_; }
  std::optional<std::string> ReadConfigFile(std::string_view file_name) const override;
  std::optional<std::string> FindWorkspaceFile(std::string_view file_name) const override;
  Status WriteConfigFile(std::string_view file_name, std::string_view bytes) const override;

  // The calibration tables the workspace load keeps (default.rng,
  // default.stb, default.tmp of the configs folder; a missing file gives an
  // empty table), and one of them read again after the lookup table editor
  // saved it.
  const tables::LookupTables& lookup_tables() const { return lookup_tables_; }
  void ReloadLookupTable(std::string_view file_name);

  // The "NEW" command line's preset from new.txt of the workspace folder, for
  // the current kind; nullopt when there is no new.txt.
  std::optional<NewTxtPreset> ReadNewTxtPreset() const;

  // The six report fonts of the current kind (the defaults, then
  // fonts/q3.fnt, then the kind's own file once a kind is chosen).
  ReportFonts& fonts() { return fonts_; }
  const ReportFonts& fonts() const { return fonts_; }
  // Loads the fonts from a font file of the workspace, else from "q3.fnt".
  void LoadFonts(std::string_view font_file);
  // Saves the fonts to the current kind's font file ("Save Fonts").
  // Writes the report fonts to the kind's font file; gives the file written.
  Result<std::filesystem::path> SaveFonts() const;

  // Everything a report run of the open document needs.
  ReportInputs MakeReportInputs() const;
  // Finds a file of a workspace folder without regard to case.
  FileLookup WorkspaceLookup() const;

 private:
  void WireDocument();

  WorkspaceList workspace_list_;
  WorkspaceConfiguration configuration_;
  WorkspaceLoadHooks hooks_;
  std::vector<Error> load_problems_;
  ReportFonts fonts_;
  tables::LookupTables lookup_tables_;
  Document document_;
};

// The folder of the running executable, with a trailing '/'.
std::string ExecutableFolder();

}  // namespace qx

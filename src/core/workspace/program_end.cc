// The settings written when the program ends.
#include "core/workspace/program_end.h"

#include <optional>
#include <utility>

#include "core/workspace/ini_file.h"

namespace qx {
namespace {

// Saves the settings files one after another, adding each failed load or save to the returned list
// instead of stopping, so the later files are still attempted. The local settings file is loaded
// once and saved twice, once before and once after the other writers.
void Collect(Status status, std::vector<Error>& problems) {
  if (!status) problems.push_back(status.error());
}

}  // namespace

std::vector<Error> SaveSettingsAtProgramEnd(const WorkspacePaths& paths,
                                            const ProgramEndState& state,
                                            const ProgramEndHooks& hooks) {
  std::vector<Error> problems;

  // If this load fails, `local` holds the error, and the window-settings step below is skipped
  // too, so an unreadable file is never overwritten.
  Result<IniFile> local = IniFile::Load(paths.local_settings_file);
  if (local) {
    WriteLogGridColumnWidths(local.value(), state.local_settings);
    Collect(local->Save(paths.local_settings_file), problems);
  } else {
    problems.push_back(local.error());
  }

  if (hooks.write_log_config) Collect(hooks.write_log_config(), problems);
  if (hooks.write_density_labels) Collect(hooks.write_density_labels(), problems);

  const std::string main_path = paths.MainSettingsFile();
  if (Result<IniFile> main_settings = IniFile::Load(main_path)) {
    WriteProctorPrecision(main_settings.value(), state.proctor_precision);
    Collect(main_settings->Save(main_path), problems);
  } else {
    problems.push_back(main_settings.error());
  }

  // This writes into the same loaded file, so the second save keeps the column widths from the
  // first and adds the window settings.
  if (local) {
    WriteWindowSettings(local.value(), state.local_settings, state.window_maximised);
    Collect(local->Save(paths.local_settings_file), problems);
  }
  return problems;
}

}  // namespace qx

/*
 * Moves the search window's settings between an IniFile and a SearchWindowSettings value, key by
 * key in one section. Reading starts from the caller's current values and passes each old value as
 * the key's default. Writing sets the same keys plus the sort column. Saving loads the existing
 * file first, writes into it and saves it, so other sections survive.
 */
#include "search/search_settings.h"

#include <string>

namespace qx::search {
namespace {

// Gives keys Column0 to Column7, one per column index, shared by the reader and the writer.
std::string ColumnKey(int column) {
  return "Column" + std::to_string(column);
}

}  // namespace

// Kinds are keyed by their check-list names, such as "Atterberg", so a tick is stored under the
// kind's name and not under its index.
SearchWindowSettings ReadSearchWindowSettings(const IniFile& file, SearchWindowSettings current) {
  const std::string_view s = kSearchWindowSection;
  SearchWindowSettings settings = current;
  settings.width = file.ReadInteger(s, "Width", current.width);
  settings.height = file.ReadInteger(s, "Height", current.height);
  settings.top = file.ReadInteger(s, "Top", current.top);
  settings.left = file.ReadInteger(s, "Left", current.left);
  settings.search_path = file.ReadString(s, "SearchPath", current.search_path);
  settings.font_size = file.ReadInteger(s, "FontSize", current.font_size);
  settings.job_number = file.ReadString(s, "JobNumber", current.job_number);
  settings.file_date = file.ReadString(s, "FileDate", current.file_date);
  for (int kind = 0; kind < kSearchKindCount; ++kind)
    settings.kinds[kind] = file.ReadBool(s, kSearchKinds[kind].name, current.kinds[kind]);
  for (int column = 0; column < kColumnCount; ++column) {
    settings.column_widths[column] =
        file.ReadInteger(s, ColumnKey(column), current.column_widths[column]);
  }
  return settings;
}

void WriteSearchWindowSettings(IniFile& file, const SearchWindowSettings& settings,
                               const SortState& sort) {
  const std::string_view s = kSearchWindowSection;
  file.WriteInteger(s, "Width", settings.width);
  file.WriteInteger(s, "Height", settings.height);
  file.WriteInteger(s, "Top", settings.top);
  file.WriteInteger(s, "Left", settings.left);
  file.WriteString(s, "SearchPath", settings.search_path);
  file.WriteInteger(s, "FontSize", settings.font_size);
  file.WriteString(s, "JobNumber", settings.job_number);
  file.WriteString(s, "FileDate", settings.file_date);
  for (int kind = 0; kind < kSearchKindCount; ++kind)
    file.WriteBool(s, kSearchKinds[kind].name, settings.kinds[kind]);
  for (int column = 0; column < kColumnCount; ++column)
    file.WriteInteger(s, ColumnKey(column), settings.column_widths[column]);
  file.WriteInteger(s, "SortField", sort.column);
}

Status SaveSearchWindowSettings(std::string_view path, const SearchWindowSettings& settings,
                                const SortState& sort) {
  // When the file fails to load, its Error is returned and nothing is written, so the file is
  // never replaced by one holding only this section.
  Result<IniFile> file = IniFile::Load(path);
  if (!file) return file.error();
  WriteSearchWindowSettings(file.value(), settings, sort);
  return file->Save(path);
}

}  // namespace qx::search

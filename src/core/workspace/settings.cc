// Reading and writing the core's keys of the settings files.
#include "core/workspace/settings.h"

#include <algorithm>
#include <string>

namespace qx {
namespace {

// Maps the core's settings structs onto fixed sections and keys of an IniFile, in both directions.
// Each reader passes the caller's current value of each field as the default, so a missing or
// unparsable key leaves that field unchanged. Each writer sets the same keys back. The Sieve and
// Hydrometer option functions share one pair of helpers that read or write two flags in a given
// section.
constexpr std::string_view kMainWindow = "MainWindow";
constexpr std::string_view kHeadings = "Headings";
constexpr std::string_view kPanel17 = "Panel17";
constexpr std::string_view kFilePreview1 = "FilePreview1";
constexpr std::string_view kFilePreview2 = "FilePreview2";
constexpr std::string_view kReportMenu = "ReportMenu";
constexpr std::string_view kDensities = "Densities";
constexpr std::string_view kZoomFactor = "zoomfactor";

constexpr std::string_view kProctorPrecision = "ProctorPrecision";

std::string ColumnKey(std::size_t column) {
  return "column-" + std::to_string(column);
}

// Reads one decimal count with `current` as the default and clamps it to 0-5. A stored 9 becomes 5
// and -2 becomes 0, and the default passes through the clamp too.
int ReadDecimals(const IniFile& file, std::string_view key, int current) {
  return std::clamp(file.ReadInteger(kProctorPrecision, key, current), 0, kMaxProctorDecimals);
}

}  // namespace

LocalSettings ReadLocalSettings(const IniFile& file, LocalSettings current) {
  LocalSettings read = current;
  // Only as many columns as each grid's vector already holds are read, so the caller's vector
  // sizes decide which column-n keys are looked up, starting at column-0. An empty vector reads
  // nothing.
  for (std::size_t grid = 0; grid < kLogGridSections.size(); ++grid) {
    std::vector<int>& widths = read.log_grid_column_widths[grid];
    for (std::size_t column = 0; column < widths.size(); ++column) {
      widths[column] = file.ReadInteger(kLogGridSections[grid], ColumnKey(column), widths[column]);
    }
  }
  WindowGeometry& window = read.main_window;
  window.width = file.ReadInteger(kMainWindow, "width", window.width);
  window.height = file.ReadInteger(kMainWindow, "height", window.height);
  window.left = file.ReadInteger(kMainWindow, "left", window.left);
  window.top = file.ReadInteger(kMainWindow, "top", window.top);
  read.headings_font_size = file.ReadInteger(kHeadings, "FontSize", read.headings_font_size);
  read.log_panel_width = file.ReadInteger(kPanel17, "Width", read.log_panel_width);
  // This zoom ignores the incoming value: it falls back to 50 whenever its key is missing or does
  // not parse.
  read.embedded_preview_zoom =
      file.ReadDouble(kFilePreview1, kZoomFactor, kEmbeddedPreviewStartZoom);
  read.second_preview_zoom = file.ReadDouble(kFilePreview2, kZoomFactor, read.second_preview_zoom);
  read.densities_font_size = file.ReadInteger(kDensities, "FontSize", read.densities_font_size);
  read.density_row_height = file.ReadInteger(kDensities, "RowHeight", read.density_row_height);
  return read;
}

// Writes one key per element of each grid's vector. Keys beyond the vector's size that are already
// in the file are left as they are.
void WriteLogGridColumnWidths(IniFile& file, const LocalSettings& settings) {
  for (std::size_t grid = 0; grid < kLogGridSections.size(); ++grid) {
    const std::vector<int>& widths = settings.log_grid_column_widths[grid];
    for (std::size_t column = 0; column < widths.size(); ++column) {
      file.WriteInteger(kLogGridSections[grid], ColumnKey(column), widths[column]);
    }
  }
}

void WriteWindowSettings(IniFile& file, const LocalSettings& settings, bool window_maximised) {
  if (!window_maximised) {
    const WindowGeometry& window = settings.main_window;
    file.WriteInteger(kMainWindow, "width", window.width);
    file.WriteInteger(kMainWindow, "height", window.height);
    file.WriteInteger(kMainWindow, "left", window.left);
    file.WriteInteger(kMainWindow, "top", window.top);
  }
  // This is read back as "FontSize". The IniFile's case-insensitive match makes both spellings
  // name the same key.
  file.WriteInteger(kHeadings, "fontsize", settings.headings_font_size);
  file.WriteInteger(kPanel17, "Width", settings.log_panel_width);
  file.WriteDouble(kFilePreview1, kZoomFactor, settings.embedded_preview_zoom);
  file.WriteDouble(kFilePreview2, kZoomFactor, settings.second_preview_zoom);
  file.WriteBool(kReportMenu, "checked", settings.report_view_checked);
  file.WriteInteger(kDensities, "FontSize", settings.densities_font_size);
  file.WriteInteger(kDensities, "RowHeight", settings.density_row_height);
}

ProctorPrecision ReadProctorPrecision(const IniFile& file, ProctorPrecision current) {
  // Every field is assigned below, from the file or from `current`, so the struct's own defaults
  // never reach the result.
  ProctorPrecision read;
  read.moisture_decimals = ReadDecimals(file, "updown3", current.moisture_decimals);
  read.mass_decimals = ReadDecimals(file, "updown4", current.mass_decimals);
  read.volume_decimals = ReadDecimals(file, "updown5", current.volume_decimals);
  read.density_decimals = ReadDecimals(file, "updown6", current.density_decimals);
  read.input_metric = file.ReadBool(kProctorPrecision, "CheckBox20", current.input_metric);
  // The spellings "CheckBox20" and "Checkbox21" differ in case, but keys compare without regard to
  // case.
  read.output_metric = file.ReadBool(kProctorPrecision, "Checkbox21", current.output_metric);
  return read;
}

// Writes the decimal counts as given, without the clamp applied on reading. A 7 is stored as 7 and
// only becomes 5 when read back.
void WriteProctorPrecision(IniFile& file, const ProctorPrecision& precision) {
  file.WriteInteger(kProctorPrecision, "updown3", precision.moisture_decimals);
  file.WriteInteger(kProctorPrecision, "updown4", precision.mass_decimals);
  file.WriteInteger(kProctorPrecision, "updown5", precision.volume_decimals);
  file.WriteInteger(kProctorPrecision, "updown6", precision.density_decimals);
  file.WriteBool(kProctorPrecision, "CheckBox20", precision.input_metric);
  file.WriteBool(kProctorPrecision, "Checkbox21", precision.output_metric);
}

namespace {

// The grid mode keys, the same in both sections.
constexpr std::string_view kCalculate = "calculate";
// A different spelling would be a different key, and values stored under this one would no longer
// be read.
constexpr std::string_view kCumulative = "cummulative";

// Takes `current` by value and overwrites only its two flags, so whatever else the struct holds
// passes through unchanged.
SieveGridModes ReadGridModes(const IniFile& file, std::string_view section,
                             SieveGridModes current) {
  current.calculate = file.ReadBool(section, kCalculate, current.calculate);
  current.cumulative = file.ReadBool(section, kCumulative, current.cumulative);
  return current;
}

void WriteGridModes(IniFile& file, std::string_view section, const SieveGridModes& modes) {
  file.WriteBool(section, kCalculate, modes.calculate);
  file.WriteBool(section, kCumulative, modes.cumulative);
}

}  // namespace

SieveGridModes ReadSieveGridModes(const IniFile& file, SieveGridModes current) {
  return ReadGridModes(file, kSieveOptionsSection, current);
}

void WriteSieveGridModes(IniFile& file, const SieveGridModes& modes) {
  WriteGridModes(file, kSieveOptionsSection, modes);
}

HydrometerGridOptions ReadHydrometerGridOptions(const IniFile& file,
                                                HydrometerGridOptions current) {
  // Reuses the sieve helper with its own section, so both sections carry the same two mode keys.
  current.sieve_grid = ReadGridModes(file, kHydrometerOptionsSection, current.sieve_grid);
  current.hydrometer = file.ReadBool(kHydrometerOptionsSection, "hydrometer", current.hydrometer);
  return current;
}

void WriteHydrometerGridOptions(IniFile& file, const HydrometerGridOptions& options) {
  WriteGridModes(file, kHydrometerOptionsSection, options.sieve_grid);
  file.WriteBool(kHydrometerOptionsSection, "hydrometer", options.hydrometer);
}

}  // namespace qx

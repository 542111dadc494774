// The settings the application core keeps in INI files: this workstation's
// window and view settings (the local settings file) and the options shared
// by everybody who uses the workspace ("Quarnix.ini"). Every read takes the
// current value as the default, so a missing key leaves the setting as it
// was designed.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/base/sieve_grid_modes.h"
#include "core/workspace/ini_file.h"

namespace qx {

// ---- Local settings file ----

struct WindowGeometry {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// The seven Log page grids, in this order: moisture and limits, samples, soil
// types, layout, vapours, well construction, comments. Their sections are
// named after the grids.
inline constexpr std::array<std::string_view, 7> kLogGridSections = {
    "StringGrid8",  "StringGrid9",  "StringGrid10", "StringGrid11",
    "StringGrid12", "StringGrid13", "StringGrid14"};

inline constexpr double kEmbeddedPreviewStartZoom = 50;

struct LocalSettings {
  WindowGeometry main_window;
  int headings_font_size = 8;
  int log_panel_width = 0;
  double embedded_preview_zoom = kEmbeddedPreviewStartZoom;  // percent
  double second_preview_zoom = 100;                          // percent
  bool report_view_checked = false;                          // written only
  int densities_font_size = 8;
  int density_row_height = 16;
  // Column widths in pixels per Log grid; the key of column n is "column-n".
  std::array<std::vector<int>, kLogGridSections.size()> log_grid_column_widths;

  friend bool operator==(const LocalSettings&, const LocalSettings&) = default;
};

// The settings restored when the main window is shown. The embedded preview
// starts at 50 % before its stored zoom is read; the Report view choice is
// never read back.
LocalSettings ReadLocalSettings(const IniFile& file, LocalSettings current);

// The first write at program end.
void WriteLogGridColumnWidths(IniFile& file, const LocalSettings& settings);

// The rest, in this order: geometry (width, height, left, top; not written
// while the window is maximised, so the stored geometry stays), Headings font
// size (written as "fontsize"), Log panel width, both
// preview zooms, the Report view choice, the Densities font size and row
// height.
void WriteWindowSettings(IniFile& file, const LocalSettings& settings, bool window_maximised);

// ---- Main settings file "Quarnix.ini" ----

struct ProctorPrecision {
  int moisture_decimals = 1;  // "updown3"
  int mass_decimals = 0;      // "updown4"
  int volume_decimals = 0;    // "updown5"
  int density_decimals = 0;   // "updown6"
  bool input_metric = true;   // "CheckBox20", "Input Values Are Metric"
  bool output_metric = true;  // "Checkbox21", "Output Density is Metric"
  friend bool operator==(const ProctorPrecision&, const ProctorPrecision&) = default;
};

inline constexpr int kMaxProctorDecimals = 5;

// Section "ProctorPrecision"; missing keys keep the current values. A stored
// count of decimals outside 0-5 is brought into that range, as the spin boxes
// that show it would.
ProctorPrecision ReadProctorPrecision(const IniFile& file, ProctorPrecision current);
void WriteProctorPrecision(IniFile& file, const ProctorPrecision& precision);

// The sections of "Quarnix.ini" that hold the grid modes of the Sieve page
// and of the Hydrometer page's sieve grid; the same sections hold those
// pages' sieve report options. Section names compare without regard to case.
inline constexpr std::string_view kSieveOptionsSection = "SieveOptions.txt";
inline constexpr std::string_view kHydrometerOptionsSection = "hydrooptions.txt";

// Options of the hydrometer page's sieve grid: its grid modes and whether the
// hydrometer readings are used.
struct HydrometerGridOptions {
  SieveGridModes sieve_grid;
  bool hydrometer = true;
  friend bool operator==(const HydrometerGridOptions&, const HydrometerGridOptions&) = default;
};

SieveGridModes ReadSieveGridModes(const IniFile& file, SieveGridModes current);
void WriteSieveGridModes(IniFile& file, const SieveGridModes& modes);
HydrometerGridOptions ReadHydrometerGridOptions(const IniFile& file, HydrometerGridOptions current);
void WriteHydrometerGridOptions(IniFile& file, const HydrometerGridOptions& options);

}  // namespace qx

// The core's keys of the local settings file and of "Quarnix.ini".
#include "core/workspace/settings.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"

namespace qx {
namespace {

// The settings as the window shows them before anything is read.
LocalSettings Current() {
  LocalSettings settings;
  settings.main_window = {1024, 768, 10, 20};
  settings.headings_font_size = 8;
  settings.log_panel_width = 300;
  settings.embedded_preview_zoom = 75;
  settings.second_preview_zoom = 100;
  settings.densities_font_size = 8;
  settings.density_row_height = 16;
  // Entry 0 is written as [StringGrid8] and entry 6 as [StringGrid14], as the write test below
  // shows.
  settings.log_grid_column_widths[0] = {64, 80};
  settings.log_grid_column_widths[6] = {120};
  return settings;
}

class SettingsTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

// Everything absent from the file keeps the current value, except the embedded preview zoom, which
// is reset to its start value before reading, so 75 does not survive.
TEST_F(SettingsTest, LocalFileHoldingOnlyHeadingsKeepsEverythingElse) {
  const IniFile file = IniFile::FromBytes("[Headings]\r\nFontSize=12\r\n");
  LocalSettings expected = Current();
  expected.headings_font_size = 12;
  expected.embedded_preview_zoom = kEmbeddedPreviewStartZoom;  // set before reading
  EXPECT_EQ(ReadLocalSettings(file, Current()), expected);
}

// Section and key names are matched without regard to case: MAINWINDOW, fontsize, zoomfactor and
// Column-0 are all found.
TEST_F(SettingsTest, ReadsEveryLocalKey) {
  const IniFile file = IniFile::FromBytes(
      "[MAINWINDOW]\r\nWidth=800\r\nHeight=600\r\nLeft=-4\r\nTop=5\r\n"
      "[Headings]\r\nfontsize=11\r\n"
      "[Panel17]\r\nwidth=420\r\n"
      "[FilePreview1]\r\nzoomfactor=62.5\r\n"
      "[FilePreview2]\r\nZoomFactor=150\r\n"
      "[ReportMenu]\r\nchecked=1\r\n"
      "[Densities]\r\nFontSize=10\r\nRowHeight=22\r\n"
      "[StringGrid8]\r\ncolumn-0=70\r\ncolumn-1=90\r\ncolumn-2=99\r\n"
      "[StringGrid14]\r\nColumn-0=200\r\n");
  const LocalSettings read = ReadLocalSettings(file, Current());
  EXPECT_EQ(read.main_window, (WindowGeometry{800, 600, -4, 5}));
  EXPECT_EQ(read.headings_font_size, 11);
  EXPECT_EQ(read.log_panel_width, 420);
  // The zoom is parsed with the locale's '.' separator, so 62.5 keeps its fraction.
  EXPECT_DOUBLE_EQ(read.embedded_preview_zoom, 62.5);
  EXPECT_DOUBLE_EQ(read.second_preview_zoom, 150);
  // The file says checked=1, yet the result keeps the current false.
  EXPECT_FALSE(read.report_view_checked);  // written only
  EXPECT_EQ(read.densities_font_size, 10);
  EXPECT_EQ(read.density_row_height, 22);
  // Only the grid's own columns are read.
  EXPECT_EQ(read.log_grid_column_widths[0], (std::vector<int>{70, 90}));
  EXPECT_EQ(read.log_grid_column_widths[6], (std::vector<int>{200}));
}

// A word, a comma decimal under the US locale and an empty value each fail to parse, and each
// field keeps its current value.
TEST_F(SettingsTest, ValuesThatDoNotParseKeepTheCurrentSetting) {
  const IniFile file = IniFile::FromBytes(
      "[MainWindow]\r\nwidth=wide\r\n[FilePreview2]\r\nzoomfactor=62,5\r\n"
      "[Densities]\r\nRowHeight=\r\n");
  const LocalSettings read = ReadLocalSettings(file, Current());
  EXPECT_EQ(read.main_window.width, 1024);
  // 62,5 is rejected as a whole instead of being read as 62 or 625, so the zoom stays 100.
  EXPECT_DOUBLE_EQ(read.second_preview_zoom, 100);
  EXPECT_EQ(read.density_row_height, 16);
}

// Sections appear in the order the two writers are called on an empty file: grid widths first,
// then the window settings, each section's keys in a fixed order and spelling.
TEST_F(SettingsTest, ProgramEndWritesInTheOrderOfTheSettingsTable) {
  LocalSettings settings = Current();
  settings.headings_font_size = 9;
  settings.embedded_preview_zoom = 62.5;
  settings.report_view_checked = true;
  settings.densities_font_size = 10;
  settings.density_row_height = 18;
  IniFile file;
  WriteLogGridColumnWidths(file, settings);
  WriteWindowSettings(file, settings, /*window_maximised=*/false);
  // Panel17 writes Width with a capital while the other keys are lower case; the zoom 100 is
  // written without a fraction, and the checked flag as 1.
  EXPECT_EQ(file.ToBytes(),
            "[StringGrid8]\r\ncolumn-0=64\r\ncolumn-1=80\r\n"
            "[StringGrid14]\r\ncolumn-0=120\r\n"
            "[MainWindow]\r\nwidth=1024\r\nheight=768\r\nleft=10\r\ntop=20\r\n"
            "[Headings]\r\nfontsize=9\r\n"
            "[Panel17]\r\nWidth=300\r\n"
            "[FilePreview1]\r\nzoomfactor=62.5\r\n"
            "[FilePreview2]\r\nzoomfactor=100\r\n"
            "[ReportMenu]\r\nchecked=1\r\n"
            "[Densities]\r\nFontSize=10\r\nRowHeight=18\r\n");
}

// When maximised, an existing [MainWindow] section is left byte for byte and the remaining
// sections are appended after it.
TEST_F(SettingsTest, MaximisedWindowLeavesTheStoredGeometry) {
  const std::string stored = "[MainWindow]\r\nwidth=640\r\nheight=480\r\nleft=1\r\ntop=2\r\n";
  IniFile file = IniFile::FromBytes(stored);
  WriteWindowSettings(file, Current(), /*window_maximised=*/true);
  EXPECT_TRUE(file.ToBytes().starts_with(stored));
  EXPECT_EQ(ReadLocalSettings(file, Current()).main_window, (WindowGeometry{640, 480, 1, 2}));

  // With nothing stored, a maximised window writes no [MainWindow] section at all, so no geometry
  // is invented.
  IniFile fresh;
  WriteWindowSettings(fresh, Current(), /*window_maximised=*/true);
  EXPECT_FALSE(fresh.SectionExists("MainWindow"));
}

TEST_F(SettingsTest, ZoomIsWrittenWithTheLocaleSeparator) {
  Locale comma = Locale::EnglishUnitedKingdom();
  // The separator is set to ',' explicitly so the test does not depend on the locale's own
  // default.
  comma.decimal_separator = ',';
  const ScopedLocale scoped(comma);
  LocalSettings settings = Current();
  settings.embedded_preview_zoom = 37.5;
  IniFile file;
  WriteWindowSettings(file, settings, false);
  // Writing gives 37,5 and reading it back gives 37.5, so the read and the write use the same
  // separator.
  EXPECT_NE(file.ToBytes().find("[FilePreview1]\r\nzoomfactor=37,5\r\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(ReadLocalSettings(file, Current()).embedded_preview_zoom, 37.5);
}

TEST_F(SettingsTest, ProctorPrecisionDefaultsAndMissingKeys) {
  // With no section at all, the defaults are moisture 1 decimal, the next three 0, and both
  // checkboxes true.
  EXPECT_EQ(ReadProctorPrecision(IniFile(), ProctorPrecision{}),
            (ProctorPrecision{1, 0, 0, 0, true, true}));

  // Missing keys keep the current values, whatever they are.
  const ProctorPrecision current{3, 2, 1, 4, false, true};
  const IniFile file =
      IniFile::FromBytes("[proctorprecision]\r\nUPDOWN4=5\r\ncheckbox20=1\r\nCheckbox21=0\r\n");
  // Only updown4 and the two checkboxes are stored, so 5, true and false replace those fields and
  // 3, 1 and 4 stay; names are matched without regard to case.
  EXPECT_EQ(ReadProctorPrecision(file, current), (ProctorPrecision{3, 5, 1, 4, true, false}));
}

// Stored values are kept to 0 to 5: 9 becomes 5 and -2 becomes 0, while x does not parse and keeps
// the current 1 of the default.
TEST_F(SettingsTest, ProctorDecimalsStayWithinTheSpinBoxRange) {
  const struct {
    const char* stored;
    int decimals;
  } cases[] = {{"0", 0}, {"5", 5}, {"9", 5}, {"-2", 0}, {"x", 1}};
  for (const auto& c : cases) {
    const IniFile file =
        IniFile::FromBytes(std::string("[ProctorPrecision]\r\nupdown3=") + c.stored + "\r\n");
    EXPECT_EQ(ReadProctorPrecision(file, ProctorPrecision{}).moisture_decimals, c.decimals)
        << c.stored;
  }
}

// The existing [concrete] section is kept and the Proctor section is appended with its exact key
// spellings.
TEST_F(SettingsTest, ProctorPrecisionIsWrittenWithItsKeyNames) {
  IniFile file = IniFile::FromBytes("[concrete]\r\nLeft=1\r\n");
  WriteProctorPrecision(file, ProctorPrecision{2, 1, 0, 3, false, true});
  EXPECT_EQ(file.ToBytes(),
            "[concrete]\r\nLeft=1\r\n"
            "[ProctorPrecision]\r\nupdown3=2\r\nupdown4=1\r\nupdown5=0\r\nupdown6=3\r\n"
            "CheckBox20=0\r\nCheckbox21=1\r\n");
}

// With no sections, sieve modes default to not cumulative and calculating; the hydrometer options
// hold the same sieve modes plus hydrometer on.
TEST_F(SettingsTest, GridModesAndHydrometerGridOptions) {
  EXPECT_EQ(ReadSieveGridModes(IniFile(), SieveGridModes{}),
            (SieveGridModes{.cumulative = false, .calculate = true}));
  EXPECT_EQ(ReadHydrometerGridOptions(IniFile(), HydrometerGridOptions{}),
            (HydrometerGridOptions{.sieve_grid = {.cumulative = false, .calculate = true},
                                   .hydrometer = true}));

  // The sections also hold report options, which stay.
  IniFile file = IniFile::FromBytes(
      "[SieveOptions.txt]\r\nChart=1\r\ncalculate=0\r\n"
      "[hydrooptions.txt]\r\ncummulative=7\r\nhydrometer=0\r\n");
  // Only calculate=0 matters here; Chart is a report option and is ignored by the reader.
  EXPECT_EQ(ReadSieveGridModes(file, SieveGridModes{}),
            (SieveGridModes{.cumulative = false, .calculate = false}));
  // cummulative=7 reads as true; the key is spelled with a double m and must be matched as stored.
  EXPECT_EQ(ReadHydrometerGridOptions(file, HydrometerGridOptions{}),
            (HydrometerGridOptions{.sieve_grid = {.cumulative = true, .calculate = true},
                                   .hydrometer = false}));

  // Writing changes existing keys in place and appends missing ones at the end of their section,
  // so Chart stays first and cummulative follows calculate.
  WriteSieveGridModes(file, SieveGridModes{.cumulative = true, .calculate = true});
  WriteHydrometerGridOptions(
      file, HydrometerGridOptions{.sieve_grid = {.cumulative = false, .calculate = false},
                                  .hydrometer = true});
  EXPECT_EQ(file.ToBytes(),
            "[SieveOptions.txt]\r\nChart=1\r\ncalculate=1\r\ncummulative=1\r\n"
            "[hydrooptions.txt]\r\ncummulative=0\r\nhydrometer=1\r\ncalculate=0\r\n");
}

}  // namespace
}  // namespace qx

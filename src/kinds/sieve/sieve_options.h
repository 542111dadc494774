// The sieve report options: what the gradation chart and its table show, the
// gravel/sand/silt/clay boundaries, the axis labels, the precisions and the
// fineness modulus sieves. One set per use, each in its own section of
// "Quarnix.ini": kSieveOptionsSection (Sieve page) and
// kHydrometerOptionsSection (Hydrometer page), which also hold those pages'
// grid modes (core/workspace/settings.h), and "AsphaltSieveOptions.txt"
// (Asphalt page). Every key of these options is read and written here only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"
#include "core/document/kind_context.h"
#include "core/workspace/ini_file.h"
#include "core/workspace/settings.h"

namespace qx::sieve {

inline constexpr std::string_view kAsphaltOptionsSection = "AsphaltSieveOptions.txt";
inline constexpr int kMaxFmSieves = 20;
inline constexpr std::size_t kMaxFmSieveText = 10;
// The three precisions (decimals) run from 0 to this.
inline constexpr int kMaxPrecisionDecimals = 6;

// Defaults are those a section without keys loads with.
struct SieveReportOptions {
  bool show_table = false;                  // "checkbox1" Show Table of Values
  bool show_distribution = false;           // "checkbox2" Show Distribution
  bool show_percent_retained = false;       // "checkbox3" Show Percent Retained
  bool show_ranges = true;                  // "checkbox4" Show Ranges
  bool print_fm = false;                    // "checkbox5" Print FM
  bool show_limits = false;                 // "checkbox6" Show Specs
  bool natural_logs = false;                // "checkbox7" Natural Logs
  bool red_limit_lines = false;             // "checkbox8" Red Spec Lines
  bool reverse = false;                     // "checkbox9" Reverse
  double gravel_sand = 5.0;                 // "range1", mm
  double sand_silt = 0.074;                 // "range2", mm
  double silt_clay = 0.005;                 // "range3", mm
  std::string x_label = "Sieve Size (mm)";  // "edit1"
  std::string y_label = "% Passing";        // "edit2"
  int size_decimals = 3;                    // "spinedit1"
  int percent_decimals = 3;                 // "spinedit2"
  int weight_decimals = 3;                  // "spinedit3"
  std::vector<std::string> fm_sieves;       // "FM1" ... "FM20"

  friend bool operator==(const SieveReportOptions&, const SieveReportOptions&) = default;
};

// The nine switches in key order ("checkbox1" ... "checkbox9"), with the
// captions the options window shows them under.
struct SieveSwitch {
  std::string_view caption;
  bool SieveReportOptions::*field;
};
inline constexpr std::array<SieveSwitch, 9> kSieveSwitches = {{
    {"Show Table of Values", &SieveReportOptions::show_table},
    {"Show Distribution", &SieveReportOptions::show_distribution},
    {"Show Percent Retained", &SieveReportOptions::show_percent_retained},
    {"Show Ranges", &SieveReportOptions::show_ranges},
    {"Print FM", &SieveReportOptions::print_fm},
    {"Show Specs", &SieveReportOptions::show_limits},
    {"Natural Logs", &SieveReportOptions::natural_logs},
    {"Red Spec Lines", &SieveReportOptions::red_limit_lines},
    {"Reverse", &SieveReportOptions::reverse},
}};

// The three precisions in key order ("spinedit1" ... "spinedit3"), with
// their captions in the window's "Precision" group.
struct SievePrecision {
  std::string_view caption;
  int SieveReportOptions::*field;
};
inline constexpr std::array<SievePrecision, 3> kSievePrecisions = {{
    {"Sieve Size", &SieveReportOptions::size_decimals},
    {"Percentage", &SieveReportOptions::percent_decimals},
    {"Weight", &SieveReportOptions::weight_decimals},
}};

// The key of FM list entry `number` (from 1), "FM" + number; the options
// window shows it as the entry's name.
std::string FmKey(std::size_t number);

// What the options window proposes for a section that stores nothing yet.
SieveReportOptions OptionsWindowProposal();
// The window's proposal of the three boundaries, as it shows them.
inline constexpr std::array<std::string_view, 3> kProposedBoundaryTexts = {"5.0", "0.074", "0.005"};

// What the options window edits: the options, with the three boundaries
// ("range1" ... "range3") as typed, so that "5.0" is stored as "5.0".
struct SieveOptionsForm {
  SieveReportOptions options;  // its boundaries are taken from the texts
  std::array<std::string, 3> boundary_texts;

  // The options with the typed boundaries; one that is not a number keeps
  // its default, as it does when the section is loaded.
  SieveReportOptions Resolved() const;
};

// What the options window shows for a section: each stored value, and the
// window's proposal where nothing is stored. The boundaries are kept as
// stored; the FM list runs for as long as its keys are present (an empty
// size too), and is the proposal's when no FM key is stored.
SieveOptionsForm LoadSieveOptionsForm(const IniFile& settings, std::string_view section);

// The same from the context's "Quarnix.ini".
SieveOptionsForm LoadSieveOptionsForm(const KindContext& context, std::string_view section);

// Loads a section; missing keys, and values that do not parse, take the
// defaults above. The FM list stops at the first missing or empty key.
SieveReportOptions GetSieveOptions(const IniFile& settings, std::string_view section);

// Stores every option of the section; FM keys beyond the list are removed.
void SaveSieveOptions(IniFile& settings, std::string_view section,
                      const SieveReportOptions& options);
// The same for the window, with the boundaries stored as typed.
void SaveSieveOptions(IniFile& settings, std::string_view section, const SieveOptionsForm& form);
// Stores the window's form in the context's "Quarnix.ini"; the error when the
// file could not be read or written (an unreadable file is left as it is).
Status StoreSieveOptions(const KindContext& context, std::string_view section,
                         const SieveOptionsForm& form);

}  // namespace qx::sieve

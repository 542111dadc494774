/*
 * Keeps every per-kind constant in one static table, kKinds, and answers lookups against it: by
 * kind, by command-line word, by file extension, and as file-dialog filter strings. InfoOf finds
 * an entry by using the TestKind value as its index, so the table order has to match the enum. The
 * word and extension lookups scan every entry and return the first match. The open filter is a
 * fixed string, and its entry order has to agree with each kind's open_filter_entry, so adding or
 * reordering a kind means editing both the table and that string.
 */
#include "core/document/test_kind.h"

#include <cassert>

#include "core/base/text_util.h"

namespace qx {
namespace {

using L = KindHeadingLabel;
// kKeep is different from "", which hides the field instead. Every entry keeps slots 0 and 1 this
// way, and Sieve also keeps slot 10.
constexpr L kKeep = std::nullopt;  // the slot keeps the label it last had

// Heading labels of slots 2..14 (index 0 and 1 unused).
constexpr std::array<L, 15> kAsphaltProctorLabels = {
    kKeep, kKeep, "Sample Type",   "Sampled By",   "Tested By",    "Source",         "",
    "",    "",    "Report Number", "*Report Date", "*Sample Date", "*Date Received", "*Date Tested",
    ""};

// The entries follow the TestKind enumerators (Asphalt at 0 through Sieve at 8), because InfoOf
// indexes by the enum value. The designated initializers must list fields in the order KindInfo
// declares them. Asphalt and Proctor share one label array. Densities and Log name an
// older_extension ("den", "log") that is read but never written. An empty heading_file or
// disclaimer_file means the kind has none. Concrete takes its disclaimer from the concrete options
// and Log uses the built-in text, so both leave disclaimer_file empty.
constexpr std::array<KindInfo, kKindCount> kKinds = {{
    {
        .kind = TestKind::kAsphalt,
        .name = "Asphalt",
        .command_word = "asphalt",
        .menu_caption = "Asphalt",
        .data_page = "Asphalt",
        .extension = "ash",
        .older_extension = "",
        .family = FileFamily::kTextData,
        .open_filter_entry = 8,
        .file_kind_name = "Asphalt",
        .font_file = "AsphaltQ3.fnt",
        .report_title = "Asphalt Marshall Mix Analysis",
        .heading_file = "",
        .disclaimer_source = DisclaimerSource::kFile,
        .disclaimer_file = "asphalt.dsc",
        .page_numbers = false,
        .standard_page_foot = true,
        .report_layout_options = true,
        .home_tool_tip = "List Asphalt FIles",
        .heading_labels = kAsphaltProctorLabels,
    },
    {
        .kind = TestKind::kAtterberg,
        .name = "Atterberg",
        .command_word = "atterberg",
        .menu_caption = "&Atterberg",
        .data_page = "Atterberg",
        .extension = "atb",
        .older_extension = "",
        .family = FileFamily::kTextData,
        .open_filter_entry = 1,
        .file_kind_name = "Atterberg",
        .font_file = "AtterbergQ3.fnt",
        .report_title = "Atterberg Report",
        .heading_file = "atterberg.hdg",
        .disclaimer_source = DisclaimerSource::kFile,
        .disclaimer_file = "atterberg.dsc",
        .page_numbers = false,
        .standard_page_foot = true,
        .report_layout_options = false,
        .home_tool_tip = "List Atterberg Files",
        .heading_labels = {kKeep, kKeep, "Authorized By", "Performed By", "Bore #", "Sample #", "",
                           "", "", "Report Number", "*Report Date", "*Bore Date", "Sample Depth",
                           "Preparation (Wet/Dry)", ""},
    },
    {
        .kind = TestKind::kConcrete,
        .name = "Concrete",
        .command_word = "concrete",
        .menu_caption = "C&oncrete",
        .data_page = "Concrete",
        .extension = "cnc",
        .older_extension = "",
        .family = FileFamily::kValueStream,
        .open_filter_entry = 2,
        .file_kind_name = "Concrete",
        .font_file = "ConcreteQ3.fnt",
        .report_title = "Concrete Test Report",
        .heading_file = "concrete.hdg",
        .disclaimer_source = DisclaimerSource::kConcreteOptions,
        .disclaimer_file = "",
        .page_numbers = false,
        .standard_page_foot = false,
        .report_layout_options = true,
        .home_tool_tip = "List Concrete FIles",
        .heading_labels = {kKeep, kKeep, "Sampled By", "Tested By", "Speciment Type",
                           "Sample Collected", "Date/Time Received", "Cast by", "Strength",
                           "Set Number", "*Report Date", "*Sample Cast", "*Sample Transported",
                           "*Sample Received", ""},
    },
    {
        .kind = TestKind::kCoring,
        .name = "Coring",
        .command_word = "coring",
        .menu_caption = "&Coring",
        .data_page = "Coring",
        .extension = "cor",
        .older_extension = "",
        .family = FileFamily::kTextData,
        .open_filter_entry = 3,
        .file_kind_name = "Coring",
        .font_file = "CoringQ3.fnt",
        .report_title = "Asphalt Coring Report",
        .heading_file = "coring.hdg",
        .disclaimer_source = DisclaimerSource::kFile,
        .disclaimer_file = "coring.dsc",
        .page_numbers = true,
        .standard_page_foot = true,
        .report_layout_options = false,
        .home_tool_tip = "List Coring Files",
        .heading_labels = {kKeep, kKeep, "Contractor", "Tested By", "Plant #/Location",
                           "Mix Number", "", "", "", "Report Number", "*Report Date",
                           "*Paving Date(s)", "Spec. % MTD", "", ""},
    },
    {
        .kind = TestKind::kDensities,
        .name = "Densities",
        .command_word = "densities",
        .menu_caption = "&Densities",
        .data_page = "Densities",
        .extension = "fld",
        .older_extension = "den",
        .family = FileFamily::kRecordData,
        .open_filter_entry = 4,
        .file_kind_name = "Density",
        .font_file = "DensitiesQ3.fnt",
        .report_title = "Field Densities",
        .heading_file = "density.hdg",
        .disclaimer_source = DisclaimerSource::kFile,
        .disclaimer_file = "densities.dsc",
        .page_numbers = true,
        .standard_page_foot = true,
        .report_layout_options = true,
        .home_tool_tip = "List Feild Density FIles",
        .heading_labels = {kKeep, kKeep, "Tested By", "Depth", "Proctor Density",
                           "Optimum Moisture", "Field Method", "Lab Method", "", "Report Number",
                           "*Report Date", "*Test Date", "% Compaction Required",
                           "% Moisture Tolerance", "Contractor"},
    },
    {
        .kind = TestKind::kHydrometer,
        .name = "Hydrometer",
        .command_word = "hydrometer",
        .menu_caption = "Hydrometer",
        .data_page = "Hydrometer",
        .extension = "hyd",
        .older_extension = "",
        .family = FileFamily::kTextData,
        .open_filter_entry = 6,
        .file_kind_name = "Hydrometer",
        .font_file = "HydrometerQ3.fnt",
        .report_title = "Hydrometer Analysis Report",
        .heading_file = "hydrometer.hdg",
        .disclaimer_source = DisclaimerSource::kFile,
        .disclaimer_file = "hydrometer.dsc",
        .page_numbers = false,
        .standard_page_foot = true,
        .report_layout_options = true,
        .home_tool_tip = "List Hydrometer Files",
        .heading_labels = {kKeep, kKeep, "Authorized By", "Sampled By", "Tested By", "Source",
                           "Hole Number", "", "", "Report Number", "*Report Date", "*Sample Date",
                           "*Date Received", "*Date Tested", "Depth"},
    },
    {
        .kind = TestKind::kLog,
        .name = "Log",
        .command_word = "log",
        .menu_caption = "&Log",
        .data_page = "Log",
        .extension = "bor",
        .older_extension = "log",
        .family = FileFamily::kTextData,
        .open_filter_entry = 5,
        .file_kind_name = "Log",
        .font_file = "LogQ3.fnt",
        .report_title = "Bore Hole Log",
        .heading_file = "log.hdg",
        .disclaimer_source = DisclaimerSource::kBuiltIn,
        .disclaimer_file = "",
        .page_numbers = true,
        .standard_page_foot = false,
        .report_layout_options = false,
        .home_tool_tip = "List Log Files",
        .heading_labels = {kKeep, kKeep, "Contractor", "Drill Method", "Technician", "Logged By",
                           "Ground Elevation", "", "", "Report Number", "*Report Date",
                           "*Drill Date", "Bore Hole Number", "Location", "Hole Depth"},
    },
    {
        .kind = TestKind::kProctor,
        .name = "Proctor",
        .command_word = "proctor",
        .menu_caption = "Proctor",
        .data_page = "Proctor",
        .extension = "prc",
        .older_extension = "",
        .family = FileFamily::kRecordData,
        .open_filter_entry = 9,
        .file_kind_name = "Proctor",
        .font_file = "proctorq3.fnt",
        .report_title = "Proctor Report",
        .heading_file = "",
        .disclaimer_source = DisclaimerSource::kFile,
        .disclaimer_file = "proctor.dsc",
        .page_numbers = false,
        .standard_page_foot = true,
        .report_layout_options = false,
        .home_tool_tip = "List Proctor FIles",
        .heading_labels = kAsphaltProctorLabels,
    },
    {
        .kind = TestKind::kSieve,
        .name = "Sieve",
        .command_word = "sieve",
        .menu_caption = "&Sieve",
        .data_page = "Sieve",
        .extension = "siv",
        .older_extension = "",
        .family = FileFamily::kRecordData,
        .open_filter_entry = 7,
        .file_kind_name = "Sieve",
        .font_file = "SieveQ3.fnt",
        .report_title = "Sieve Analysis Report",
        .heading_file = "",
        .disclaimer_source = DisclaimerSource::kFile,
        .disclaimer_file = "sieve.dsc",
        .page_numbers = false,
        .standard_page_foot = true,
        .report_layout_options = true,
        .home_tool_tip = "List Sieve FIles",
        .heading_labels = {kKeep, kKeep, "Sample Type", "Sampled By", "Source", "Tested By", "", "",
                           "", "Report Number", kKeep, "Sample Date", "Date Received",
                           "Date Tested", ""},
    },
}};

}  // namespace

// Returns the static table itself, so callers see the entries in enum order and the reference
// stays valid for the life of the program.
const std::array<KindInfo, kKindCount>& AllKinds() {
  return kKinds;
}

// Reaches the entry in one step by index, not by a search. The assert catches a table whose order
// has drifted from the enum, but only in builds where assertions are on.
const KindInfo& InfoOf(TestKind kind) {
  const auto& info = kKinds[static_cast<std::size_t>(kind)];
  assert(info.kind == kind);
  return info;
}

// Compares exactly and with case, so "sieve" gives kSieve while "Sieve" or " sieve" gives
// std::nullopt.
std::optional<TestKind> KindFromCommandWord(std::string_view word) {
  for (const KindInfo& info : kKinds) {
    if (info.command_word == word) return info.kind;
  }
  return std::nullopt;
}

// Lowercases ASCII letters first, so "SIV" gives kSieve and "DEN" matches Densities through its
// older extension. The empty check keeps an empty input from matching every kind that has no older
// extension.
std::optional<TestKind> KindFromExtension(std::string_view extension) {
  const std::string lower = ToLowerAscii(extension);
  for (const KindInfo& info : kKinds) {
    if (lower == info.extension ||
        (!info.older_extension.empty() && lower == info.older_extension)) {
      return info.kind;
    }
  }
  return std::nullopt;
}

// Builds the filter from file_kind_name and the current extension only. For example, Densities
// gives "Quarnix Density File|*.fld|PDF File|*.pdf|HTML File|*.html|", so a save never offers the
// older "den".
std::string SaveFilter(TestKind kind) {
  const KindInfo& info = InfoOf(kind);
  return "Quarnix " + std::string(info.file_kind_name) + " File|*." + std::string(info.extension) +
         "|PDF File|*.pdf|HTML File|*.html|";
}

// Entries come in description|pattern pairs in the order Atterberg 1, Concrete 2, Coring 3,
// Density 4, Log 5, Hydrometer 6, Sieve 7, Asphalt 8, Proctor 9, matching each kind's
// open_filter_entry. The combined tenth entry also accepts *.log.
std::string_view OpenFilter() {
  return "Atterberg Files|*.atb|Concrete Files|*.cnc|Coring Files|*.cor|Density Files|*.fld|"
         "Log Files|*.bor|Hydrometer Files|*.hyd|Sieve Files|*.siv|Asphalt Files|*.ash|"
         "Proctor Files|*.prc|All Quarnix Files|"
         "*.cor;*.atb;*.cnc;*.fld;*.bor;*.log;*.siv;*.hyd;*.ash;*.prc";
}

}  // namespace qx

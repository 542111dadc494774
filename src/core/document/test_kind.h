// The nine test kinds and every per-kind constant of the program, in one
// table. The order of the table is the order of File > New.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

enum class TestKind {
  kAsphalt,
  kAtterberg,
  kConcrete,
  kCoring,
  kDensities,
  kHydrometer,
  kLog,
  kProctor,
  kSieve,
};
inline constexpr int kKindCount = 9;

// How a kind's data file is built.
enum class FileFamily {
  kTextData,     // lines of Windows-1252 text, opened by the headings section
  kRecordData,   // 256-byte records
  kValueStream,  // counted text values
};

enum class DisclaimerSource {
  kFile,             // first line of configs/<disclaimer_file>
  kConcreteOptions,  // the concrete options' disclaimer box
  kBuiltIn,          // the text built into the page frame
};

// A heading label of the per-kind table: a caption ("*" marks a date field,
// "" hides the field) or no change at all.
using KindHeadingLabel = std::optional<std::string_view>;

struct KindInfo {
  TestKind kind;
  std::string_view name;             // "Sieve"
  std::string_view command_word;     // "sieve", the kind word of the command line
  std::string_view menu_caption;     // "&Sieve"
  std::string_view data_page;        // "Sieve"
  std::string_view extension;        // "siv", written and read
  std::string_view older_extension;  // read only ("log" for Log, "den" for Densities), or ""
  FileFamily family;
  int open_filter_entry;            // 1-based entry of the open dialog's filter
  std::string_view file_kind_name;  // "Density" in "Quarnix Density File"
  std::string_view font_file;       // "SieveQ3.fnt"
  std::string_view report_title;
  std::string_view heading_file;  // "atterberg.hdg", or "" for none
  DisclaimerSource disclaimer_source;
  std::string_view disclaimer_file;  // "sieve.dsc", or ""
  bool page_numbers;                 // the page frame prints "Page n of m"
  bool standard_page_foot;           // the page frame draws remarks, disclaimer, signature line
  bool report_layout_options;        // the Report page's "Layout" button opens the kind's options
  std::string_view home_tool_tip;    // tool tip of the Home page button
  std::array<KindHeadingLabel, 15> heading_labels;  // index = slot 2..14
};

const std::array<KindInfo, kKindCount>& AllKinds();
const KindInfo& InfoOf(TestKind kind);

// The kind word of the command line, compared with case ("sieve", not "Sieve").
std::optional<TestKind> KindFromCommandWord(std::string_view word);

// The kind whose data files carry this extension (without the dot, any case).
std::optional<TestKind> KindFromExtension(std::string_view extension);

// "Quarnix Sieve File|*.siv|PDF File|*.pdf|HTML File|*.html|"
std::string SaveFilter(TestKind kind);

// The one open filter for all kinds; entry 10 is "All Quarnix Files".
std::string_view OpenFilter();
inline constexpr int kOpenFilterAllEntry = 10;

}  // namespace qx

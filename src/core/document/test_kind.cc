#include "core/document/test_kind.h"

#include <cassert>

#include "core/base/text_util.h"

namespace qx {
namespace {

using L = KindHeadingLabel;
constexpr L kKeep = std::nullopt;  // the slot keeps the label it last had

// Heading labels of slots 2..14 (index 0 and 1 unused).
constexpr std::array<L, 15> kAsphaltProctorLabels = {
    kKeep, kKeep, "Sample Type",   "Sampled By",   "Tested By",    "Source",         "",
    "",    "",    "Report Number", "*Report Date", "*Sample Date", "*Date Received", "*Date Tested",
    ""};

constexpr std::array<KindInfo, kKindCount> kKinds = {{
    {TestKind::kAsphalt, "Asphalt", "asphalt", "Asphalt", "Asphalt", "ash", "",
     FileFamily::kTextData, 8, "Asphalt", "AsphaltQ3.fnt", "Asphalt Marshall Mix Analysis", "",
     DisclaimerSource::kFile, "asphalt.dsc", false, true, "List Asphalt FIles",
     kAsphaltProctorLabels},
    {TestKind::kAtterberg,
     "Atterberg",
     "atterberg",
     "&Atterberg",
     "Atterberg",
     "atb",
     "",
     FileFamily::kTextData,
     1,
     "Atterberg",
     "AtterbergQ3.fnt",
     "Atterberg Report",
     "atterberg.hdg",
     DisclaimerSource::kFile,
     "atterberg.dsc",
     false,
     true,
     "List Atterberg Files",
     {kKeep, kKeep, "Authorized By", "Performed By", "Bore #", "Sample #", "", "", "",
      "Report Number", "*Report Date", "*Bore Date", "Sample Depth", "Preparation (Wet/Dry)", ""}},
    {TestKind::kConcrete,
     "Concrete",
     "concrete",
     "C&oncrete",
     "Concrete",
     "cnc",
     "",
     FileFamily::kValueStream,
     2,
     "Concrete",
     "ConcreteQ3.fnt",
     "Concrete Test Report",
     "concrete.hdg",
     DisclaimerSource::kConcreteOptions,
     "",
     false,
     false,
     "List Concrete FIles",
     {kKeep, kKeep, "Sampled By", "Tested By", "Speciment Type", "Sample Collected",
      "Date/Time Received", "Cast by", "Strength", "Set Number", "*Report Date", "*Sample Cast",
      "*Sample Transported", "*Sample Received", ""}},
    {TestKind::kCoring,
     "Coring",
     "coring",
     "&Coring",
     "Coring",
     "cor",
     "",
     FileFamily::kTextData,
     3,
     "Coring",
     "CoringQ3.fnt",
     "Asphalt Coring Report",
     "coring.hdg",
     DisclaimerSource::kFile,
     "coring.dsc",
     true,
     true,
     "List Coring Files",
     {kKeep, kKeep, "Contractor", "Tested By", "Plant #/Location", "Mix Number", "", "", "",
      "Report Number", "*Report Date", "*Paving Date(s)", "Spec. % MTD", "", ""}},
    {TestKind::kDensities,
     "Densities",
     "densities",
     "&Densities",
     "Densities",
     "fld",
     "den",
     FileFamily::kRecordData,
     4,
     "Density",
     "DensitiesQ3.fnt",
     "Field Densities",
     "density.hdg",
     DisclaimerSource::kFile,
     "densities.dsc",
     true,
     true,
     "List Feild Density FIles",
     {kKeep, kKeep, "Tested By", "Depth", "Proctor Density", "Optimum Moisture", "Field Method",
      "Lab Method", "", "Report Number", "*Report Date", "*Test Date", "% Compaction Required",
      "% Moisture Tolerance", "Contractor"}},
    {TestKind::kHydrometer,
     "Hydrometer",
     "hydrometer",
     "Hydrometer",
     "Hydrometer",
     "hyd",
     "",
     FileFamily::kTextData,
     6,
     "Hydrometer",
     "HydrometerQ3.fnt",
     "Hydrometer Analysis Report",
     "hydrometer.hdg",
     DisclaimerSource::kFile,
     "hydrometer.dsc",
     false,
     true,
     "List Hydrometer Files",
     {kKeep, kKeep, "Authorized By", "Sampled By", "Tested By", "Source", "Hole Number", "", "",
      "Report Number", "*Report Date", "*Sample Date", "*Date Received", "*Date Tested", "Depth"}},
    {TestKind::kLog,
     "Log",
     "log",
     "&Log",
     "Log",
     "bor",
     "log",
     FileFamily::kTextData,
     5,
     "Log",
     "LogQ3.fnt",
     "Bore Hole Log",
     "log.hdg",
     DisclaimerSource::kBuiltIn,
     "",
     true,
     false,
     "List Log Files",
     {kKeep, kKeep, "Contractor", "Drill Method", "Technician", "Logged By", "Ground Elevation", "",
      "", "Report Number", "*Report Date", "*Drill Date", "Bore Hole Number", "Location",
      "Hole Depth"}},
    {TestKind::kProctor, "Proctor", "proctor", "Proctor", "Proctor", "prc", "",
     FileFamily::kRecordData, 9, "Proctor", "proctorq3.fnt", "Proctor Report", "",
     DisclaimerSource::kFile, "proctor.dsc", false, true, "List Proctor FIles",
     kAsphaltProctorLabels},
    {TestKind::kSieve,
     "Sieve",
     "sieve",
     "&Sieve",
     "Sieve",
     "siv",
     "",
     FileFamily::kRecordData,
     7,
     "Sieve",
     "SieveQ3.fnt",
     "Sieve Analysis Report",
     "",
     DisclaimerSource::kFile,
     "sieve.dsc",
     false,
     true,
     "List Sieve FIles",
     {kKeep, kKeep, "Sample Type", "Sampled By", "Source", "Tested By", "", "", "", "Report Number",
      kKeep, "Sample Date", "Date Received", "Date Tested", ""}},
}};

}  // namespace

const std::array<KindInfo, kKindCount>& AllKinds() {
  return kKinds;
}

const KindInfo& InfoOf(TestKind kind) {
  const auto& info = kKinds[static_cast<std::size_t>(kind)];
  assert(info.kind == kind);
  return info;
}

std::optional<TestKind> KindFromCommandWord(std::string_view word) {
  for (const KindInfo& info : kKinds) {
    if (info.command_word == word) return info.kind;
  }
  return std::nullopt;
}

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

std::string SaveFilter(TestKind kind) {
  const KindInfo& info = InfoOf(kind);
  return "Quarnix " + std::string(info.file_kind_name) + " File|*." + std::string(info.extension) +
         "|PDF File|*.pdf|HTML File|*.html|";
}

std::string_view OpenFilter() {
  return "Atterberg Files|*.atb|Concrete Files|*.cnc|Coring Files|*.cor|Density Files|*.fld|"
         "Log Files|*.bor|Hydrometer Files|*.hyd|Sieve Files|*.siv|Asphalt Files|*.ash|"
         "Proctor Files|*.prc|All Quarnix Files|"
         "*.cor;*.atb;*.cnc;*.fld;*.bor;*.log;*.siv;*.hyd;*.ash;*.prc";
}

}  // namespace qx

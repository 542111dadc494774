// The kind registry: lookups and the texts built from it.
#include "core/document/test_kind.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// Entry i of the table holds the kind whose enum value is i, so the table can be indexed by a
// kind's value.
TEST(KindRegistry, TableOrderIsKindOrder) {
  for (std::size_t i = 0; i < AllKinds().size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(AllKinds()[i].kind), i);
  }
}

// Only the exact lower-case command word maps to a kind. Capitalized words and extensions do not.
TEST(KindRegistry, CommandWordsAreLowerCaseOnly) {
  EXPECT_EQ(KindFromCommandWord("sieve"), TestKind::kSieve);
  EXPECT_EQ(KindFromCommandWord("densities"), TestKind::kDensities);
  EXPECT_FALSE(KindFromCommandWord("Sieve"));
  EXPECT_FALSE(KindFromCommandWord("siv"));
}

// Extensions match in any case, a kind may own more than one (Log has "log" and "bor"), and an
// empty or unknown extension gives no kind.
TEST(KindRegistry, ExtensionsInAnyCase) {
  EXPECT_EQ(KindFromExtension("SIV"), TestKind::kSieve);
  EXPECT_EQ(KindFromExtension("log"), TestKind::kLog);
  EXPECT_EQ(KindFromExtension("bor"), TestKind::kLog);
  EXPECT_EQ(KindFromExtension("den"), TestKind::kDensities);
  EXPECT_FALSE(KindFromExtension("txt"));
  EXPECT_FALSE(KindFromExtension(""));
}

// The kind's own file type comes first, then PDF and HTML, each as a "name|pattern|" pair ending
// in a bar.
TEST(KindRegistry, SaveFilterNamesTheKindFile) {
  EXPECT_EQ(SaveFilter(TestKind::kDensities),
            "Quarnix Density File|*.fld|PDF File|*.pdf|HTML File|*.html|");
  EXPECT_EQ(SaveFilter(TestKind::kSieve),
            "Quarnix Sieve File|*.siv|PDF File|*.pdf|HTML File|*.html|");
}

// Splitting on every bar leaves one more part than there are bars, the last being the empty text
// after the final bar.
TEST(KindRegistry, OpenFilterEntriesMatchTheKinds) {
  // Entry n of the open filter is the pair n of "name|pattern|".
  const std::string filter(OpenFilter());
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (auto bar = filter.find('|'); bar != std::string::npos; bar = filter.find('|', start)) {
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  parts.push_back(filter.substr(start));
  ASSERT_EQ(parts.size(), 20u);
  // Entries count from 1, so entry n has its name in part 2n-2 and its pattern in part 2n-1: entry
  // 1 is parts 0 and 1.
  for (const KindInfo& info : AllKinds()) {
    const auto entry = static_cast<std::size_t>(info.open_filter_entry);
    EXPECT_EQ(parts[2 * entry - 1], "*." + std::string(info.extension)) << info.name;
  }
  EXPECT_EQ(parts[2 * kOpenFilterAllEntry - 2], "All Quarnix Files");
}

// Page numbers are on only for Coring, Densities and Log. Only Concrete and Log lack the standard
// page foot.
TEST(KindRegistry, OnlyCoringDensitiesAndLogNumberPages) {
  for (const KindInfo& info : AllKinds()) {
    const bool numbered = info.kind == TestKind::kCoring || info.kind == TestKind::kDensities ||
                          info.kind == TestKind::kLog;
    EXPECT_EQ(info.page_numbers, numbered) << info.name;
    const bool own_foot = info.kind == TestKind::kConcrete || info.kind == TestKind::kLog;
    EXPECT_EQ(info.standard_page_foot, !own_foot) << info.name;
  }
}

// Report layout options belong to Asphalt, Concrete, Densities, Hydrometer and Sieve only.
TEST(KindRegistry, FiveKindsHaveReportLayoutOptions) {
  for (const KindInfo& info : AllKinds()) {
    const bool expected = info.kind == TestKind::kAsphalt || info.kind == TestKind::kConcrete ||
                          info.kind == TestKind::kDensities || info.kind == TestKind::kHydrometer ||
                          info.kind == TestKind::kSieve;
    EXPECT_EQ(info.report_layout_options, expected) << info.name;
  }
}

}  // namespace
}  // namespace qx

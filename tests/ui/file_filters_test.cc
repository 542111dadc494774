// The kind registry's dialog filters in the form Qt's file dialogs take.
#include "ui/file_filters.h"

#include <gtest/gtest.h>

#include "core/document/test_kind.h"

namespace qx::ui {
namespace {

// The open filter holds one entry for each of the nine kinds and then a combined entry with every
// pattern.
TEST(FileFiltersTest, OpenFilterGivesTenEntriesWithAllPatternsLast) {
  const std::vector<std::string> filters = ToQtFilters(OpenFilter());
  ASSERT_EQ(filters.size(), 10u);
  EXPECT_EQ(filters[0], "Atterberg Files (*.atb)");
  EXPECT_EQ(filters[6], "Sieve Files (*.siv)");
  EXPECT_EQ(filters[9],
            "All Quarnix Files (*.cor *.atb *.cnc *.fld *.bor *.log *.siv *.hyd *.ash *.prc)");
  // Every kind's entry number points at its own extension.
  for (const KindInfo& info : AllKinds()) {
    // open_filter_entry counts from 1, so 1 is taken away to index the list.
    EXPECT_EQ(FilterSuffix(filters[static_cast<std::size_t>(info.open_filter_entry - 1)]),
              info.extension)
        << info.name;
  }
}

// Each kind's save filter has three entries: the kind's own file type first, then PDF and HTML.
TEST(FileFiltersTest, SaveFilterOfEveryKind) {
  EXPECT_EQ(ToQtFilters(SaveFilter(TestKind::kDensities)),
            (std::vector<std::string>{"Quarnix Density File (*.fld)", "PDF File (*.pdf)",
                                      "HTML File (*.html)"}));
  for (const KindInfo& info : AllKinds()) {
    const std::vector<std::string> filters = ToQtFilters(SaveFilter(info.kind));
    ASSERT_EQ(filters.size(), 3u) << info.name;
    EXPECT_EQ(FilterSuffix(filters[0]), info.extension);
  }
}

TEST(FileFiltersTest, EdgeCases) {
  // An empty text and a name without patterns both give no entries.
  EXPECT_TRUE(ToQtFilters("").empty());
  EXPECT_TRUE(ToQtFilters("Name only").empty());
  EXPECT_EQ(ToQtFilters("A|*.a"), std::vector<std::string>{"A (*.a)"});
  // The text alternates names and patterns, split at '|'. Patterns are split at ';' and empty ones
  // are dropped. A trailing name without patterns is dropped as well.
  EXPECT_EQ(ToQtFilters("A|*.a;;*.b|"), std::vector<std::string>{"A (*.a *.b)"});
  // A wildcard with no extension, or no parentheses at all, gives an empty suffix. Otherwise the
  // suffix is the extension without the "*.".
  EXPECT_EQ(FilterSuffix("Anything (*.*)"), "");
  EXPECT_EQ(FilterSuffix("Anything (*)"), "");
  EXPECT_EQ(FilterSuffix("No pattern"), "");
  EXPECT_EQ(FilterSuffix("HTML File (*.html)"), "html");
}

}  // namespace
}  // namespace qx::ui

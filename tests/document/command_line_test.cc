// The command line's words and the "NEW" preset.
#include "core/document/command_line.h"

#include <gtest/gtest.h>

#include "core/document/document.h"
#include "kinds/all_kinds.h"

namespace qx {
namespace {

TEST(CommandLine, Words) {
  struct Case {
    std::vector<std::string> words;
    std::optional<TestKind> kind;
    std::string file_name;
    bool preset_new;
    bool print;
  };
  const Case cases[] = {
      {{}, std::nullopt, "", false, false},
      {{"sieve"}, TestKind::kSieve, "", false, false},
      {{"Sieve"}, std::nullopt, "Sieve", false, false},  // not a kind word: a file name
      {{"sieve", "NEW"}, TestKind::kSieve, "", true, false},
      {{"sieve", "new"}, TestKind::kSieve, "", true, false},
      {{"/data/Job", "12.siv", "PRINT"}, std::nullopt, "/data/Job 12.siv", false, true},
      {{"x.siv", "print"}, std::nullopt, "x.siv", false, true},
      {{"PRINT"}, std::nullopt, "PRINT", false, false},  // one word is always a name
      {{"proctor", "PRINT"}, TestKind::kProctor, "", false, true},
  };
  for (const Case& c : cases) {
    const CommandLine command = ParseCommandLine(c.words);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.file_name, c.file_name);
    EXPECT_EQ(command.preset_new, c.preset_new);
    EXPECT_EQ(command.print, c.print);
  }
}

TEST(NewTxt, PresetsHeadingsAndASafeFileName) {
  Document document(CreateKindPages());
  document.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  ApplyNewTxt(document, "P/1\r\n7\r\nACME Ltd|12 Main St\r\nRoad works\r\nCrushed stone\r\n");
  EXPECT_EQ(document.headings().Text(1), "P/1");
  EXPECT_EQ(document.headings().Text(9), "7");
  EXPECT_EQ(document.headings().Text(17), "ACME Ltd\r\n12 Main St");
  EXPECT_EQ(document.headings().Text(18), "Road works");
  EXPECT_EQ(document.headings().Text(19), "Crushed stone");
  EXPECT_EQ(document.file_name(), "P_1-7.siv");
  EXPECT_TRUE(document.file_name_is_preset());
}

TEST(NewTxt, ShortFileLeavesTheRestEmpty) {
  Document document(CreateKindPages());
  document.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  ApplyNewTxt(document, "P1");
  EXPECT_EQ(document.headings().Text(9), "");
  EXPECT_EQ(document.file_name(), "P1-.siv");
}

}  // namespace
}  // namespace qx

// The command line's words and the "NEW" preset.
#include "core/document/command_line.h"

#include <gtest/gtest.h>

#include "core/document/document.h"
#include "kinds/all_kinds.h"

namespace qx {
namespace {

// Each case pairs the words after the program name with what ParseCommandLine should make of them:
// a kind word only in lower case, NEW or PRINT in either case, and any other words joined by
// single spaces into one file name.
TEST(CommandLine, Words) {
  struct Case {
    std::vector<std::string> words;
    std::optional<TestKind> kind;
    std::string file_name;
    bool preset_new;
    bool print;
  };
  // The PRINT cases show the rules: "/data/Job", "12.siv", "PRINT" gives the name "/data/Job
  // 12.siv" with print set, while "PRINT" alone is taken as a file name and sets nothing.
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
  Document document(CreateKindPages(NoWorkspaceContext()));
  document.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  // Windows-1252 bytes: 0xE9 is "é".
  ApplyNewTxt(document,
              DecodeNewTxt("P/1\r\n7\r\nACME Ltd|12 Main St\r\nRoad works\r\nCaf\xE9 stone\r\n",
                           "/lab/", "siv"));
  EXPECT_EQ(document.headings().Text(1), "P/1");
  EXPECT_EQ(document.headings().Text(9), "7");
  EXPECT_EQ(document.headings().Text(17), "ACME Ltd\r\n12 Main St");
  EXPECT_EQ(document.headings().Text(18), "Road works");
  EXPECT_EQ(document.headings().Text(19), "Caf\u00e9 stone");
  // The name is the folder, then heading 1 with "/" turned into "_", a hyphen, heading 9 and the
  // extension: "/lab/" + "P_1" + "-" + "7" + ".siv".
  EXPECT_EQ(document.file_name(), "/lab/P_1-7.siv");
  EXPECT_TRUE(document.file_name_is_preset());
}

// With one line and no line break, the file name still gets its hyphen before the empty report
// number: "P1" + "-" + "" + ".siv". All five slots are still listed, so ApplyNewTxt empties the
// four that had no line.
TEST(NewTxt, ShortFileLeavesTheRestEmpty) {
  const NewTxtPreset preset = DecodeNewTxt("P1", "", "siv");
  EXPECT_EQ(preset.file_name, "P1-.siv");
  ASSERT_EQ(preset.headings.size(), 5u);
  for (std::size_t i = 1; i < preset.headings.size(); ++i) {
    EXPECT_EQ(preset.headings[i].second, "") << "slot " << preset.headings[i].first;
  }
}

}  // namespace
}  // namespace qx

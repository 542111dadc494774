/*
 * Tests the pattern lists for soils, samples and fills. ReadPatternList takes the list file's
 * text, or nullopt when the file is missing, and the picture names found in the list's folder. It
 * gives sorted description,file lines, plus the bytes to write when the file was missing.
 * BuildPatternList resolves each line's picture, first among the built-in pictures and then in the
 * images folder. FindPattern searches the built list, and PatternListBytes makes the file text.
 */
#include "tables/pattern_list.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(PatternListTest, MissingSoilsFileGivesBuiltInsSortedAndTheFileToWrite) {
  const PatternListRead read = ReadPatternList(PatternKind::kSoils, std::nullopt, {});
  // With no file, the built-in soils are used: 14 lines in sorted order.
  ASSERT_EQ(read.lines.size(), 14u);
  EXPECT_EQ(read.lines.front(), "BEDROCK-undifferentiated,soil13.bmp");
  EXPECT_EQ(read.lines.back(), "TOPSOIL OR ORGANIC SOIL,soil7.bmp");
  ASSERT_TRUE(read.file_to_write);
  // 37 bytes are the 35-character first line plus its CR LF ending.
  EXPECT_EQ(read.file_to_write->substr(0, 37), "BEDROCK-undifferentiated,soil13.bmp\r\n");
  EXPECT_EQ(ReadPatternList(PatternKind::kSamples, std::nullopt, {}).lines.size(), 7u);
  EXPECT_EQ(ReadPatternList(PatternKind::kFills, std::nullopt, {}).lines.size(), 5u);
}

// Case is ignored both in the sort and in finding duplicates. The first spelling met wins, so
// "sand" is kept and "SAND" is dropped. The rows "" and "," are dropped. A file was given, so
// there is nothing to write.
TEST(PatternListTest, FileLinesAreSortedWithoutCaseAndDuplicatesAndEmptyRowsDropped) {
  const PatternListRead read = ReadPatternList(
      PatternKind::kSoils,
      std::string("sand,soil2.bmp\r\nCLAY,soil0.BMP\r\n,\r\n\r\nSAND,soil2.bmp\r\n"), {});
  EXPECT_EQ(read.lines, (std::vector<std::string>{"CLAY,soil0.BMP", "sand,soil2.bmp"}));
  EXPECT_FALSE(read.file_to_write);
}

// A picture in the list's folder is added with its stem as description and a path under "soils
// images\". It is then sorted in with the file's lines.
TEST(PatternListTest, PicturesOfTheListFolderAddEntriesNamedByFolder) {
  const PatternListRead read =
      ReadPatternList(PatternKind::kSoils, std::string("SAND,soil2.bmp\r\n"), {"Loam.bmp"});
  EXPECT_EQ(read.lines,
            (std::vector<std::string>{"Loam,soils images\\Loam.bmp", "SAND,soil2.bmp"}));
}

// Only the text after the first comma is trimmed, so "ROCK " keeps its blank. A line without a
// comma is all description and has an empty file name.
TEST(PatternListTest, LineSplitsAtTheFirstCommaAndTrimsTheFileName) {
  struct Case {
    std::string line, description, file;
  } cases[] = {{"ROCK , soil4.bmp ", "ROCK ", "soil4.bmp"},
               {"A,B,c.bmp", "A", "B,c.bmp"},
               {"NOCOMMA", "NOCOMMA", ""},
               {",x.bmp", "", "x.bmp"}};
  for (const Case& c : cases) {
    const PatternEntry entry = ParsePatternLine(c.line);
    EXPECT_EQ(entry.description, c.description) << c.line;
    EXPECT_EQ(entry.file_name, c.file) << c.line;
  }
}

TEST(PatternListTest, BuildLooksUpBuiltInByLowerStemThenImagesAndFindIsExact) {
  // The built-in lookup is asked with the lower-case stem: "soil0.BMP" becomes "soil0".
  const auto built_in = [](std::string_view name) -> std::optional<std::string> {
    if (name == "soil0") return "builtin/soil0";
    return std::nullopt;
  };
  const auto images = [](std::string_view name) -> std::optional<std::string> {
    if (name == "loam.bmp") return "ws/images/loam.bmp";
    return std::nullopt;
  };
  // A line whose picture is found in neither place is left out of the list. It adds a message
  // naming the images folder path instead.
  const BuiltPatternList built = BuildPatternList(
      {"CLAY,soil0.BMP", "LOAM,loam.bmp", "GONE,gone.bmp"}, built_in, images, "ws/images/");
  ASSERT_EQ(built.list.entries.size(), 2u);
  EXPECT_EQ(built.list.entries[0].picture_path, "builtin/soil0");
  EXPECT_EQ(built.list.entries[1].picture_path, "ws/images/loam.bmp");
  EXPECT_EQ(built.messages, (std::vector<std::string>{"Cannot open file ws/images/gone.bmp"}));
  // FindPattern matches the file name exactly, so "soil0.bmp" does not find the entry stored as
  // "soil0.BMP".
  ASSERT_NE(FindPattern(built.list, "soil0.BMP"), nullptr);
  EXPECT_EQ(FindPattern(built.list, "soil0.bmp"), nullptr);
}

// Rows that are empty or only "," are skipped, and each line ends with CR LF. The accented letter,
// two bytes in UTF-8, is written as one byte.
TEST(PatternListTest, ListBytesSkipEmptyRows) {
  EXPECT_EQ(PatternListBytes({"A,a.bmp", ",", "", "Caf\xC3\xA9,c.bmp"}),
            "A,a.bmp\r\nCaf\xE9,c.bmp\r\n");
}

}  // namespace
}  // namespace qx

// Tests of the memo block: how a memo is written, read back, and kept from
// ending its block early.
#include "core/files/memo_block.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

std::string Written(std::string_view memo) {
  TextFileWriter writer;
  WriteMemoBlock(writer, memo);
  return writer.Bytes();
}

TEST(MemoBlockTest, WritesOneLinePerMemoLineAndTheEndLine) {
  const struct {
    std::string_view memo;
    std::string_view bytes;
  } cases[] = {
      {"", "\r\n||\r\n"},  // an empty memo is one empty line and the end line
      {"one", "one\r\n||\r\n"},
      {"one\r\ntwo", "one\r\ntwo\r\n||\r\n"},
      {"one\r\n\r\nthree", "one\r\n\r\nthree\r\n||\r\n"},
      {"lone\rcr\nlf", "lone\r\ncr\r\nlf\r\n||\r\n"},
      {"||", "|| \r\n||\r\n"},  // cannot end the block early
      {"a\r\n||\r\nb", "a\r\n|| \r\nb\r\n||\r\n"},
      {"|||", "|||\r\n||\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Written(c.memo), c.bytes) << c.memo;
}

TEST(MemoBlockTest, ReadsBackWhatWasWrittenByteForByte) {
  for (const std::string_view memo :
       {"", "one", "Client\r\n12 Main St.\r\n\r\nTown", "\r\nstarts empty", "\u00b0C \u00bd"}) {
    TextFileWriter writer;
    WriteMemoBlock(writer, memo);
    WriteMemoBlock(writer, "next field");
    TextFileReader reader(writer.Bytes());
    EXPECT_EQ(ReadMemoBlock(reader), memo);
    EXPECT_EQ(ReadMemoBlock(reader), "next field");
    EXPECT_TRUE(reader.AtEnd());

    TextFileWriter again;
    WriteMemoBlock(again, memo);
    WriteMemoBlock(again, "next field");
    EXPECT_EQ(again.Bytes(), writer.Bytes());
  }
}

TEST(MemoBlockTest, AnEndLineInsideTheMemoKeepsTheFollowingFieldsInPlace) {
  TextFileWriter writer;
  WriteMemoBlock(writer, "before\r\n||\r\nafter");
  writer.WriteLine("value");
  TextFileReader reader(writer.Bytes());
  EXPECT_EQ(ReadMemoBlock(reader), "before\r\n|| \r\nafter");
  EXPECT_EQ(reader.ReadLine(), "value");
}

TEST(MemoBlockTest, TrailingEmptyLinesAreDroppedOnReading) {
  TextFileReader reader("a\r\nb\r\n\r\n\r\n||\r\n\r\n||\r\n");
  EXPECT_EQ(ReadMemoBlock(reader), "a\r\nb");
  EXPECT_EQ(ReadMemoBlock(reader), "");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(MemoBlockTest, ABlockCutShortEndsAtTheEndOfTheFile) {
  TextFileReader reader("first\r\nsecond");
  EXPECT_EQ(ReadMemoBlock(reader), "first\r\nsecond");
  EXPECT_EQ(ReadMemoBlock(reader), "");  // past the end: an empty memo
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace qx

// Tests of the counted text values of the Concrete value stream file.
#include "core/files/value_stream.h"

#include <gtest/gtest.h>

#include "core/base/safe_save.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

// Each value is written as a length byte, then one Windows-1252 byte per character, then a zero
// byte. The length counts characters, not UTF-8 bytes: "é°" is 4 UTF-8 bytes but has length 2. A
// character with no Windows-1252 byte, or an embedded zero, is written as '?', so the only zero
// byte is the terminator.
TEST(CountedTextTest, LengthByteCharactersAndZeroByte) {
  const struct {
    std::string_view text;
    std::string bytes;
  } cases[] = {
      {"", std::string("\0\0", 2)},
      {"25 MPa", std::string("\x06"
                             "25 MPa\0",
                             8)},
      {"\u00e9\u00b0", std::string("\x02\xE9\xB0\0", 4)},
      {"\u20ac\u2019", std::string("\x02\x80\x92\0", 4)},  // Windows-1252, not the low 8 bits
      {"\u0100x", std::string("\x02?x\0", 4)},  // not in Windows-1252, and never a zero byte
      {"\u0119", std::string("\x01?\0", 3)},
      {std::string_view("a\0b", 3), std::string("\x03"
                                                "a?b\0",
                                                5)},
  };
  for (const auto& c : cases) {
    std::string out;
    WriteCountedText(out, c.text);
    EXPECT_EQ(out, c.bytes) << c.text;
  }
}

// The length byte stops at 255, but all 300 characters are still written, giving 1 + 300 + 1 = 302
// bytes. The reader finds the end by the zero byte, so it gets all 300 back.
TEST(CountedTextTest, AllCharactersAreWrittenPast255) {
  std::string out;
  WriteCountedText(out, std::string(300, 'a'));
  ASSERT_EQ(out.size(), 302u);
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 255);
  EXPECT_EQ(out.back(), '\0');
  std::size_t position = 0;
  EXPECT_EQ(ReadCountedText(out, position), std::string(300, 'a'));
  EXPECT_EQ(position, out.size());
}

// The first length byte says 9, yet the reader returns "ab" and moves past its zero byte. The
// second text has no terminator, so reading runs to the end of the data, and the Windows-1252 byte
// 0xB0 comes back as UTF-8 "°". Reading at the end gives "" and leaves the position where it is.
TEST(CountedTextTest, ReaderIgnoresTheLengthByteAndStopsAtTheData) {
  // A wrong length byte changes nothing; a missing zero byte ends at the end.
  const std::string data(
      "\x09"
      "ab\0"
      "\x01"
      "\xB0"
      "cd",
      8);
  std::size_t position = 0;
  EXPECT_EQ(ReadCountedText(data, position), "ab");
  EXPECT_EQ(ReadCountedText(data, position), "\u00b0cd");
  EXPECT_EQ(position, data.size());
  EXPECT_EQ(ReadCountedText(data, position), "");
  EXPECT_EQ(position, data.size());
}

// Values are read back in the order written, including an empty one, and reading past the last
// value gives "".
TEST(ValueStreamTest, WritesAndReadsValuesInOrder) {
  testing::TempFolder folder;
  ValueStreamWriter writer;
  for (const std::string_view value : {"P-1", "", "15-Feb-11", "3\u00bd"})
    writer.Write(value);
  ASSERT_TRUE(writer.Save(folder / "test.cnc"));

  auto opened = ValueStreamReader::Open(folder / "test.cnc");
  ASSERT_TRUE(opened);
  ValueStreamReader& reader = opened.value();
  for (const std::string_view value : {"P-1", "", "15-Feb-11", "3\u00bd"})
    EXPECT_EQ(reader.Read(), value);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Read(), "");

  // Reading every value from the saved bytes and writing them again gives the same bytes as the
  // first writer.
  ValueStreamWriter again;
  ValueStreamReader second(*ReadFileBytes(folder / "test.cnc"));
  while (!second.AtEnd())
    again.Write(second.Read());
  EXPECT_EQ(again.Bytes(), writer.Bytes());
}

}  // namespace
}  // namespace qx

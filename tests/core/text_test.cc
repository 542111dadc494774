// Windows-1252 conversion and the line helpers.
#include <gtest/gtest.h>

#include <string>

#include "core/base/text_encoding.h"
#include "core/base/text_util.h"

namespace qx {
namespace {

// All 256 byte values must come back unchanged after conversion to UTF-8 and back again, so
// reading and writing a file loses no byte.
TEST(Cp1252, EveryByteSurvivesAReadAndAWrite) {
  std::string all_bytes;
  for (int b = 0; b < 256; ++b)
    all_bytes += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all_bytes)), all_bytes);
}

// A character the code page cannot hold, and each malformed UTF-8 byte, becomes a single question
// mark instead of being dropped.
TEST(Cp1252, MapsTheWesternCharacters) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(Cp1252ToUtf8("\xB0"), "\u00B0");  // degree sign
  EXPECT_EQ(Utf8ToCp1252("\u2013"), "\x96");  // en dash
  EXPECT_EQ(Utf8ToCp1252("\u4E2D"), "?");     // not in the code page
  EXPECT_EQ(Utf8ToCp1252("a\xFF"
                         "b"),
            "a?b");  // malformed UTF-8
}

// CRLF, LF and CR each end a line. A final break adds no empty line, but a blank line before it is
// kept. JoinLines puts CRLF only between lines.
TEST(Lines, SplitAtEveryKindOfBreak) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
  EXPECT_EQ(JoinLines({"A", "B"}), "A\r\nB");
  EXPECT_EQ(NormalizeLineBreaks("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
}

// Utf8Length counts characters, not bytes, so the two-byte accented letter counts once.
TEST(Text, CaseAndBlanks) {
  EXPECT_EQ(TrimBlanks(" \tx y \t"), "x y");
  EXPECT_TRUE(EqualsIgnoreCase("SieveOptions.txt", "sieveoptions.TXT"));
  EXPECT_FALSE(EqualsIgnoreCase("a", "ab"));
  EXPECT_EQ(Utf8Length("15-févr.-11"), 11u);
}

}  // namespace
}  // namespace qx

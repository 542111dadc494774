// Tests of the text data file writer and reader: line ends, encoding, and the
// empty lines past the end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/safe_save.h"
#include "core/base/text_encoding.h"
#include "core/files/text_file_reader.h"
#include "core/files/text_file_writer.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

std::vector<std::string> ReadAllLines(std::string bytes) {
  TextFileReader reader(std::move(bytes));
  std::vector<std::string> lines;
  while (!reader.AtEnd())
    lines.push_back(reader.ReadLine());
  return lines;
}

TEST(TextFileWriterTest, EndsEveryLineWithCrLfAndWritesWindows1252) {
  TextFileWriter writer;
  writer.WriteLine("Caf\u00e9 \u20ac5");
  writer.WriteLine("");
  writer.WriteLine("last");
  EXPECT_EQ(writer.Bytes(),
            "Caf\xE9 \x80"
            "5\r\n\r\nlast\r\n");
}

TEST(TextFileWriterTest, ALineBreakInsideAValueCannotSplitTheLine) {
  TextFileWriter writer;
  writer.WriteLine("a\r\nb\rc\nd");
  EXPECT_EQ(writer.Bytes(), "a b c d\r\n");
}

TEST(TextFileReaderTest, LinesEndAtCrLfLoneLfAndLoneCr) {
  EXPECT_EQ(ReadAllLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(ReadAllLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(ReadAllLines("\n\r"), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(ReadAllLines(""), std::vector<std::string>{});
}

TEST(TextFileReaderTest, PastTheEndGivesEmptyLines) {
  TextFileReader reader("only\r\n");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "only");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(TextFileReaderTest, ConvertsWindows1252ToUtf8) {
  TextFileReader reader(
      "\xB0"
      "C \x96 \x80\r\n");
  EXPECT_EQ(reader.ReadLine(), "\u00b0C \u2013 \u20ac");
}

// A file holding every byte value (CR and LF as the line ends they are) is
// written back byte for byte after a read.
TEST(TextFileRoundTripTest, EveryByteValueSurvivesAReadAndAWrite) {
  std::string file;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == '\r' || byte == '\n') continue;
    file += static_cast<char>(byte);
    file += static_cast<char>(byte);  // each value twice on its own line
    file += "\r\n";
  }
  file += "\r\n";  // an empty line too

  TextFileReader reader(file);
  TextFileWriter writer;
  int lines = 0;
  while (!reader.AtEnd()) {
    writer.WriteLine(reader.ReadLine());
    ++lines;
  }
  EXPECT_EQ(lines, 255);
  EXPECT_EQ(writer.Bytes(), file);

  // And every byte in one line, as a field holding them all.
  std::string all_bytes;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n') all_bytes += static_cast<char>(byte);
  }
  TextFileWriter one_line;
  one_line.WriteLine(Cp1252ToUtf8(all_bytes));
  EXPECT_EQ(one_line.Bytes(), all_bytes + "\r\n");
  EXPECT_EQ(TextFileReader(one_line.Bytes()).ReadLine(), Cp1252ToUtf8(all_bytes));
}

TEST(TextFileRoundTripTest, SavesAndOpensThroughTheDisk) {
  testing::TempFolder folder;
  TextFileWriter writer;
  writer.WriteLine("12-345");
  writer.WriteLine("\u00bd inch");
  ASSERT_TRUE(writer.Save(folder / "test.hyd"));
  EXPECT_EQ(*ReadFileBytes(folder / "test.hyd"), "12-345\r\n\xBD inch\r\n");

  auto reader = TextFileReader::Open(folder / "test.hyd");
  ASSERT_TRUE(reader);
  TextFileReader& lines = reader.value();
  EXPECT_EQ(lines.ReadLine(), "12-345");
  EXPECT_EQ(lines.ReadLine(), "\u00bd inch");
  EXPECT_TRUE(lines.AtEnd());

  const auto missing = TextFileReader::Open(folder / "missing.hyd");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().message.find("missing.hyd"), std::string::npos);
}

}  // namespace
}  // namespace qx

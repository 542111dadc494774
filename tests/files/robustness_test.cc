// Every reader fed truncated files and random bytes: each must end with empty
// fields or an error, never a crash, an out-of-bounds read or a hang. The
// loops are bounded, so a reader that never reaches the end fails the test
// instead of hanging it; the sanitizer builds catch any stray read.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "core/files/grid_block.h"
#include "core/files/headings_section.h"
#include "core/files/memo_block.h"
#include "core/files/packed_date.h"
#include "core/files/real48.h"
#include "core/files/record_file.h"
#include "core/files/timed_table.h"
#include "core/files/value_stream.h"

namespace qx {
namespace {

// The number of lines of a text, counting a last line without its break.
int LineCount(const std::string& bytes) {
  TextFileReader reader(bytes);
  int count = 0;
  while (!reader.AtEnd()) {
    reader.ReadLine();
    ++count;
  }
  return count;
}

// A valid text data file using every block: headings, a closed grid block, a
// label grid block, a timed table and a memo block.
std::string ValidTextFile() {
  HeadingTexts headings;
  // Appended piece by piece: GCC 12 at -O3 wrongly warns (-Wrestrict) about
  // "v" + std::string.
  for (const int slot : OneLineSlots()) {
    std::string text = "v";
    text += std::to_string(slot);
    headings.SetText(slot, text);
  }
  headings.SetText(17, "Client\r\nStreet");
  Grid grid(3, 4);
  grid.SetRow(1, {"1", "a\r\nb", "~"});
  grid.SetRow(3, {"3", "", "x"});
  TextFileWriter writer;
  WriteHeadings(writer, headings, HeadingsLayout::kSlots14And6);
  WriteGridBlock(writer, grid, false, true);
  WriteLabelGridBlock(writer, grid);
  WriteGridBlock(writer, grid, false, true);
  WriteMemoBlock(writer, "memo\r\n||");
  writer.WriteLine("ReportingOption=MTD");
  return writer.Bytes();
}

std::string ValidRecordFile() {
  Record record{};
  WriteShortText(record, 0, 20, "P-1");
  WriteByteNumber(record, 21, 7);
  WritePackedDate(record, 42, PackDate("15 feb 2011"));
  (void)WriteReal48(record, 100, 12.5);
  RecordFileWriter writer;
  writer.Append(record);
  record.fill(0xFF);
  writer.Append(record);
  return writer.Bytes();
}

std::string ValidValueStream() {
  ValueStreamWriter writer;
  for (const char* value : {"P-1", "", "25", "15-Feb-11"})
    writer.Write(value);
  return writer.Bytes();
}

// Reads `bytes` the way a kind's reader does and checks that it stays bounded.
using Reader = std::function<void(const std::string& bytes)>;

void ReadTextBlocks(const std::string& bytes) {
  const int lines = LineCount(bytes);
  TextFileReader reader(bytes);
  HeadingTexts headings;
  ReadHeadings(reader, headings);

  Grid grid(3, 2);
  ReadGridBlock(reader, grid, 0, false);
  // One row per row of lines at most (and the row a block cut short starts).
  EXPECT_LE(grid.RowCount(), 2 + lines + 1);

  Grid label_grid(3, 4);
  ReadGridBlock(reader, label_grid, 1, true);
  EXPECT_EQ(label_grid.RowCount(), 4);

  Grid timed(3, 5);
  ReadTimedTable(reader, timed, Date{2010, 1, 1});
  EXPECT_LE(timed.RowCount(), 1 + lines + 1);

  ReadMemoBlock(reader);
  for (int i = 0; i < 3; ++i)
    reader.ReadLine();
  Grid stop_grid(2, 3);
  ReadGridBlock(reader, stop_grid, 0, true);
  EXPECT_EQ(stop_grid.RowCount(), 3);
}

void ReadRecords(const std::string& bytes) {
  RecordFileReader reader(bytes);
  Record record;
  std::size_t records = 0;
  while (reader.Next(record) != RecordRead::kEnd) {
    ASSERT_LE(++records, bytes.size() / kRecordSize + 1);
    for (const int offset : {0, 21, 42, 63, 84, 105, 200, 235})
      ReadShortText(record, offset, 20);
    ReadShortText(record, 0, 255);
    ReadByteNumber(record, 21);
    ReadSignedByteNumber(record, 255);
    UnpackDate(ReadPackedDate(record, 42));
    UnpackDate(ReadPackedDate(record, 252));
    for (int offset = 0; offset + 6 <= kRecordSize; offset += 6)
      ReadReal48(record, offset);
  }
}

void ReadValueStream(const std::string& bytes) {
  ValueStreamReader reader(bytes);
  std::size_t values = 0;
  while (!reader.AtEnd()) {
    ASSERT_LE(++values, bytes.size());
    reader.Read();
  }
  EXPECT_EQ(reader.Read(), "");
}

struct ReaderCase {
  const char* name;
  std::string (*valid_file)();
  void (*read)(const std::string& bytes);
};

class ReaderRobustnessTest : public ::testing::TestWithParam<ReaderCase> {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

TEST_P(ReaderRobustnessTest, EveryTruncationOfAValidFile) {
  const std::string file = GetParam().valid_file();
  for (std::size_t size = 0; size <= file.size(); ++size)
    GetParam().read(file.substr(0, size));
}

TEST_P(ReaderRobustnessTest, RandomBytes) {
  std::mt19937 random(20110215);
  std::uniform_int_distribution<int> byte(0, 255);
  // Line-heavy garbage too, so the text readers meet many short lines.
  static constexpr char kAlphabet[] = "\r\n|~0172ReportingOption=\0\xFF";
  const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 300; ++round) {
    const std::size_t size = static_cast<std::size_t>(round) * 7 % 1500;
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i)
      bytes += round % 2 == 0 ? static_cast<char>(byte(random)) : alphabet[pick(random)];
    GetParam().read(bytes);
  }
}

TEST_P(ReaderRobustnessTest, ValidFileWithGarbageAppended) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string file = GetParam().valid_file();
  for (int i = 0; i < 3000; ++i)
    file += static_cast<char>(byte(random));
  GetParam().read(file);
}

INSTANTIATE_TEST_SUITE_P(
    AllReaders, ReaderRobustnessTest,
    ::testing::Values(ReaderCase{"TextBlocks", &ValidTextFile, &ReadTextBlocks},
                      ReaderCase{"Records", &ValidRecordFile, &ReadRecords},
                      ReaderCase{"ValueStream", &ValidValueStream, &ReadValueStream}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// A file made of nothing but line breaks is the worst case for a grid block:
// it grows the grid by at most one row per row of lines, never without bound.
TEST(GridGrowthTest, AGridBlockNeverAddsMoreRowsThanThereAreLines) {
  const std::string file(10000, '\n');
  for (const int cols : {1, 2, 9}) {
    Grid grid(cols, 1);
    TextFileReader reader(file);
    ReadGridBlock(reader, grid, 0, false);
    EXPECT_LE(grid.RowCount(), 1 + 10000 / cols + 1);
    EXPECT_TRUE(reader.AtEnd());
  }
}

}  // namespace
}  // namespace qx

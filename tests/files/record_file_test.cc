// Tests of the record data file writer and reader.
#include "core/files/record_file.h"

#include <gtest/gtest.h>

#include "core/base/safe_save.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

// Tests that records are saved as 256-byte blocks in order and read back through Next, which
// reports whole records, then a short tail padded with zeros, then the end.
Record Filled(std::uint8_t byte) {
  Record record;
  record.fill(byte);
  return record;
}

TEST(RecordFileTest, WritesRecordsBackToBackAndReadsThemBack) {
  testing::TempFolder folder;
  RecordFileWriter writer;
  writer.Append(Filled(1));
  writer.Append(Filled(2));
  EXPECT_EQ(writer.RecordCount(), 2u);
  ASSERT_TRUE(writer.Save(folder / "test.siv"));
  // There is no header or separator: the file is exactly the two records' bytes.
  EXPECT_EQ(*ReadFileBytes(folder / "test.siv"), std::string(256, '\1') + std::string(256, '\2'));

  auto opened = RecordFileReader::Open(folder / "test.siv");
  ASSERT_TRUE(opened);
  RecordFileReader& reader = opened.value();
  EXPECT_EQ(reader.WholeRecordCount(), 2u);
  EXPECT_FALSE(reader.HasShortLastRecord());
  Record record;
  EXPECT_EQ(reader.Next(record), RecordRead::kRecord);
  EXPECT_EQ(record, Filled(1));
  EXPECT_EQ(reader.Next(record), RecordRead::kRecord);
  EXPECT_EQ(record, Filled(2));
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Next(record), RecordRead::kEnd);
  // At the end, Next clears the record to zeros.
  EXPECT_EQ(record, Filled(0));

  // Opening a missing file is an error.
  EXPECT_FALSE(RecordFileReader::Open(folder / "missing.siv"));
}

TEST(RecordFileTest, TellsAShortLastRecordFromTheEnd) {
  // 259 bytes make one whole record plus three leftover bytes, which count as a short record
  // rather than as the end.
  RecordFileReader reader(std::string(256, '\7') + "\1\2\3");
  EXPECT_EQ(reader.WholeRecordCount(), 1u);
  EXPECT_TRUE(reader.HasShortLastRecord());
  Record record;
  EXPECT_EQ(reader.Next(record), RecordRead::kRecord);
  EXPECT_EQ(reader.Next(record), RecordRead::kShortRecord);
  EXPECT_EQ(record[0], 1);
  EXPECT_EQ(record[2], 3);
  EXPECT_EQ(record[3], 0);  // the missing bytes read as zero
  EXPECT_EQ(reader.Next(record), RecordRead::kEnd);
}

}  // namespace
}  // namespace qx

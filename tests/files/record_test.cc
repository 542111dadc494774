// Tests of the record fields: short text fields and byte numbers.
#include "core/files/record.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(ShortTextTest, WritesTheLengthByteAndWindows1252Characters) {
  Record record{};
  record.fill(0xEE);
  EXPECT_FALSE(WriteShortText(record, 21, 20, "Caf\u00e9"));
  EXPECT_EQ(record[20], 0xEE);  // the field before is untouched
  EXPECT_EQ(record[21], 4);
  EXPECT_EQ(record[22], 'C');
  EXPECT_EQ(record[25], 0xE9);
  EXPECT_EQ(record[26], 0);     // the rest of the field is cleared
  EXPECT_EQ(record[41], 0);     // its last byte
  EXPECT_EQ(record[42], 0xEE);  // the next field is untouched
  EXPECT_EQ(ReadShortText(record, 21, 20), "Caf\u00e9");
}

TEST(ShortTextTest, CutsLongTextToTheFieldAndSaysSo) {
  Record record{};
  EXPECT_TRUE(WriteShortText(record, 0, 20, "123456789012345678901234"));
  EXPECT_EQ(record[0], 20);
  EXPECT_EQ(ReadShortText(record, 0, 20), "12345678901234567890");
  EXPECT_FALSE(WriteShortText(record, 0, 20, "12345678901234567890"));  // exactly full

  // The whole record as one field of 255 characters; the cut counts characters.
  EXPECT_TRUE(WriteShortText(record, 0, 255, std::string(300, 'x')));
  EXPECT_EQ(record[0], 255);
  EXPECT_EQ(ReadShortText(record, 0, 255), std::string(255, 'x'));
  std::string accented;
  for (int i = 0; i < 255; ++i)
    accented += "\u00e9";  // two bytes of UTF-8, one character
  EXPECT_FALSE(WriteShortText(record, 0, 255, accented));
  EXPECT_EQ(ReadShortText(record, 0, 255), accented);
}

TEST(ShortTextTest, KeepsLineBreaksOfAMemo) {
  Record record{};
  WriteShortText(record, 0, 255, "Client\r\nStreet");
  EXPECT_EQ(ReadShortText(record, 0, 255), "Client\r\nStreet");
}

TEST(ShortTextTest, ALengthByteLargerThanTheFieldIsClampedToIt) {
  Record record{};
  record.fill('A');
  record[63] = 200;  // a damaged length in a field of 20
  EXPECT_EQ(ReadShortText(record, 63, 20), std::string(20, 'A'));
  record.fill('B');
  record[0] = 255;  // the largest length of the largest field ends at the record's end
  EXPECT_EQ(ReadShortText(record, 0, 255), std::string(255, 'B'));
}

TEST(ByteNumberTest, ReadsUnsignedAndSigned) {
  Record record{};
  WriteByteNumber(record, 21, 200);
  EXPECT_EQ(ReadByteNumber(record, 21), 200);
  EXPECT_EQ(ReadSignedByteNumber(record, 21), -56);
  WriteByteNumber(record, 21, 127);
  EXPECT_EQ(ReadSignedByteNumber(record, 21), 127);
}

TEST(Uint32Test, IsLittleEndian) {
  Record record{};
  WriteUint32(record, 252, 0x3E4F0000u);
  EXPECT_EQ(record[252], 0x00);
  EXPECT_EQ(record[253], 0x00);
  EXPECT_EQ(record[254], 0x4F);
  EXPECT_EQ(record[255], 0x3E);
  EXPECT_EQ(ReadUint32(record, 252), 0x3E4F0000u);
}

}  // namespace
}  // namespace qx

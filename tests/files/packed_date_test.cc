// Tests of the packed date of the record data files.
#include "core/files/packed_date.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// Tests the 32-bit packed date, stored little-endian in a record: a year offset from 1980 in the
// top 7 bits, the month in the next 4 and the day in the next 5, with the low 16 bits unused.
// Texts in several forms pack to it. Empty or rejected texts pack to kNoPackedDate and unpack to
// empty text, while stored values that are no real date unpack to "N/A".
class PackedDateTest : public ::testing::Test {
 protected:
  // Pins today's date for every test and clears the pin on teardown; the United Kingdom locale
  // makes "15/02/2011" read day first.
  PackedDateTest() { SetTodayForTesting(Date{2024, 3, 9}); }
  ~PackedDateTest() override { SetTodayForTesting(std::nullopt); }

  ScopedLocale locale_{Locale::EnglishUnitedKingdom()};
};

TEST_F(PackedDateTest, FifteenthOfFebruary2011) {
  const std::uint32_t packed = PackDate("15-Feb-11");
  // Year offset 31 (2011), month 2 and day 15 give 0x3E4F, which is 0011111 0010 01111 in bits.
  EXPECT_EQ(packed, 0x3E4F0000u);
  Record record{};
  WritePackedDate(record, 42, packed);
  EXPECT_EQ(record[42], 0x00);
  EXPECT_EQ(record[43], 0x00);
  EXPECT_EQ(record[44], 0x4F);
  EXPECT_EQ(record[45], 0x3E);
  EXPECT_EQ(UnpackDate(ReadPackedDate(record, 42)), "15-Feb-11");
  EXPECT_EQ(PackDate("150211"), packed);
  EXPECT_EQ(PackDate("15/02/2011"), packed);
}

TEST_F(PackedDateTest, EmptyTextIsNoDateAndTextsThatAreNotDatesAreFlagged) {
  const struct {
    std::string_view text;
    bool rejected;
  } cases[] = {
      {"", false},     {"   ", false},        {"tomorrow", true},   {"31 FEB 2011", true},
      {"MARCH", true}, {"15 mar 1979", true}, {"1 jan 2108", true},
  };
  for (const auto& c : cases) {
    const PackedDate packed = PackDateChecked(c.text);
    EXPECT_EQ(packed.value, kNoPackedDate) << c.text;
    EXPECT_EQ(packed.rejected, c.rejected) << c.text;
    EXPECT_EQ(UnpackDate(packed.value), "") << c.text;
  }
}

TEST_F(PackedDateTest, TheFirstAndLastYearsThatFit) {
  const PackedDate first = PackDateChecked("1 jan 1980");
  EXPECT_FALSE(first.rejected);
  // Offsets 0 and 127 give 1980 and 2107, the ends of the 7-bit range, which is why 1979 and 2108
  // are rejected.
  EXPECT_EQ(first.value, 0x00210000u);
  EXPECT_EQ(UnpackDate(first.value), "01-Jan-80");
  const PackedDate last = PackDateChecked("31 dec 2107");
  EXPECT_FALSE(last.rejected);
  EXPECT_EQ(last.value, 0xFF9F0000u);
  EXPECT_EQ(UnpackDate(last.value), "31-Dec-07");
}

TEST_F(PackedDateTest, ImpossibleStoredDatesReadAsNotAvailable) {
  const auto pack = [](std::uint32_t year_offset, std::uint32_t month, std::uint32_t day) {
    return (year_offset << 25) | (month << 21) | (day << 16);
  };
  EXPECT_EQ(UnpackDate(pack(31, 0, 15)), "N/A");   // month 0
  EXPECT_EQ(UnpackDate(pack(31, 13, 15)), "N/A");  // month 13
  EXPECT_EQ(UnpackDate(pack(31, 2, 0)), "N/A");    // day 0
  EXPECT_EQ(UnpackDate(pack(31, 2, 29)), "N/A");   // 29 February 2011
  // Offset 32 is 2012, a leap year, so the same month and day are valid there.
  EXPECT_EQ(UnpackDate(pack(32, 2, 29)), "29-Feb-12");
  EXPECT_EQ(UnpackDate(0x0000FFFFu), "N/A");  // only the unused low bits set
}

TEST_F(PackedDateTest, PackDateValueOfADate) {
  EXPECT_EQ(PackDateValue(Date{2011, 2, 15}), 0x3E4F0000u);
  EXPECT_EQ(PackDateValue(Date{1979, 12, 31}), std::nullopt);
  EXPECT_EQ(PackDateValue(Date{2108, 1, 1}), std::nullopt);
}

}  // namespace
}  // namespace qx

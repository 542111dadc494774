// Tests of the six-byte real.
#include "core/files/real48.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(Real48Test, KnownByteVectors) {
  const struct {
    double value;
    Real48 bytes;
  } cases[] = {
      {1e-6, {0x6D, 0xAF, 0x05, 0xBD, 0x37, 0x06}},
      {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {-2.0, {0x82, 0x00, 0x00, 0x00, 0x00, 0x80}},
      {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {1.5, {0x81, 0x00, 0x00, 0x00, 0x00, 0x40}},
      {0.0, {0, 0, 0, 0, 0, 0}},
      {-0.0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto bytes = EncodeReal48(c.value);
    ASSERT_TRUE(bytes) << c.value;
    EXPECT_EQ(*bytes, c.bytes) << c.value;
    EXPECT_NEAR(DecodeReal48(c.bytes), c.value, 1e-18) << c.value;
  }
}

TEST(Real48Test, RoundsToTheNearest39BitFraction) {
  const double step = std::ldexp(1.0, -39);  // one unit of the fraction at 1
  const struct {
    double value, stored;
  } cases[] = {
      {1 + step / 4, 1},                 // below half a unit: down
      {1 + 3 * step / 4, 1 + step},      // above half: up
      {1 + step / 2, 1},                 // a tie goes to the even fraction
      {1 + 3 * step / 2, 1 + 2 * step},  // a tie goes to the even fraction
      {2 - step / 4, 2},                 // rounding up carries into the exponent
      {-(1 + 3 * step / 4), -(1 + step)},
  };
  for (const auto& c : cases) {
    const auto bytes = EncodeReal48(c.value);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(DecodeReal48(*bytes), c.stored) << std::hexfloat << c.value;
  }

  // Any double comes back within half a unit of its binade, and a stored value
  // is stored again unchanged.
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-120, 120);
  for (int i = 0; i < 2000; ++i) {
    const int e = exponent(random);
    const double value = std::ldexp(mantissa(random), e) * (i % 2 == 0 ? 1 : -1);
    const double stored = DecodeReal48(*EncodeReal48(value));
    EXPECT_LE(std::fabs(stored - value), std::ldexp(1.0, e - 40)) << std::hexfloat << value;
    EXPECT_EQ(DecodeReal48(*EncodeReal48(stored)), stored);
  }
}

TEST(Real48Test, TinyMagnitudesAreWrittenAsZero) {
  EXPECT_EQ(*EncodeReal48(std::ldexp(1.0, -129)), Real48{});
  EXPECT_EQ(*EncodeReal48(-std::ldexp(1.5, -129)), Real48{});
  EXPECT_EQ(*EncodeReal48(std::numeric_limits<double>::denorm_min()), Real48{});
  const Real48 smallest = {0x01, 0, 0, 0, 0, 0};
  EXPECT_EQ(*EncodeReal48(std::ldexp(1.0, -128)), smallest);
  EXPECT_EQ(DecodeReal48(smallest), std::ldexp(1.0, -128));
}

TEST(Real48Test, HugeAndNonFiniteValuesAreRefused) {
  const double largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
  const Real48 largest_bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_EQ(*EncodeReal48(largest), largest_bytes);
  EXPECT_EQ(DecodeReal48(largest_bytes), largest);

  for (const double value :
       {std::ldexp(1.0, 127), -std::ldexp(1.0, 127), std::ldexp(2.0 - std::ldexp(1.0, -41), 126),
        1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    const auto bytes = EncodeReal48(value);
    ASSERT_FALSE(bytes) << value;
    EXPECT_NE(bytes.error().message.find("six-byte real"), std::string::npos);
  }
}

TEST(Real48Test, RecordFieldsAtTheirOffsets) {
  Record record{};
  ASSERT_TRUE(WriteReal48(record, 250, -2.0));
  EXPECT_EQ(record[250], 0x82);
  EXPECT_EQ(record[255], 0x80);
  EXPECT_EQ(ReadReal48(record, 250), -2.0);

  record[8] = 0x5A;
  EXPECT_FALSE(WriteReal48(record, 8, std::ldexp(1.0, 127)));
  EXPECT_EQ(record[8], 0x5A);  // a refused value leaves the field as it was
}

}  // namespace
}  // namespace qx

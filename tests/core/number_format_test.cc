// The shared number rules: one parser for every cell and file, the decimal
// masks with half-away-from-zero rounding on the decimal value.
#include "core/base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qx {
namespace {

// A default locale with only the decimal separator switched to a comma, so tests can check that
// parsing and formatting follow the locale rather than a fixed dot.
Locale CommaLocale() {
  Locale locale;
  locale.decimal_separator = ',';
  return locale;
}

// Each of these forms must parse. Surrounding spaces and tabs are ignored, a sign may lead, either
// side of the separator may be empty, and an exponent takes either case of E with an optional
// sign.
TEST(ParseNumber, AcceptsTheNumberForms) {
  const Locale dot;
  struct Case {
    const char* text;
    double expected;
  };
  for (const Case& c : std::initializer_list<Case>{{"12", 12},
                                                   {"  -3.5 ", -3.5},
                                                   {"+0.075", 0.075},
                                                   {".5", 0.5},
                                                   {"5.", 5},
                                                   {"1e3", 1000},
                                                   {"2.5E-2", 0.025},
                                                   {"\t7\t", 7}}) {
    const auto value = ParseNumber(c.text, dot);
    ASSERT_TRUE(value) << c.text;
    EXPECT_DOUBLE_EQ(*value, c.expected) << c.text;
  }
}

// Every one of these must give no number: blank text, a lone sign or separator, the words inf and
// nan, hex, the wrong separator, trailing text, an incomplete exponent, a doubled sign, inner
// blanks, and "1e400", which overflows a double and is rejected rather than read as infinity.
TEST(ParseNumber, RejectsEverythingElse) {
  const Locale dot;
  for (const char* text : {"", " ", "-", ".", "inf", "-inf", "nan", "NaN", "0x10", "1,5", "12abc",
                           "1e", "1e+", "--1", "1 2", "#4", "1e400"}) {
    EXPECT_FALSE(ParseNumber(text, dot)) << '"' << text << '"';
  }
}

// With a comma locale the comma is the only separator, so the dot spelling is rejected rather than
// accepted as an alternative.
TEST(ParseNumber, UsesTheLocaleSeparator) {
  const Locale comma = CommaLocale();
  ASSERT_TRUE(ParseNumber("2,75", comma));
  EXPECT_DOUBLE_EQ(*ParseNumber("2,75", comma), 2.75);
  EXPECT_FALSE(ParseNumber("2.75", comma));
}

// Integers accept surrounding blanks and a sign but no separator or exponent. A value too large
// for the result gives no number rather than a wrapped one.
TEST(ParseInteger, WholeNumbersOnly) {
  EXPECT_EQ(ParseInteger(" 42 "), 42);
  EXPECT_EQ(ParseInteger("-7"), -7);
  EXPECT_EQ(ParseInteger("+7"), 7);
  for (const char* text : {"", "-", "4.0", "1e3", "x1", "99999999999999999999"}) {
    EXPECT_FALSE(ParseInteger(text)) << text;
  }
}

TEST(FormatDecimals, RoundsHalfAwayFromZeroOnTheDecimalValue) {
  const Locale dot;
  struct Case {
    double value;
    int decimals;
    const char* expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0.075, 2, "0.08"},  // binary value lies just below .075
           {2.675, 2, "2.68"},
           {12.25, 1, "12.3"},
           {-12.25, 1, "-12.3"},
           {1.005, 2, "1.01"},
           {0.5, 0, "1"},
           {1.5, 0, "2"},
           {2.5, 0, "3"},
           {-0.5, 0, "-1"},
           {0.04, 1, "0.0"},
           {-0.001, 2, "0.00"},  // no "-0.00"
           {0, 3, "0.000"},
           {88, 3, "88.000"},
           {99.9996, 3, "100.000"},
           {1234567.891, 2, "1234567.89"},
           {1e20, 0, "100000000000000000000"},
           {0.000049, 4, "0.0000"},
           {0.00005, 4, "0.0001"},
       }) {
    EXPECT_EQ(FormatDecimals(c.value, c.decimals, dot), c.expected)
        << c.value << " at " << c.decimals;
  }
}

// Infinity and NaN have no decimal form, so the result is empty text rather than a word such as
// inf.
TEST(FormatDecimals, NoResultForNonFiniteValues) {
  EXPECT_EQ(FormatDecimals(std::numeric_limits<double>::infinity(), 2), "");
  EXPECT_EQ(FormatDecimals(std::nan(""), 2), "");
}

TEST(FormatDecimals, UsesTheLocaleSeparator) {
  EXPECT_EQ(FormatDecimals(2.675, 2, CommaLocale()), "2,68");
}

// The mask has one zero before the separator and one zero per decimal.
TEST(DecimalMask, ZeroToSixDecimals) {
  EXPECT_EQ(DecimalMask(0), "0");
  EXPECT_EQ(DecimalMask(1), "0.0");
  EXPECT_EQ(DecimalMask(3), "0.000");
}

// The result is the shortest text that parses back to the same double, so 0.1 + 0.2 keeps all
// seventeen significant digits. Very small values switch to an upper-case E exponent, and
// non-finite values give empty text. The loop checks the round trip through ParseNumber.
TEST(FormatGeneral, ShortestTextThatReadsBack) {
  const Locale dot;
  EXPECT_EQ(FormatGeneral(0.55625, dot), "0.55625");
  EXPECT_EQ(FormatGeneral(0.1 + 0.2, dot), "0.30000000000000004");
  EXPECT_EQ(FormatGeneral(100, dot), "100");
  EXPECT_EQ(FormatGeneral(1e-7, dot), "1E-7");
  EXPECT_EQ(FormatGeneral(0.5, CommaLocale()), "0,5");
  EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::infinity(), dot), "");
  for (double value : {1e-7, 1.5e22, -2.0 / 3.0, 123456.789}) {
    EXPECT_EQ(ParseNumber(FormatGeneral(value, dot), dot), value);
  }
}

// Unlike FormatDecimals, exact halves here go to the even neighbour: 2.5 and -2.5 become 2 and -2.
// 2.6 is not a half, so it goes to 3.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
}

// Zeros after the separator are dropped, together with a separator left bare, but the zeros of a
// whole number such as 100 are kept.
TEST(StripTrailingZeros, KeepsWholeNumbers) {
  EXPECT_EQ(StripTrailingZeros("0.07400"), "0.074");
  EXPECT_EQ(StripTrailingZeros("10.000"), "10");
  EXPECT_EQ(StripTrailingZeros("100"), "100");
}

}  // namespace
}  // namespace qx

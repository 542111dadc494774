// Typed dates: the month-name forms, ddmmyy, and the locale's short date
// order, for a day-first and a month-first workstation.
#include "core/base/date.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// Today is fixed at 12 Dec 2026 so that yearless short dates get 2026, and it is cleared
// afterwards so that other tests see the real day.
class DateTest : public ::testing::Test {
 protected:
  void SetUp() override { SetTodayForTesting(Date{2026, 12, 12}); }
  void TearDown() override { SetTodayForTesting(std::nullopt); }

  const Locale day_first_ = Locale::EnglishUnitedKingdom();
  const Locale month_first_ = Locale::EnglishUnitedStates();
};

// Month-name forms ignore the locale's day order, letter case, surrounding spaces and a trailing
// time.
TEST_F(DateTest, MonthNameFormsGiveTheSameDateInEveryLocale) {
  for (const Locale* locale : {&day_first_, &month_first_}) {
    for (const char* text : {"15 mar 2011", "MAR 15, 2011", "15-Mar-11", "15MAR11", "15 MAR 2011 ",
                             "  15 march 2011", "15 Mar 2011 10:30"}) {
      EXPECT_EQ(ParseDate(text, *locale), (Date{2011, 3, 15})) << text;
    }
  }
}

TEST_F(DateTest, YearRules) {
  // A month-name date with no year counts as year 0, giving 2000. Two-digit years up to 89 fall in
  // the 2000s and 90 falls in the 1900s.
  EXPECT_EQ(ParseDate("15 MAR", day_first_), (Date{2000, 3, 15}));  // no year counts as 0
  EXPECT_EQ(ParseDate("1 JAN 89", day_first_), (Date{2089, 1, 1}));
  EXPECT_EQ(ParseDate("1 JAN 90", day_first_), (Date{1990, 1, 1}));
  EXPECT_EQ(ParseDate("15 DEC 2011 10:30", day_first_), (Date{2011, 12, 15}));
}

TEST_F(DateTest, NotDates) {
  // A day or month out of range, too many parts, a bare month name and empty text all give no
  // date.
  for (const char* text :
       {"31 FEB 2011", "MARCH", "", "hello", "32/01/11", "15/13/11", "1/2/3/4"}) {
    EXPECT_FALSE(ParseDate(text, day_first_)) << text;
  }
}

// Six digits follow the locale's day order, so "150211" in a month-first locale would mean month
// 15 and fails.
TEST_F(DateTest, SixDigitsFollowTheLocaleOrder) {
  EXPECT_EQ(ParseDate("150211", day_first_), (Date{2011, 2, 15}));
  EXPECT_FALSE(ParseDate("150211", month_first_));  // month 15
  EXPECT_EQ(ParseDate("021511", month_first_), (Date{2011, 2, 15}));
}

TEST_F(DateTest, ShortDatesFollowTheLocaleOrder) {
  EXPECT_EQ(ParseDate("15/02/11", day_first_), (Date{2011, 2, 15}));
  EXPECT_EQ(ParseDate("2/15/2011", month_first_), (Date{2011, 2, 15}));
  EXPECT_EQ(ParseDate("15/02", day_first_), (Date{2026, 2, 15}));  // current year
  Locale german = day_first_;
  // The separator comes from the locale, so a dot works once the locale uses it.
  german.date_separator = '.';
  EXPECT_EQ(ParseDate("15.02.2011", german), (Date{2011, 2, 15}));
}

// The display form is two-digit day, the locale's short month name and a two-digit year, so 4 Jul
// 2005 shows as "04-Jul-05".
TEST_F(DateTest, DisplayFormatUsesTheLocaleMonthNames) {
  EXPECT_EQ(FormatDisplayDate(Date{2011, 2, 15}, day_first_), "15-Feb-11");
  EXPECT_EQ(FormatDisplayDate(Date{2005, 7, 4}, day_first_), "04-Jul-05");
  Locale french = day_first_;
  french.short_month_names[1] = "févr.";
  EXPECT_EQ(FormatDisplayDate(Date{2011, 2, 15}, french), "15-févr.-11");
}

// NormalizeDate rewrites a readable date in display form and treats empty text as valid.
// Unreadable text stays as it was and returns false.
TEST_F(DateTest, NormalizeDate) {
  std::string text = "150211";
  EXPECT_TRUE(NormalizeDate(text, day_first_));
  EXPECT_EQ(text, "15-Feb-11");
  std::string empty;
  EXPECT_TRUE(NormalizeDate(empty, day_first_));
  EXPECT_EQ(empty, "");
  std::string bad = "soon";
  EXPECT_FALSE(NormalizeDate(bad, day_first_));
  EXPECT_EQ(bad, "soon");
}

// Gregorian leap rule: 1900, a century not divisible by 400, has no 29 February, while 2000 does.
TEST(IsValidDate, LeapYears) {
  EXPECT_TRUE(IsValidDate(2012, 2, 29));
  EXPECT_FALSE(IsValidDate(2011, 2, 29));
  EXPECT_FALSE(IsValidDate(1900, 2, 29));
  EXPECT_TRUE(IsValidDate(2000, 2, 29));
  EXPECT_FALSE(IsValidDate(2011, 4, 31));
}

}  // namespace
}  // namespace qx

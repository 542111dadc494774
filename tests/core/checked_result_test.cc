/*
 * Checks that CheckedDivide gives a value only for a finite quotient, that Finite rejects NaN, and
 * that ResultText prints an empty string when there is no value or the value is not finite.
 */
#include "core/base/checked_result.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/base/locale.h"

namespace qx {
namespace {

TEST(CheckedResultTest, DivisionByZeroAndNonFiniteValuesGiveNoResult) {
  ScopedLocale locale(Locale::EnglishUnitedStates());
  const double huge = std::numeric_limits<double>::max();
  EXPECT_EQ(CheckedDivide(1, 4), 0.25);
  EXPECT_EQ(CheckedDivide(0, -3), 0.0);
  EXPECT_FALSE(CheckedDivide(1, 0));
  EXPECT_FALSE(CheckedDivide(0, 0));
  EXPECT_FALSE(CheckedDivide(huge, 1e-300));  // overflows to infinity
  EXPECT_FALSE(Finite(std::numeric_limits<double>::quiet_NaN()));
  // 2 / 791 × 100 ≈ 0.2528, which prints as "0.3" at one decimal.
  EXPECT_EQ(ResultText(CheckedDivide(2, 791).value() * 100, 1), "0.3");
  EXPECT_EQ(ResultText(CheckedDivide(1, 0), 1), "");
  EXPECT_EQ(ResultText(std::numeric_limits<double>::infinity(), 0), "");
}

}  // namespace
}  // namespace qx

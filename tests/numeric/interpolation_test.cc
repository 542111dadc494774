// Straight-line interpolation in a table of points, as the hydrometer reads
// its calibration tables.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "numeric/linear_regression.h"

namespace qx::numeric {
namespace {

tLinRegressObj Table(const std::vector<Point>& points) {
  tLinRegressObj table;
  for (const Point& point : points)
    table.addCoord(point.x, point.y);
  return table;
}

// Specific gravity against the correction factor a of the 152H hydrometer.
const std::vector<Point> kGravityTable = {
    {2.45, 1.05}, {2.50, 1.03}, {2.55, 1.02}, {2.60, 1.01}, {2.65, 1.00}, {2.70, 0.99},
    {2.75, 0.98}, {2.80, 0.97}, {2.85, 0.96}, {2.90, 0.95}, {2.95, 0.94},
};

TEST(Interpolation, BetweenNeighboursAndHeldAtTheEnds) {
  struct Case {
    double x;
    double y;
  };
  const Case cases[] = {
      {2.62, 1.006},  // between (2.60, 1.01) and (2.65, 1.00)
      {2.40, 1.05},   // below the table: the first y
      {3.10, 0.94},   // above the table: the last y
      {2.45, 1.05},   // on the first point
      {2.95, 0.94},   // on the last point
      {2.65, 1.00},   // on an inner point: its own y
      {2.475, 1.04},  // halfway in the first interval
      {-1e300, 1.05}, {1e300, 0.94},
  };
  const tLinRegressObj table = Table(kGravityTable);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const Result<double> y = table.GetY(c.x, tMethod::Interpolation);
    ASSERT_TRUE(y.ok()) << y.error().message;
    EXPECT_NEAR(*y, c.y, 1e-12);
  }
}

TEST(Interpolation, PointOnTheTableGivesItsYExactly) {
  const tLinRegressObj table = Table({{15, 0.1}, {20, 0.3}, {25, 0.7}});
  EXPECT_EQ(*table.GetY(20, tMethod::Interpolation), 0.3);
  EXPECT_EQ(*table.GetY(25, tMethod::Interpolation), 0.7);
}

TEST(Interpolation, OnePointHoldsEverywhere) {
  const tLinRegressObj table = Table({{20, -0.5}});
  for (double x : {-100.0, 20.0, 100.0})
    EXPECT_EQ(*table.GetY(x, tMethod::Interpolation), -0.5);
}

// A temperature correction table typed by the user in any order: walked as
// typed, 18 °C would stop at the first row (25 °C) and give its correction.
TEST(Interpolation, TableTypedOutOfOrderIsReadInAscendingX) {
  const std::vector<Point> sorted = {{15, -1.0}, {20, 0.0}, {25, 1.5}, {30, 3.5}};
  const tLinRegressObj typed = Table({{25, 1.5}, {15, -1.0}, {30, 3.5}, {20, 0.0}});
  const tLinRegressObj ordered = Table(sorted);
  for (double x : {10.0, 15.0, 17.5, 20.0, 22.0, 25.0, 29.0, 30.0, 40.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(*typed.GetY(x, tMethod::Interpolation), *ordered.GetY(x, tMethod::Interpolation));
  }
  EXPECT_DOUBLE_EQ(*typed.GetY(17.5, tMethod::Interpolation), -0.5);
  // The table itself keeps the order the points were added in.
  EXPECT_EQ(typed.table().front().x, 25);
}

// Two rows with one temperature: the bracket is always one point strictly
// below x and one at or above it, so nothing divides by zero.
TEST(Interpolation, RepeatedXNeverDividesByZero) {
  const tLinRegressObj table = Table({{20, 1.0}, {20, 2.0}, {25, 3.0}});
  EXPECT_EQ(*table.GetY(20, tMethod::Interpolation), 1.0);
  EXPECT_DOUBLE_EQ(*table.GetY(22.5, tMethod::Interpolation), 2.5);
  EXPECT_EQ(*table.GetY(19, tMethod::Interpolation), 1.0);
}

TEST(Interpolation, FailuresAreErrors) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string name;
    std::vector<Point> points;
    double x;
  };
  const Case cases[] = {
      {"empty table", {}, 2.65},
      {"x not a number", kGravityTable, nan},
      {"x infinite", kGravityTable, inf},
      {"point not a number", {{2.60, 1.01}, {nan, 1.0}}, 2.62},
      {"y not a number", {{2.60, 1.01}, {2.65, nan}}, 2.62},
      {"value out of range", {{0, -1e308}, {1, 1e308}}, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<double> y = Table(c.points).GetY(c.x, tMethod::Interpolation);
    EXPECT_FALSE(y.ok());
    if (!y.ok()) {
      EXPECT_FALSE(y.error().message.empty());
    }
  }
}

}  // namespace
}  // namespace qx::numeric

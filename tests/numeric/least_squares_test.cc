// The least-squares line, read through both the liquid limit's point list and
// the regression table, which must agree.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numeric/least_squares.h"
#include "numeric/linear_regression.h"

namespace qx::numeric {
namespace {

// Adds the points to a LeastSquares list in the order given.
LeastSquares List(const std::vector<Point>& points) {
  LeastSquares list;
  for (const Point& point : points)
    list.AddPoint(point.x, point.y);
  return list;
}

// Feeds the same points, in the same order, into the regression table so the two can be compared.
tLinRegressObj Table(const std::vector<Point>& points) {
  tLinRegressObj table;
  for (const Point& point : points)
    table.addCoord(point.x, point.y);
  return table;
}

// Holds the points, the expected slope and intercept, and the expected value y_at at x = at.
struct LineCase {
  std::string name;
  std::vector<Point> points;
  double slope;
  double intercept;
  double at;
  double y_at;
};

TEST(LeastSquaresLine, BothUnitsGiveTheSameLine) {
  // For the flow curve, n = 3, Σx = 76, Σy = 123.7, Σxy = 3074 and Σx² = 2106. So Sxx = 180.667
  // and Sxy = -59.733, which gives a slope of -0.330627 and an intercept of (123.7 +
  // 0.330627·76)/3 = 49.609.
  const LineCase cases[] = {
      {"exact line", {{1, 2}, {2, 4}, {3, 6}}, 2, 0, 10, 20},
      // A liquid limit flow curve, blows against moisture, as typed (unsorted).
      {"flow curve", {{35, 38.2}, {25, 41.0}, {16, 44.5}}, -0.330627, 49.609225, 25, 41.343542},
      {"two points", {{-1, 5}, {3, -3}}, -2, 3, 0.5, 2},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LeastSquares list = List(c.points);
    ASSERT_TRUE(list.HasLine());
    const Result<StraightLine> line = list.Line();
    ASSERT_TRUE(line.ok()) << line.error().message;
    EXPECT_NEAR(line->slope, c.slope, 1e-4);
    EXPECT_NEAR(line->intercept, c.intercept, 1e-4);
    const Result<double> y = list.YAt(c.at);
    ASSERT_TRUE(y.ok());
    EXPECT_NEAR(*y, c.y_at, 1e-4);

    const tLinRegressObj table = Table(c.points);
    ASSERT_TRUE(table.Slope().ok());
    // Exact equality shows that the table and the list get the same doubles, not merely close
    // ones.
    EXPECT_DOUBLE_EQ(*table.Slope(), line->slope);
    EXPECT_DOUBLE_EQ(*table.Intercept(), line->intercept);
    const Result<double> regressed = table.GetY(c.at, tMethod::Regression);
    ASSERT_TRUE(regressed.ok());
    EXPECT_DOUBLE_EQ(*regressed, *y);
  }
}

TEST(LeastSquaresLine, SumsOverAllPoints) {
  const LeastSquares list = List({{1, 2}, {2, 4}, {3, 6}});
  const PointSums sums = list.Sums();
  // Σx = 1+2+3 = 6, Σy = 2+4+6 = 12, Σxy = 2+8+18 = 28 and Σx² = 1+4+9 = 14.
  EXPECT_EQ(sums.n, 3);
  EXPECT_DOUBLE_EQ(sums.x, 6);
  EXPECT_DOUBLE_EQ(sums.y, 12);
  EXPECT_DOUBLE_EQ(sums.xy, 28);
  EXPECT_DOUBLE_EQ(sums.xx, 14);
  const tLinRegressObj table = Table({{1, 2}, {2, 4}, {3, 6}});
  EXPECT_EQ(table.Count(), 3);
  EXPECT_DOUBLE_EQ(table.SumX(), 6);
  EXPECT_DOUBLE_EQ(table.SumY(), 12);
  EXPECT_DOUBLE_EQ(table.SumXY(), 28);
  EXPECT_DOUBLE_EQ(table.SumXX(), 14);
}

TEST(LeastSquaresLine, OrderOfThePointsDoesNotMatter) {
  // The same flow-curve points, sorted both ways, must give the same line to within 1e-12.
  const Result<StraightLine> forward = List({{16, 44.5}, {25, 41.0}, {35, 38.2}}).Line();
  const Result<StraightLine> backward = List({{35, 38.2}, {25, 41.0}, {16, 44.5}}).Line();
  ASSERT_TRUE(forward.ok() && backward.ok());
  EXPECT_NEAR(forward->slope, backward->slope, 1e-12);
  EXPECT_NEAR(forward->intercept, backward->intercept, 1e-12);
}

// Each of these would divide by zero, or by a rounding residue, if fitted.
TEST(LeastSquaresLine, NoLineIsAnErrorNotADivisionByZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string name;
    std::vector<Point> points;
    bool has_line;
  };
  // HasLine is false only for fewer than two points. Every case here still fails to give a line,
  // on the list and on the table alike.
  const Case cases[] = {
      {"no points", {}, false},
      {"one point", {{25, 40}}, false},
      {"same blows twice", {{25, 40}, {25, 42}}, true},
      // Σx² − (Σx)²/n is 5.6e-17 here, not 0: a test on Sxx alone gives a
      // slope of about 1e16.
      {"same x with a rounding residue", {{0.3, 1}, {0.3, 2}, {0.3, 4}}, true},
      {"not a number", {{1, 2}, {nan, 4}, {3, 6}}, true},
      {"infinite", {{1, 2}, {2, inf}}, true},
      {"line out of range", {{0, -1e308}, {1e-300, 1e308}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LeastSquares list = List(c.points);
    EXPECT_EQ(list.HasLine(), c.has_line);
    const Result<StraightLine> line = list.Line();
    EXPECT_FALSE(line.ok());
    if (!line.ok()) {
      EXPECT_FALSE(line.error().message.empty());
    }
    // YAt fails whenever Line does.
    EXPECT_FALSE(list.YAt(25).ok());

    const tLinRegressObj table = Table(c.points);
    EXPECT_FALSE(table.Slope().ok());
    EXPECT_FALSE(table.Intercept().ok());
    EXPECT_FALSE(table.GetY(25, tMethod::Regression).ok());
  }
}

TEST(LeastSquaresLine, ValueBeyondRangeIsAnError) {
  // The slope is 1e300, so at x = 1e10 the value would be 1e310, past the largest double.
  const LeastSquares list = List({{0, 0}, {1, 1e300}});
  ASSERT_TRUE(list.Line().ok());
  EXPECT_FALSE(list.YAt(1e10).ok());
  EXPECT_FALSE(list.YAt(std::numeric_limits<double>::quiet_NaN()).ok());
}

}  // namespace
}  // namespace qx::numeric

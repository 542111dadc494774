// The natural cubic spline: its segments, the search for its top, and the
// points it refuses to fit.
#include "numeric/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qx::numeric {
namespace {

struct XY {
  double x;
  double y;
};

tSpline Fitted(const std::vector<XY>& points) {
  tSpline spline;
  for (const XY& point : points)
    EXPECT_TRUE(spline.additem(point.x, point.y).ok());
  const Status fitted = spline.SPLINE();
  EXPECT_TRUE(fitted.ok()) << fitted.error().message;
  return spline;
}

std::vector<XY> Samples(const tSpline& spline) {
  std::vector<XY> samples;
  spline.ForEachSample([&](double x, double y) { samples.push_back({x, y}); });
  return samples;
}

TEST(SplineFit, SegmentsWorkedByHand) {
  struct Case {
    std::string name;
    std::vector<XY> points;
    std::vector<Cubic> segments;
  };
  const Case cases[] = {
      {"two points: the straight line", {{2, 3}, {4, 7}}, {{0, 0, 2, 3}}},
      // Collinear points: every second derivative is 0.
      {"three collinear points", {{1, 1}, {2, 3}, {5, 9}}, {{0, 0, 2, 1}, {0, 0, 2, 3}}},
      // One equation: 4·S2 = 6·(−1 − 1), so S2 = −3.
      {"one unknown", {{0, 0}, {1, 1}, {2, 0}}, {{-0.5, 0, 1.5, 0}, {0.5, -1.5, 0, 1}}},
      // [4 1; 1 4]·(S2, S3) = (−12, 12): S2 = −4, S3 = 4.
      {"two unknowns",
       {{0, 0}, {1, 1}, {2, 0}, {3, 1}},
       {{-2.0 / 3, 0, 5.0 / 3, 0}, {4.0 / 3, -2, -1.0 / 3, 1}, {-2.0 / 3, 2, -1.0 / 3, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const tSpline spline = Fitted(c.points);
    ASSERT_EQ(spline.numdata(), static_cast<int>(c.points.size()));
    ASSERT_TRUE(spline.HasCurve());
    for (int i = 1; i <= static_cast<int>(c.segments.size()); ++i) {
      SCOPED_TRACE(i);
      const Cubic& expected = c.segments[i - 1];
      EXPECT_NEAR(spline.segment(i).a, expected.a, 1e-12);
      EXPECT_NEAR(spline.segment(i).b, expected.b, 1e-12);
      EXPECT_NEAR(spline.segment(i).c, expected.c, 1e-12);
      EXPECT_NEAR(spline.segment(i).d, expected.d, 1e-12);
    }
  }
}

// A natural cubic spline is the one curve through the points whose value,
// slope and curvature run on smoothly at every inner point and whose
// curvature is 0 at both ends. Checked on the fullest curve, 25 points
// unevenly spaced, which solves the largest system.
TEST(SplineFit, FullCurveIsSmoothAndNatural) {
  std::vector<XY> points;
  double x = 4;
  for (int i = 0; i < tSpline::kCapacity; ++i) {
    points.push_back({x, 1900 + 120 * std::sin(x / 3) + 7 * (i % 3)});
    x += 0.25 + 0.5 * ((i * 7) % 5);
  }
  const tSpline spline = Fitted(points);
  const int n = spline.numdata();
  ASSERT_EQ(n, 25);
  const auto h = [&](int i) { return spline.x(i + 1) - spline.x(i); };
  for (int i = 1; i < n; ++i) {
    SCOPED_TRACE(i);
    const Cubic s = spline.segment(i);
    EXPECT_DOUBLE_EQ(s.At(0), spline.y(i));
    EXPECT_NEAR(s.At(h(i)), spline.y(i + 1), 1e-9);
    if (i + 1 < n) {
      const Cubic next = spline.segment(i + 1);
      EXPECT_NEAR(3 * s.a * h(i) * h(i) + 2 * s.b * h(i) + s.c, next.c, 1e-8);
      EXPECT_NEAR(6 * s.a * h(i) + 2 * s.b, 2 * next.b, 1e-8);
    }
  }
  EXPECT_EQ(spline.segment(1).b, 0);
  EXPECT_NEAR(6 * spline.segment(n - 1).a * h(n - 1) + 2 * spline.segment(n - 1).b, 0, 1e-8);
}

TEST(SplineFit, CurveRunsThroughThePointsAndBeyondTheEnds) {
  const tSpline spline = Fitted({{0, 0}, {1, 1}, {2, 0}});
  EXPECT_EQ(*spline.gety(0), 0);
  EXPECT_DOUBLE_EQ(*spline.gety(1), 1);
  EXPECT_DOUBLE_EQ(*spline.gety(2), 0);
  EXPECT_DOUBLE_EQ(*spline.gety(0.5), -0.5 * 0.125 + 1.5 * 0.5);
  // Outside the points the end segments go on: −0.5·(−1)³ + 1.5·(−1) and
  // 0.5·2³ − 1.5·2² + 1.
  EXPECT_DOUBLE_EQ(*spline.gety(-1), -1);
  EXPECT_DOUBLE_EQ(*spline.gety(3), -1);
}

// The top among the 999 samples strictly between the end points.
TEST(SplineTop, HighestSample) {
  struct Case {
    std::string name;
    std::vector<XY> points;
  };
  const Case cases[] = {
      {"compaction curve", {{10, 1800}, {12, 1900}, {14, 1850}}},
      {"five points", {{8.2, 1850}, {10.1, 1930}, {12.0, 1985}, {14.3, 1960}, {16.4, 1890}}},
      {"rising line", {{8, 1700}, {10, 1800}, {16, 2100}}},
      {"rising curve", {{1, 1}, {2, 2}, {3, 4}, {4, 8}}},
      {"falling curve", {{1, 8}, {2, 4}, {3, 2}, {4, 1}}},
      {"flat", {{5, 3}, {6, 3}, {9, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const tSpline spline = Fitted(c.points);
    const double first = c.points.front().x;
    const double step = (c.points.back().x - first) / 1000;
    double maxy = 0;
    double optx = 0;
    for (int j = 1; j <= 999; ++j) {
      const double xs = first + step * j;
      const double ys = *spline.gety(xs);
      if (ys > maxy) {
        maxy = ys;
        optx = xs;
      }
    }
    EXPECT_EQ(spline.getmaxy(), maxy);
    EXPECT_EQ(spline.getoptx(), optx);
  }
}

TEST(SplineTop, WhereTheTopLies) {
  // Samples every 0.004 from 10: the top is one of them, near the middle point.
  const tSpline proctor = Fitted({{10, 1800}, {12, 1900}, {14, 1850}});
  const double steps = (proctor.getoptx() - 10) / 0.004;
  EXPECT_NEAR(steps, std::round(steps), 1e-6);
  EXPECT_GT(proctor.getoptx(), 10);
  EXPECT_LT(proctor.getoptx(), 14);
  EXPECT_GE(proctor.getmaxy(), 1900);

  // Rising all the way: the last sample, just short of the last point.
  const tSpline rising = Fitted({{1, 1}, {2, 2}, {3, 4}, {4, 8}});
  EXPECT_DOUBLE_EQ(rising.getoptx(), 1 + 0.999 * 3);

  // Equal samples everywhere: the first one wins.
  const tSpline flat = Fitted({{5, 3}, {6, 3}, {9, 3}});
  EXPECT_DOUBLE_EQ(flat.getoptx(), 5.004);
  EXPECT_EQ(flat.getmaxy(), 3);

  // Nowhere above 0: the top stays at 0, 0.
  const tSpline negative = Fitted({{1, -5}, {2, -3}, {3, -4}});
  EXPECT_EQ(negative.getmaxy(), 0);
  EXPECT_EQ(negative.getoptx(), 0);
}

// The lowest measured point sets the chart's bottom, not the curve's dip.
TEST(SplineTop, LowestYIsTheLowestPoint) {
  const tSpline spline = Fitted({{0, 10}, {1, 0.5}, {2, 0.5}, {3, 10}});
  EXPECT_EQ(spline.lowestY(), 0.5);
  EXPECT_LT(spline.bottom(), 0);  // the curve sags to −0.925 between 1 and 2
  EXPECT_NEAR(spline.bottom(), -0.925, 1e-4);

  tSpline empty;
  EXPECT_FALSE(empty.lowestY().has_value());
  tSpline large;
  ASSERT_TRUE(large.additem(1, 2e6).ok());
  ASSERT_TRUE(large.additem(2, 3e6).ok());
  EXPECT_EQ(large.lowestY(), 2e6);
}

// Each sample lies on the segment that holds it, even when several segments
// are narrower than the sample step: stepping on by one segment per sample
// would evaluate the first segments far beyond their ends.
TEST(SplineTop, SamplesFollowNarrowSegments) {
  const tSpline spline = Fitted({{0, 0}, {0.001, 1}, {0.002, 0}, {0.003, 1}, {10, 5}});
  const std::vector<XY> samples = Samples(spline);
  ASSERT_EQ(samples.size(), 999u);
  for (const XY& sample : samples)
    EXPECT_EQ(sample.y, *spline.gety(sample.x)) << sample.x;
  EXPECT_EQ(samples.front().x, 0.01);
}

TEST(SplineFaults, PointsThatHaveNoCurveAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string name;
    std::vector<XY> points;
  };
  const Case cases[] = {
      {"two points with one moisture", {{10, 1800}, {12, 1900}, {12, 1910}, {14, 1850}}},
      {"only two points, one x", {{12, 1900}, {12, 1910}}},
      {"descending", {{14, 1850}, {12, 1900}, {10, 1800}}},
      {"x not a number", {{10, 1800}, {nan, 1900}, {14, 1850}}},
      {"y not a number", {{10, 1800}, {12, nan}, {14, 1850}}},
      {"infinite", {{10, 1800}, {12, inf}}},
      {"out of range", {{0, -1e308}, {1e-300, 1e308}, {1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tSpline spline;
    for (const XY& point : c.points)
      ASSERT_TRUE(spline.additem(point.x, point.y).ok());
    const Status fitted = spline.SPLINE();
    EXPECT_FALSE(fitted.ok());
    if (!fitted.ok()) {
      EXPECT_FALSE(fitted.error().message.empty());
    }
    EXPECT_FALSE(spline.HasCurve());
    EXPECT_EQ(spline.getmaxy(), 0);
    EXPECT_EQ(spline.getoptx(), 0);
    EXPECT_FALSE(spline.gety(12).has_value());
    EXPECT_TRUE(Samples(spline).empty());
  }
}

TEST(SplineFaults, FewerThanTwoPointsGiveNoCurveAndATopOfZero) {
  for (int count : {0, 1}) {
    SCOPED_TRACE(count);
    tSpline spline;
    if (count == 1) {
      ASSERT_TRUE(spline.additem(12, 1900).ok());
    }
    EXPECT_TRUE(spline.SPLINE().ok());
    EXPECT_FALSE(spline.HasCurve());
    EXPECT_EQ(spline.getmaxy(), 0);
    EXPECT_EQ(spline.getoptx(), 0);
    EXPECT_FALSE(spline.gety(12).has_value());
    EXPECT_TRUE(Samples(spline).empty());
  }
}

TEST(SplineFaults, PointBeyondCapacityIsRefused) {
  tSpline spline;
  for (int i = 1; i <= tSpline::kCapacity; ++i)
    ASSERT_TRUE(spline.additem(i, i * i).ok());
  const Status extra = spline.additem(26, 676);
  EXPECT_FALSE(extra.ok());
  EXPECT_EQ(spline.numdata(), tSpline::kCapacity);
  EXPECT_EQ(spline.x(tSpline::kCapacity), 25);
  EXPECT_TRUE(spline.SPLINE().ok());
}

TEST(SplineFaults, AddingAPointDropsTheOldCurve) {
  tSpline spline = Fitted({{10, 1800}, {12, 1900}, {14, 1850}});
  ASSERT_GT(spline.getmaxy(), 0);
  ASSERT_TRUE(spline.additem(16, 1700).ok());
  EXPECT_FALSE(spline.HasCurve());
  EXPECT_EQ(spline.getmaxy(), 0);
  ASSERT_TRUE(spline.SPLINE().ok());
  EXPECT_EQ(spline.segment(3).d, 1850);
}

}  // namespace
}  // namespace qx::numeric

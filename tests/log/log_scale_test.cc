/*
 * Checks the depth scale and axis helpers. These cover reading the hole depth with a default
 * fallback, the step and marks of depth lines, the moisture, SPT and shear axis maxima, vapour
 * decades, and fill names mapped to pattern files.
 */
#include "kinds/log/log_scale.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace qx::borehole {
namespace {

TEST(LogScaleTest, HoleDepthThatDoesNotReadOrIsNotPositiveGivesTheDefault) {
  // "1e400" overflows a double, so it falls back to the default like the unreadable and
  // non-positive texts.
  for (const char* text : {"", "abc", "0", "-3", "1e400"})
    EXPECT_EQ(HoleDepth(text), kDefaultHoleDepth) << text;
  EXPECT_EQ(HoleDepth("10"), 10);
}

TEST(LogScaleTest, TenMetresOverSixInches) {
  const double k = 6.0 / 10;
  // At 0.6 per metre, a second argument of 1.0 gives a step of 2 and 0.17 gives a step of 1. The
  // marks start at one step and end at the depth itself.
  EXPECT_EQ(DepthStep(k, 1.0), 2);
  EXPECT_EQ(DepthMarks(10, 2), (std::vector<double>{2, 4, 6, 8, 10}));
  EXPECT_EQ(DepthStep(k, 0.17), 1);
  EXPECT_EQ(DepthMarks(10, 1).size(), 10u);
}

TEST(LogScaleTest, StepsStayBoundedForAnyScale) {
  // A zero, negative or NaN scale falls back to a step of 1.
  EXPECT_EQ(DepthStep(0, 1), 1);
  EXPECT_EQ(DepthStep(-1, 1), 1);
  EXPECT_EQ(DepthStep(std::numeric_limits<double>::quiet_NaN(), 1), 1);
  const double huge = 1e12;
  const double step = DepthStep(6 / huge, 1);
  // For a 1e12 m hole, the marks stay few at the chosen step and stay at most kMaxDepthLines even
  // at a step of 1.
  EXPECT_LE(DepthMarks(huge, step).size(), 7u);
  EXPECT_LE(DepthMarks(huge, 1).size(), static_cast<std::size_t>(kMaxDepthLines));
}

TEST(LogScaleTest, AxisMaxima) {
  // The largest value 61 rounds up to 70. A small value still gives 50, a huge one is capped at
  // kMaxMoistureAxis, and no values give no axis.
  EXPECT_EQ(MoistureAxisMax({12, 38, 22, 61}), 70);
  EXPECT_EQ(MoistureAxisMax({3}), 50);
  EXPECT_EQ(MoistureAxisMax({1e9}), kMaxMoistureAxis);
  EXPECT_FALSE(MoistureAxisMax({}));
  // SPT 33 rounds up to 40, and 2 still gives 10.
  EXPECT_EQ(SptAxisMax({7, 33}), 40);
  EXPECT_EQ(SptAxisMax({2}), 10);
  EXPECT_EQ(ShearAxisMax({0.5}), 3);
  EXPECT_EQ(ShearAxisMax({4.2}), 5);
}

TEST(LogScaleTest, VapourBarsAndFills) {
  // 10 gives 0 decades and 100000 gives 4. Zero or negative readings give none.
  EXPECT_EQ(VapourDecades(10), 0);
  EXPECT_DOUBLE_EQ(*VapourDecades(100000), 4);
  EXPECT_FALSE(VapourDecades(0));
  EXPECT_FALSE(VapourDecades(-5));
  // The fill text is matched by words, and "sand and cuttings" takes the sand pattern rather than
  // the cuttings one.
  EXPECT_EQ(FillPatternFile("Bentonite seal"), "bentonite.bmp");
  EXPECT_EQ(FillPatternFile("sand and cuttings"), "soil2.bmp");
  EXPECT_EQ(FillPatternFile("drill cuttings"), "soil9.bmp");
  EXPECT_FALSE(FillPatternFile("grout"));
}

}  // namespace
}  // namespace qx::borehole

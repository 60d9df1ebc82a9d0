/*
 * Checks the movers that compute a position instead of stepping from the last one: the glider, the
 * hypo cycloid and the random dots. The first two turn patternTime into parametricU and
 * parametricV, which scaleToAreaX and scaleToAreaY map to pixels. These three values belong to the
 * program and are shared by both dots, so a formula that fails leaves the last good value in place
 * and the dot is drawn from that. The cycloid advances the time before it computes, while the
 * glider just reads it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/error_locations.h"
#include "engine/movers.h"
#include "engine/parametric_placement.h"
#include "engine_fixture.h"

namespace z::test {
namespace {

class GliderTest : public EngineTest {
 protected:
  // These values make the denominator K + (M1 + M3) * B = 0.5 + 4 = 4.5 on both axes.
  GliderTest() {
    DotParams& p = dotParams(1);
    p.gliderK = {0.5f, 0.5f};
    p.gliderB = {1, 1};
    p.gliderM1 = {1, 1};
    p.gliderM2 = {2, 2};
    p.gliderM3 = {3, 3};
    p.gliderM4 = {1, 1};
  }
};

struct GliderCase {
  float t;
  float quotient;
  AreaPoint at;  // the y components equal the x ones
};

TEST_F(GliderTest, FollowsTheTwoWaveCurve) {
  // At t = 1 the waves are sin 2 = 0.9093 and 3 sin 1 = 2.5244, so the numerator is 0.5 + 3.4337 =
  // 3.9337. The quotient 0.8741 gives 318 * 0.8741 * 0.5 + 159 = 297.99, which is floored to 297.
  constexpr GliderCase kCases[] = {{0.0f, 0.5f / 4.5f, {176, 110}},
                                   {1.0f, 3.9337f / 4.5f, {297, 185}}};
  for (const GliderCase& c : kCases) {
    program.patternTime = c.t;
    stepGlider(program, 1);
    EXPECT_EQ(dot(1).curX, c.at.x) << "t = " << c.t;
    EXPECT_EQ(dot(1).curY, c.at.y) << "t = " << c.t;
    EXPECT_NEAR(program.parametricU, c.quotient, 1e-4f) << "t = " << c.t;
    EXPECT_EQ(program.patternTime, c.t) << "the glider only reads the time";
  }
  expectNoError();
}

TEST_F(GliderTest, EvaluatesInTheWrittenOrder) {
  // Late times at which K + B s1 + B s2 instead of K + B (s1 + s2) lands on another pixel.
  struct LateCase {
    float t;
    i16 x;
  };
  // Hexadecimal literals fix the times to the last bit; rounded decimals could lose the difference
  // between the two orders.
  constexpr LateCase kCases[] = {{0x1.d5937cp+8f, 231}, {0x1.92358p+9f, 304}};
  DotParams& p = dotParams(1);
  p.gliderK.x = 0.37f;
  p.gliderM1.x = 2;
  p.gliderM2.x = 3;
  p.gliderA1.x = 0.5f;
  p.gliderA2.x = 1.7f;
  for (const LateCase& c : kCases) {
    program.patternTime = c.t;
    stepGlider(program, 1);
    EXPECT_EQ(dot(1).curX, c.x) << "t = " << c.t;
  }
}

TEST_F(GliderTest, BZeroHoldsACoordinateOnTheMiddleLine) {
  // With B = 0 the quotient is K / K = 1 at any time, which folds to 0, the middle of the area.
  dotParams(1).gliderB.y = 0;
  for (const float t : {0.0f, 0.7f, 2.0f, 5.5f}) {
    program.patternTime = t;
    stepGlider(program, 1);
    EXPECT_EQ(dot(1).curY, 99) << "t = " << t;
  }
  dotParams(1).gliderB.x = 0;
  stepGlider(program, 1);
  EXPECT_EQ(dot(1).curX, 159);
  params.areaMaxX = 198;
  stepGlider(program, 1);
  EXPECT_EQ(dot(1).curX, 99);
}

TEST_F(GliderTest, TheWeightIsASixteenBitProduct) {
  DotParams& p = dotParams(1);
  p.gliderK.x = 0.0f;
  p.gliderM1.x = 200;
  p.gliderM3.x = 200;
  p.gliderB.x = 200;
  p.gliderA1.x = kPi / 2.0f;  // s1 = 200, s2 = 0 at t = 0
  stepGlider(program, 1);
  // (200 + 200) * 200 = 80000 wraps to 14464.
  EXPECT_FLOAT_EQ(program.parametricU, foldToUnit(40000.0f / 14464.0f));
  // The numerator is not wrapped: 40000 / 14464 = 2.7655 folds to 0.7655, and 318 * 0.7655 * 0.5 +
  // 159 = 280.7.
  EXPECT_EQ(dot(1).curX, 280);
}

TEST_F(GliderTest, AZeroDenominatorKeepsTheLastWorkingValue) {
  program.parametricU = 0.25f;
  program.parametricV = -0.5f;
  dotParams(1).gliderK.x = 0.0f;
  dotParams(1).gliderB.x = 0;
  stepGlider(program, 1);
  expectError(kDivisionByZero, kLocationGliderDivisionX);
  EXPECT_EQ(program.parametricU, 0.25f);
  EXPECT_EQ(dot(1).curX, 198);  // floor(318 * 0.25 * 0.5 + 159)
  EXPECT_EQ(dot(1).curY, 110);  // the y formula ran: 0.5 / 4.5 at t = 0

  dotParams(1).gliderK.y = 0.0f;
  dotParams(1).gliderB.y = 0;
  // The first call succeeded for y and stored 0.5 / 4.5 here, so the value to be kept is set
  // again.
  program.parametricV = -0.5f;
  stepGlider(program, 1);
  // Now both formulas fail. The y error is raised after the x error and replaces it, so the y
  // location is the one left.
  expectError(kDivisionByZero, kLocationGliderDivisionY);
  EXPECT_EQ(dot(1).curY, 49);  // floor(198 * -0.5 * 0.5 + 99)
}

TEST_F(GliderTest, AFailedFormulaKeepsTheOtherMoversResult) {
  dotParams(2).dotType = 4;
  dotParams(2).wheelRatio = 0.5f;
  dotParams(2).centerOffset = 0.25f;
  // Leaves u in the program, where the failing glider of the other dot picks it up.
  stepHypoCycloid(program, 2);  // u = 0.25 at t = 0
  dotParams(1).gliderK.x = 0.0f;
  dotParams(1).gliderB.x = 0;
  stepGlider(program, 1);
  EXPECT_EQ(program.parametricU, 0.25f);
  EXPECT_EQ(dot(1).curX, 198);
}

// A formula whose single-precision result overflows raises error 6 and stores nothing, as a
// zero divisor does: the working value keeps the latest successful result and the dot is
// placed from it.
TEST_F(GliderTest, AFormulaThatOverflowsStoresNothing) {
  struct OverflowCase {
    const char* what;
    float k;
    i16 b;
    i16 m2;
    i16 m3;
    float t;
  };
  // In the first case y still works, so the x location stays. In the other two, 2 * 3e38 exceeds
  // the float range on both axes. The last case shows that the phase is computed, and can fail,
  // even when its wave counts for nothing.
  constexpr OverflowCase kCases[] = {
      {"a division by a subnormal", 1e-44f, 1, 2, -1, 0.0f},  // weight (1 - 1) * 1 = 0
      {"the wave's frequency times the time", 0.5f, 1, 2, 3, 3e38f},
      {"the phase of a wave that B = 0 weighs by zero", 0.5f, 0, 2, 3, 3e38f},
  };
  for (const OverflowCase& c : kCases) {
    SCOPED_TRACE(c.what);
    DotParams& p = dotParams(1);
    p.gliderK.x = c.k;
    p.gliderB.x = c.b;
    p.gliderM2.x = c.m2;
    p.gliderM3.x = c.m3;
    // Makes the first wave sin 1 at t = 0. With a phase of 0 the numerator would equal K and the
    // division would give 1 instead of overflowing.
    p.gliderA1.x = 1.0f;
    program.patternTime = c.t;
    program.parametricU = 0.5f;
    // A start far from the expected column, so that a dot left where it was would be noticed.
    placeDot(1, 17, 23);
    stepGlider(program, 1);
    EXPECT_EQ(params.lastErrorCode, kOverflow);
    EXPECT_EQ(params.lastErrorLocation,
              c.t == 0.0f ? kLocationGliderOverflowX : kLocationGliderOverflowY);  // both fail
    EXPECT_EQ(program.parametricU, 0.5f);
    EXPECT_EQ(dot(1).curX, 238);  // floor(318 * 0.5 * 0.5 + 159)
    EXPECT_TRUE(std::isfinite(program.parametricV));
    params.lastErrorCode = 0;
  }
}

TEST_F(GliderTest, AQuotientOfOneFoldsToTheMiddle) {
  DotParams& p = dotParams(1);
  p.gliderA1.x = kPi / 2.0f;
  p.gliderM2.x = 0;
  p.gliderA2.x = kPi / 2.0f;
  p.gliderM4.x = 0;
  // Both waves stand at their peaks, so the numerator is 0.5 + 1 + 3 = 4.5, the same as the
  // denominator. The dot lands in the middle and not on the right edge.
  stepGlider(program, 1);
  EXPECT_EQ(program.parametricU, 0.0f);
  EXPECT_EQ(dot(1).curX, 159);
}

class HypoCycloidTest : public EngineTest {
 protected:
  HypoCycloidTest() {
    dotParams(1).wheelRatio = 0.5f;
    dotParams(1).centerOffset = 0.25f;
  }
};

struct HypoCase {
  float t;
  AreaPoint at;
};

TEST_F(HypoCycloidTest, TracesTheRollingWheelsPen) {
  // For this wheel u = 0.25 cos t and v = 0.75 sin t. At t = 0.75 that is 0.183 and 0.511, which
  // scale to 188.1 and 149.6. The times count as given because dT adds nothing until a test sets
  // it.
  constexpr HypoCase kCases[] = {{0.0f, {198, 99}}, {0.75f, {188, 149}}, {3.0f, {119, 109}}};
  for (const HypoCase& c : kCases) {
    program.patternTime = c.t;
    stepHypoCycloid(program, 1);
    EXPECT_EQ(dot(1).curX, c.at.x) << "t = " << c.t;
    EXPECT_EQ(dot(1).curY, c.at.y) << "t = " << c.t;
  }
  expectNoError();
}

TEST_F(HypoCycloidTest, EvaluatesInTheWrittenOrder) {
  // Late times at which t - t / R instead of (1 - 1 / R) t lands on the next pixel.
  struct LateCase {
    float t;
    i16 x;
  };
  constexpr LateCase kCases[] = {{0x1.93251p+6f, 280}, {0x1.74fc36p+7f, 113}};
  dotParams(1).wheelRatio = 0.3f;
  dotParams(1).centerOffset = 0.1f;
  for (const LateCase& c : kCases) {
    program.patternTime = c.t;
    stepHypoCycloid(program, 1);
    EXPECT_EQ(dot(1).curX, c.x) << "t = " << c.t;
  }
}

TEST_F(HypoCycloidTest, AdvancesThePatternTimeByThreeStepsFirst) {
  params.dT = 0.25f;
  stepHypoCycloid(program, 1);
  EXPECT_EQ(program.patternTime, 0.75f);
  EXPECT_EQ(dot(1).curX, 188);
  EXPECT_EQ(dot(1).curY, 149);
  // The time is shared, so a step of the second dot advances it as well: with two cycloids it runs
  // twice as fast per generation.
  stepHypoCycloid(program, 2);
  EXPECT_EQ(program.patternTime, 1.5f);
}

// With R = 1 both 1 - R and 1 - 1 / R are 0, so the time drops out and u = -0.3, v = 0 remain.
TEST_F(HypoCycloidTest, AWheelAsLargeAsTheRingStandsStill) {
  dotParams(1).wheelRatio = 1.0f;
  dotParams(1).centerOffset = 0.3f;
  params.dT = 0.1f;
  for (int step = 0; step < 5; ++step) {
    stepHypoCycloid(program, 1);
    EXPECT_EQ(dot(1).curX, 111);
    EXPECT_EQ(dot(1).curY, 99);
  }
}

TEST_F(HypoCycloidTest, NoOffsetRunsOnACircle) {
  dotParams(1).centerOffset = 0.0f;
  params.dT = 0.05f;
  for (int step = 0; step < 40; ++step) {
    stepHypoCycloid(program, 1);
    const float u = program.parametricU;
    const float v = program.parametricV;
    // Without an offset just the circle of radius 1 - R = 0.5 is left. This holds for u and v; on
    // the screen the two axes are scaled differently.
    EXPECT_NEAR(std::sqrt(u * u + v * v), 0.5f, 1e-5f);
  }
}

TEST_F(HypoCycloidTest, AZeroWheelFailsBothFormulas) {
  dotParams(1).wheelRatio = 0.0f;
  params.dT = 0.5f;
  program.parametricU = 0.5f;
  program.parametricV = -0.5f;
  stepHypoCycloid(program, 1);
  expectError(kDivisionByZero, kLocationHypoDivisionY);
  // The time moves on by 3 * 0.5 even though neither formula gives a result.
  EXPECT_EQ(program.patternTime, 1.5f);
  EXPECT_EQ(program.parametricU, 0.5f);
  EXPECT_EQ(program.parametricV, -0.5f);
  EXPECT_EQ(dot(1).curX, 238);  // floor(318 * 0.5 * 0.5 + 159)
  EXPECT_EQ(dot(1).curY, 49);   // floor(198 * -0.5 * 0.5 + 99)
}

TEST_F(HypoCycloidTest, ATimeThatWouldOverflowStaysAndTheWheelRollsOnWithIt) {
  // 1e38 + 3 * 1e38 = 4e38 is beyond the largest float, about 3.4e38, so the new time is not
  // stored.
  params.dT = 1e38f;
  program.patternTime = 1e38f;
  stepHypoCycloid(program, 1);
  expectError(kOverflow, kLocationHypoTime);
  EXPECT_EQ(program.patternTime, 1e38f);
  const float u = program.parametricU;
  params.dT = 0.0f;
  params.lastErrorCode = 0;
  stepHypoCycloid(program, 1);  // the same time, reached without an overflow
  expectNoError();
  EXPECT_EQ(program.parametricU, u);
}

TEST_F(HypoCycloidTest, ATinyWheelWhoseFormulasOverflowStoresNothing) {
  struct TinyWheel {
    float wheelRatio;
    float t;
  };
  // 1 / 1e-39 overflows at once; with 1e-38, (1 - 1 / R) t overflows once t passes 3.4.
  constexpr TinyWheel kCases[] = {{1e-39f, 0.0f}, {1e-38f, 10.0f}};
  for (const TinyWheel& c : kCases) {
    SCOPED_TRACE(c.wheelRatio);
    dotParams(1).wheelRatio = c.wheelRatio;
    // Starting both cases from set values shows that neither the time nor u and v are touched by
    // the failure.
    program.patternTime = c.t;
    program.parametricU = 0.5f;
    program.parametricV = -0.5f;
    stepHypoCycloid(program, 1);
    expectError(kOverflow, kLocationHypoOverflowY);
    EXPECT_EQ(program.patternTime, c.t);
    EXPECT_EQ(program.parametricU, 0.5f);
    EXPECT_EQ(program.parametricV, -0.5f);
    EXPECT_EQ(dot(1).curX, 238);
    EXPECT_EQ(dot(1).curY, 49);
  }
}

TEST(ScaleToArea, MapsMinusOneToOneOntoTheArea) {
  ParameterSet params;
  EXPECT_EQ(scaleToAreaX(params, -1.0f), 0);
  EXPECT_EQ(scaleToAreaX(params, 0.0f), 159);
  EXPECT_EQ(scaleToAreaX(params, 0.999f), 317);
  EXPECT_EQ(scaleToAreaY(params, 0.0f), 99);
  EXPECT_EQ(scaleToAreaY(params, -0.999f), 0);
  // Values where areaMax * (v * 0.5 + 0.5) would floor to another pixel.
  EXPECT_EQ(scaleToAreaX(params, -0x1.9c2d42p-7f), 157);
  EXPECT_EQ(scaleToAreaY(params, 0x1.364d8cp-2f), 128);
  // Values that do not fit a coordinate give an empty result instead of a converted number; the
  // caller has to check for it.
  EXPECT_FALSE(scaleToAreaX(params, std::nanf("")).has_value());
  EXPECT_FALSE(scaleToAreaX(params, 1e30f).has_value());
}

class RandomDotsTest : public EngineTest {};

TEST_F(RandomDotsTest, DrawsXThenYFromOne) {
  for (int step = 0; step < 2000; ++step) {
    Random shadow = shadowRandom();
    // The shadow draws x before y, as the mover must; swapping them would give other values from
    // the same sequence. Draws start at 1, so row 0 and column 0 are not reached.
    const int x = shadow.randomUpTo(318);
    const int y = shadow.randomUpTo(198);
    stepRandomDots(program, 1);
    ASSERT_EQ(dot(1).curX, x);
    ASSERT_EQ(dot(1).curY, y);
    ASSERT_GE(dot(1).curX, 1);
    ASSERT_GE(dot(1).curY, 1);
  }
}

TEST_F(RandomDotsTest, IgnoresTheLowerBoundsOfTheArea) {
  params.areaMinX = 150;
  params.areaMaxX = 160;
  bool belowMinimum = false;
  for (int step = 0; step < 200; ++step) {
    stepRandomDots(program, 1);
    // Draws range over 1 to 160, so nearly all fall below the minimum of 150; one in 200 steps is
    // enough for the check, while the upper bound must hold at each step.
    belowMinimum = belowMinimum || dot(1).curX < 150;
    ASSERT_LE(dot(1).curX, 160);
  }
  EXPECT_TRUE(belowMinimum);
}

}  // namespace
}  // namespace z::test

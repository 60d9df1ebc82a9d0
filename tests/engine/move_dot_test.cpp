/*
 * Checks that moveDot saves the current position as the previous one and then runs the mover
 * chosen by the dot's type. The fixture gives the five movers landing points that tell them apart,
 * and landing() predicts them. A copy of the random generator, taken just before each move,
 * replays the draws the engine must make; comparing the generator states afterwards shows that it
 * made no more and no fewer.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/error_locations.h"
#include "engine_fixture.h"

namespace z::test {
namespace {

// Each mover set up so that its landing point from (100, 100) gives it away.
class MoveDotTest : public EngineTest {
 protected:
  // With these values the cycloid's u is -0.3 at any time, and 318 * -0.3 * 0.5 + 159 = 111.3
  // gives column 111.
  MoveDotTest() {
    DotParams& p = dotParams(1);
    p.rho = 1.0f;  // Worm and Walker go straight on
    p.headingX = 1;
    p.headingY = 0;
    p.walkLength = 10;
    p.gliderK = {1.0f, 1.0f};  // B = 0: the glider sits in the middle
    p.wheelRatio = 1.0f;       // the hypo cycloid stands still at (111, 99)
    p.centerOffset = 0.3f;
  }

  // Where mover k - 1 lands from (100, 100), consuming its own draws from `shadow`.
  static AreaPoint landing(int k, Random& shadow) {
    // The first two movers use one draw even though they go straight on, and the glider and the
    // cycloid use none. Leaving out a draw here would shift the shadow against the engine's
    // sequence.
    switch (k) {
      case 1:
        shadow.rnd();
        return {101, 100};
      case 2:
        shadow.rnd();
        return {110, 100};
      case 3:
        return {159, 99};
      case 4: {
        const auto x = static_cast<i16>(shadow.randomUpTo(318));
        return {x, static_cast<i16>(shadow.randomUpTo(198))};
      }
      default:
        return {111, 99};
    }
  }
};

TEST_F(MoveDotTest, EachDotTypeRunsItsMoverAndRemembersThePreviousPosition) {
  for (int type = 0; type <= 4; ++type) {
    dotParams(1).dotType = static_cast<i16>(type);
    placeDot(1, 100, 100);
    setPrevious(1, 7, 7);
    Random shadow = shadowRandom();
    const AreaPoint want = landing(type + 1, shadow);
    moveDot(program, 1);
    EXPECT_EQ(dot(1).prevX, 100) << "type " << type;
    EXPECT_EQ(dot(1).prevY, 100) << "type " << type;
    EXPECT_EQ(dot(1).curX, want.x) << "type " << type;
    EXPECT_EQ(dot(1).curY, want.y) << "type " << type;
    EXPECT_EQ(program.display.random.state(), shadow.state()) << "type " << type;
  }
  expectNoError();
}

TEST_F(MoveDotTest, OtherTypesPickAMoverAtRandomAtEveryStep) {
  // Type + 1 for these values is 6, 0 and 255. They fit no mover but raise no error, unlike the
  // next values outward, -2 and 255.
  for (const i16 type : {i16{5}, i16{-1}, i16{254}}) {
    dotParams(1).dotType = type;
    int seen[6] = {};
    for (int step = 0; step < 300; ++step) {
      // Position and heading are put back before each step, because landing() holds just for a dot
      // at (100, 100) heading right.
      placeDot(1, 100, 100);
      dotParams(1).headingX = 1;
      dotParams(1).headingY = 0;
      Random shadow = shadowRandom();
      // The pick of the mover comes first in the sequence, before the draws of the mover itself.
      const int k = shadow.randomUpTo(5);
      ++seen[k];
      const AreaPoint want = landing(k, shadow);
      moveDot(program, 1);
      ASSERT_EQ(dot(1).curX, want.x) << "type " << type << " step " << step << " k " << k;
      ASSERT_EQ(dot(1).curY, want.y) << "type " << type << " step " << step << " k " << k;
      ASSERT_EQ(program.display.random.state(), shadow.state());
    }
    // An even choice gives each mover about 300 / 5 = 60 steps, so 30 leaves ample room for
    // chance.
    for (int k = 1; k <= 5; ++k) EXPECT_GT(seen[k], 30) << "mover " << k << " rarely chosen";
  }
  expectNoError();
}

TEST_F(MoveDotTest, TypesFarOutOfRangeAlsoReportAnIllegalFunctionCall) {
  for (const i16 type : {i16{-2}, i16{255}, i16{32767}, i16{-32768}}) {
    // Cleared in each round so that an error from the type before cannot satisfy the check.
    params.lastErrorCode = 0;
    dotParams(1).dotType = type;
    placeDot(1, 100, 100);
    Random shadow = shadowRandom();
    // The generator is passed by reference, so landing() continues after the draw that picked the
    // mover.
    const AreaPoint want = landing(shadow.randomUpTo(5), shadow);
    moveDot(program, 1);
    expectError(kIllegalFunctionCall, kLocationDotTypeSelector);
    EXPECT_EQ(dot(1).curX, want.x) << "type " << type;
    EXPECT_EQ(dot(1).curY, want.y) << "type " << type;
  }
}

TEST_F(MoveDotTest, MovesOnlyTheDotItIsGiven) {
  dotParams(2).dotType = 3;
  placeDot(1, 100, 100);
  setPrevious(1, 5, 6);
  placeDot(2, 50, 60);
  moveDot(program, 2);
  EXPECT_EQ(dot(2).prevX, 50);
  EXPECT_EQ(dot(2).prevY, 60);
  EXPECT_EQ(dot(1).curX, 100);
  EXPECT_EQ(dot(1).prevX, 5);
  EXPECT_EQ(dot(1).prevY, 6);
}

// The previous position is still updated, so it equals the current one.
TEST_F(MoveDotTest, AWormWithoutHeadingStandsStill) {
  dotParams(1).headingX = 0;
  placeDot(1, 40, 30);
  moveDot(program, 1);
  EXPECT_EQ(dot(1).prevX, 40);
  EXPECT_EQ(dot(1).curX, 40);
  EXPECT_EQ(dot(1).prevY, 30);
  EXPECT_EQ(dot(1).curY, 30);
}

}  // namespace
}  // namespace z::test

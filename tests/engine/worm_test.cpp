/*
 * Checks single steps of stepWorm: whether the dot turns, which heading it takes and where it
 * lands. Random turns are predicted by copying the engine's generator before the step and making
 * the expected draws on the copy, first the one compared with rho, then those of the turning
 * table. Comparing the final states as well pins the number of draws, not only their result. The
 * edge tests set rho to 1 so that no turn disturbs the heading, and vary position, heading and
 * length instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/engine.h"
#include "engine/error_locations.h"
#include "engine/movers.h"
#include "engine_fixture.h"

namespace z::test {
namespace {

using Heading = std::pair<int, int>;

class WormTest : public EngineTest {
 protected:
  // Starts well away from the edges, where a bounce would reverse a heading and look like a turn.
  WormTest() { placeDot(1, 100, 100); }

  // The heading lives in the dot's parameters and stepWorm overwrites it there, so a trial that
  // needs a known start must set it again.
  void setHeading(int hx, int hy) {
    dotParams(1).headingX = static_cast<i16>(hx);
    dotParams(1).headingY = static_cast<i16>(hy);
  }
  Heading heading() { return {dotParams(1).headingX, dotParams(1).headingY}; }
  // A turning step (rho 0) under the given strategy and laterality.
  void turnWith(int strategy, int laterality) {
    // No draw is below 0, so the step is bound to turn.
    dotParams(1).rho = 0.0f;
    dotParams(1).turnStrategy = static_cast<i16>(strategy);
    dotParams(1).laterality = static_cast<i16>(laterality);
    stepWorm(program, 1, 1);
  }
  // The random state after n more draws.
  std::uint32_t stateAfter(Random shadow, int n) {
    // shadow is passed by value, so the caller's generator stays where it was.
    for (int i = 0; i < n; ++i) shadow.rnd();
    return shadow.state();
  }
};

TEST_F(WormTest, GoesStraightOnWhenTheDrawIsBelowRho) {
  dotParams(1).rho = 1.0f;
  dotParams(1).laterality = 1;
  setHeading(1, -1);
  for (int step = 1; step <= 5; ++step) {
    const Random shadow = shadowRandom();
    stepWorm(program, 1, 1);
    EXPECT_EQ(program.display.random.state(), stateAfter(shadow, 1)) << "one rnd per step";
    EXPECT_EQ(heading(), Heading(1, -1));
    EXPECT_EQ(dot(1).curX, 100 + step);
    EXPECT_EQ(dot(1).curY, 100 - step);
  }
}

TEST_F(WormTest, TheRhoDrawDecidesWhetherToTurn) {
  dotParams(1).turnStrategy = 2;  // table B row 0: one draw after the rho test
  for (int trial = 0; trial < 50; ++trial) {
    setHeading(1, 1);
    Random shadow = shadowRandom();
    const float r = shadow.rnd();
    dotParams(1).rho = 0.5f;
    stepWorm(program, 1, 1);
    const bool turned = heading() != Heading(1, 1);
    // The comparison is strict: a draw below rho goes straight on, a draw equal to it turns.
    EXPECT_EQ(turned, !(r < 0.5f)) << "r = " << r;
    // shadow has already made the rho draw, so going straight adds nothing and this turn adds one.
    EXPECT_EQ(program.display.random.state(), stateAfter(shadow, turned ? 1 : 0));
  }
}

TEST_F(WormTest, TableARowZeroTakesADiagonalFromTwoDraws) {
  // Besides 0, these lateralities also end in row 0 without an error; -1 and 254 are the outermost
  // values accepted, as -2 and 255 are reported.
  for (const int laterality : {0, 3, -1, 254, 7}) {
    for (int trial = 0; trial < 8; ++trial) {
      setHeading(0, 1);
      Random shadow = shadowRandom();
      shadow.rnd();
      // randomUpTo(2) yields 1 or 2, which this maps to -1 or 1. The x draw must come before the y
      // draw to match the engine.
      const int hx = 2 * shadow.randomUpTo(2) - 3;
      const int hy = 2 * shadow.randomUpTo(2) - 3;
      turnWith(1, laterality);
      EXPECT_EQ(heading(), Heading(hx, hy)) << "laterality " << laterality;
      EXPECT_EQ(program.display.random.state(), shadow.state());
    }
  }
  expectNoError();
}

struct RightAngleCase {
  Heading from;
  bool becomesHorizontal;
};

TEST_F(WormTest, RowOneTurnsByARightAngleInBothTables) {
  // Only the x part decides the new axis: nonzero x turns vertical, so (1, 1) does too, while zero
  // x turns horizontal, so even a still (0, 0) starts moving.
  constexpr RightAngleCase kCases[] = {
      {{1, 0}, false}, {{-1, 0}, false}, {{0, 1}, true}, {{0, -1}, true},
      {{1, 1}, false}, {{-1, 1}, false}, {{0, 0}, true},
  };
  for (const int strategy : {1, 2, 0}) {
    for (const RightAngleCase& c : kCases) {
      setHeading(c.from.first, c.from.second);
      Random shadow = shadowRandom();
      shadow.rnd();
      const int sign = 2 * shadow.randomUpTo(2) - 3;
      turnWith(strategy, 1);
      const Heading want = c.becomesHorizontal ? Heading(sign, 0) : Heading(0, sign);
      EXPECT_EQ(heading(), want) << "strategy " << strategy << " from (" << c.from.first << ","
                                 << c.from.second << ")";
      EXPECT_EQ(program.display.random.state(), shadow.state()) << "a single draw";
    }
  }
}

TEST_F(WormTest, TableARowTwoRedrawsUntilTheHeadingMoves) {
  std::set<Heading> seen;
  for (int trial = 0; trial < 200; ++trial) {
    setHeading(1, 0);
    Random shadow = shadowRandom();
    shadow.rnd();
    int hx = 0;
    int hy = 0;
    // Both parts are drawn again when they come out (0, 0), so a trial can use more than two
    // draws. Nine pairs less that one leave the eight headings counted at the end.
    while (hx == 0 && hy == 0) {
      hx = shadow.randomUpTo(3) - 2;
      hy = shadow.randomUpTo(3) - 2;
    }
    turnWith(1, 2);
    ASSERT_EQ(heading(), Heading(hx, hy));
    ASSERT_EQ(program.display.random.state(), shadow.state());
    seen.insert(heading());
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(WormTest, TableBRowZeroReversesOneAxis) {
  // Strategy 1 selects table A; the other values, such as 0, -7 and 32767, fall to table B.
  for (const int strategy : {2, 0, -7, 32767}) {
    for (int trial = 0; trial < 8; ++trial) {
      setHeading(1, -1);
      Random shadow = shadowRandom();
      shadow.rnd();
      // 1 reverses x and 2 reverses y, so (1, -1) becomes (-1, -1) or (1, 1).
      const int k = shadow.randomUpTo(2);
      turnWith(strategy, 3);
      EXPECT_EQ(heading(), k == 1 ? Heading(-1, -1) : Heading(1, 1)) << "strategy " << strategy;
      EXPECT_EQ(program.display.random.state(), shadow.state());
    }
  }
}

TEST_F(WormTest, TableBRowZeroLeavesAZeroHeadingStill) {
  setHeading(0, 0);
  // Row 0 only changes a sign, and a zero has none to change, so the dot stays put however often
  // it turns.
  for (int step = 0; step < 20; ++step) turnWith(2, 0);
  EXPECT_EQ(heading(), Heading(0, 0));
  EXPECT_EQ(dot(1).curX, 100);
  EXPECT_EQ(dot(1).curY, 100);
}

// Table B row 2 from (1, 1): the axis draw a (1 = x) and the step delta decide the turn.
TEST_F(WormTest, TableBRowTwoStepsOneComponentWithWrap) {
  struct Outcome {
    int a;
    int delta;
    Heading heading;
  };
  // Each part runs through -1, 0, 1 in a ring: 1 + 1 wraps to -1, while 1 - 1 gives 0.
  constexpr Outcome kFromOneOne[] = {
      {1, 1, {-1, 1}}, {1, -1, {0, 1}}, {0, 1, {1, -1}}, {0, -1, {1, 0}}};
  std::set<Heading> seen;
  for (int trial = 0; trial < 100; ++trial) {
    setHeading(1, 1);
    Random shadow = shadowRandom();
    shadow.rnd();
    const int a = shadow.randomUpTo(2) - 1;
    const int delta = 2 * shadow.randomUpTo(2) - 3;
    turnWith(2, 2);
    for (const Outcome& o : kFromOneOne) {
      if (o.a == a && o.delta == delta) {
        EXPECT_EQ(heading(), o.heading);
      }
    }
    EXPECT_EQ(program.display.random.state(), shadow.state());
    seen.insert(heading());
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(WormTest, TableBRowTwoDrawsAgainRatherThanStop) {
  std::set<Heading> seen;
  int redraws = 0;
  for (int trial = 0; trial < 200; ++trial) {
    setHeading(1, 0);
    Random shadow = shadowRandom();
    shadow.rnd();
    // From (1, 0) only x with delta -1 would stop the dot; it is drawn again.
    int draws = 0;
    // Each attempt costs two draws, axis and delta, and the engine must repeat both. From (1, 0)
    // the results left are (-1, 0), (1, 1) and (1, -1).
    bool stops = true;
    while (stops) {
      const int a = shadow.randomUpTo(2) - 1;
      const int delta = 2 * shadow.randomUpTo(2) - 3;
      draws += 2;
      stops = a == 1 && delta == -1;
    }
    redraws += draws > 2 ? 1 : 0;
    turnWith(2, 2);
    ASSERT_EQ(program.display.random.state(), shadow.state());
    seen.insert(heading());
  }
  EXPECT_EQ(seen, (std::set<Heading>{{1, 1}, {1, -1}, {-1, 0}}));
  // Makes sure that some trial really met the stopping pair; otherwise the redraw would go
  // untested.
  EXPECT_GT(redraws, 0);
}

TEST_F(WormTest, LateralityFarOutOfRangeReportsAndTakesRowZero) {
  for (const int laterality : {-2, 255, 32767, -32768}) {
    // Cleared for each value, so that an error left by the previous one cannot satisfy the check.
    params.lastErrorCode = 0;
    setHeading(1, 1);
    Random shadow = shadowRandom();
    shadow.rnd();
    const int k = shadow.randomUpTo(2);
    turnWith(2, laterality);
    expectError(kIllegalFunctionCall, kLocationLateralitySelector);
    EXPECT_EQ(heading(), k == 1 ? Heading(-1, 1) : Heading(1, -1));
  }
}

TEST_F(WormTest, LateralityIsOnlyConsultedWhenTurning) {
  // This value would be reported if it were looked up, so the absence of an error shows that a
  // straight step does not read it.
  dotParams(1).laterality = 999;
  dotParams(1).rho = 1.0f;
  setHeading(1, 0);
  stepWorm(program, 1, 1);
  expectNoError();
}

TEST_F(WormTest, LateralityThreeBehavesLikeZero) {
  for (const int strategy : {1, 2}) {
    Random start = shadowRandom();
    setHeading(1, 0);
    placeDot(1, 100, 100);
    turnWith(strategy, 0);
    const Heading afterZero = heading();
    // Puts the generator back to its state before the first turn, so both lateralities see the
    // same draws and any difference comes from the row.
    program.display.random = start;
    setHeading(1, 0);
    placeDot(1, 100, 100);
    turnWith(strategy, 3);
    EXPECT_EQ(heading(), afterZero) << "strategy " << strategy;
  }
}

struct BounceCase {
  i16 x;
  i16 y;
  Heading from;
  i16 length;
  AreaPoint lands;
  Heading after;
};

TEST_F(WormTest, BouncesOffTheEdgesOfTheArea) {
  // Each axis is tested by itself against 1 to 318 or 1 to 198, and only the one that would leave
  // is reversed. From x = 315 with length 10, 325 is outside, so the dot goes to 305 instead.
  const BounceCase kCases[] = {
      {318, 100, {1, 0}, 1, {317, 100}, {-1, 0}},             // at areaMaxX heading +1
      {315, 100, {1, 0}, 10, {305, 100}, {-1, 0}},            // Random Walker of length 10
      {318, 198, {1, 1}, 1, {317, 197}, {-1, -1}},            // a corner reverses both
      {1, 1, {-1, -1}, 1, {2, 2}, {1, 1}},                    // the lower bounds
      {5, 100, {-1, 1}, 5, {10, 105}, {1, 1}},                // 0 would lie outside
      {300, 196, {0, 1}, 3, {300, 193}, {0, -1}},             // y alone
      {318, 100, {1, 0}, 0, {318, 100}, {1, 0}},              // length 0 stays put
      {159, 99, {1, 1}, 159, {318, 198}, {1, 1}},             // exactly onto the far edges
      {100, 100, {32767, 0}, 32767, {101, 100}, {32767, 0}},  // the 16-bit product is 1
  };
  dotParams(1).rho = 1.0f;
  for (const BounceCase& c : kCases) {
    placeDot(1, c.x, c.y);
    setHeading(c.from.first, c.from.second);
    stepWorm(program, 1, c.length);
    EXPECT_EQ(dot(1).curX, c.lands.x) << "from " << c.x << "," << c.y;
    EXPECT_EQ(dot(1).curY, c.lands.y) << "from " << c.x << "," << c.y;
    EXPECT_EQ(heading(), c.after) << "from " << c.x << "," << c.y;
  }
}

// Neither direction lands inside: the heading ends as it began and the step is clamped.
TEST_F(WormTest, AStepThatCannotBounceBackIsClampedIntoTheArea) {
  // From 159 with length 200, both 359 and -41 are outside. Reversing twice restores the heading,
  // and the first target is clamped, to 318 here. Sums wrap to 16 bits before the test: 318 +
  // 32767 becomes -32451, so that dot lands on the left edge.
  const BounceCase kCases[] = {
      {159, 99, {1, 0}, 200, {318, 99}, {1, 0}},
      {159, 99, {-1, 0}, 200, {1, 99}, {-1, 0}},
      {159, 99, {0, 1}, 150, {159, 198}, {0, 1}},
      {0, 99, {0, 0}, 1, {1, 99}, {0, 0}},  // left at x = 0 by a glider
      {100, 0, {0, 0}, 1, {100, 1}, {0, 0}},
      {-999, 500, {0, 0}, 5, {1, 198}, {0, 0}},
      {100, 100, {-32768, 0}, 1, {1, 100}, {-32768, 0}},  // -(-32768) wraps to itself
      {318, 100, {1, 0}, 32767, {1, 100}, {1, 0}},        // 318 + 32767 wraps negative
      {100, 100, {1, 0}, -32768, {1, 100}, {1, 0}},
      {100, 100, {2, 0}, 16384, {1, 100}, {2, 0}},  // +-32768 either way
  };
  dotParams(1).rho = 1.0f;
  for (const BounceCase& c : kCases) {
    placeDot(1, c.x, c.y);
    setHeading(c.from.first, c.from.second);
    stepWorm(program, 1, c.length);
    EXPECT_EQ(dot(1).curX, c.lands.x) << "from " << c.x << "," << c.y << " length " << c.length;
    EXPECT_EQ(dot(1).curY, c.lands.y) << "from " << c.x << "," << c.y << " length " << c.length;
    EXPECT_EQ(heading(), c.after) << "from " << c.x << "," << c.y << " length " << c.length;
  }
}

TEST_F(WormTest, TheSquareAreaBoundsTheWalk) {
  // The bound comes from params, not from the screen: 198 + 1 is outside now, so the dot turns
  // back to 197.
  params.areaMaxX = 198;
  dotParams(1).rho = 1.0f;
  placeDot(1, 198, 50);
  setHeading(1, 0);
  stepWorm(program, 1, 1);
  EXPECT_EQ(dot(1).curX, 197);
  EXPECT_EQ(heading(), Heading(-1, 0));
}

}  // namespace
}  // namespace z::test

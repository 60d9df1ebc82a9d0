/*
 * Calls generationStep one step at a time and checks its random draws, the ring, the slot colours,
 * age and time, and when it reports the end of a pattern; then checks how startNewPattern and
 * fitDrawingArea prepare one. Several tests copy the random generator before a call and draw from
 * the copy to predict the result, so the number and order of draws are part of what is tested. The
 * fixture's pattern keeps other draws out of the way.
 */
#include "shell/main_loop.h"

#include "model/state_operations.h"
#include "program_fixture.h"

namespace z::test {
namespace {

// A pattern whose steps draw nothing from the generator but the loop's own three numbers:
// dot 2 alone moves, as a hypo cycloid (no draws), and the slot colour is kept.
class MainLoopTest : public ProgramTest {
 protected:
  MainLoopTest() {
    ParameterSet& p = program.params;
    p.transferType = 1;
    p.dot(2).dotType = 4;
    p.dot(2).wheelRatio = 0.5f;
    p.colorStrategy = 1;
    p.generationsOnScreen = 3;
    p.numberOfPalettes = 2;
    p.boredomThreshold = 5;
    for (GenerationRecord& r : program.ring.slots) r.color = 2;
    clearGenerations(program);
  }
  // Draws from a copy, so asking does not move the program's generator. It must be called before
  // the step it predicts.
  std::uint32_t stateAfterDraws(int n) {
    Random copy = program.display.random;
    for (int i = 0; i < n; ++i) copy.rnd();
    return copy.state();
  }
};

TEST_F(MainLoopTest, EveryStepDrawsThreeNumbersEvenWithoutAutoRun) {
  // The fluidity is not zero, so the unchanged background is due to AutoRun being off, while the
  // numbers are drawn regardless.
  program.params.backgroundFluidity = 1.0f;
  const std::uint32_t expected = stateAfterDraws(3);
  generationStep(program);
  EXPECT_EQ(program.display.random.state(), expected);
  EXPECT_EQ(program.run.backgroundColor, 0);  // no drift without AutoRun
}

TEST_F(MainLoopTest, RingAdvancesAndWrapsAtTheRingSize) {
  struct Case {
    i16 generations;
    std::vector<int> slots;  // currentSlot after each step
  } cases[] = {
      {3, {2, 3, 1, 2}},
      {1, {1, 1, 1}},
      {-5, {1, 1}},    // negative behaves like 1
      {0, {1, 1, 1}},  // all generations stay: the slot is overwritten
  };
  for (const Case& c : cases) {
    program.params.generationsOnScreen = c.generations;
    // The program carries over from case to case, so each one starts again from slot 1. With three
    // generations the slots then go 2, 3 and back to 1.
    program.ring.currentSlot = 1;
    for (int expected : c.slots) {
      generationStep(program);
      EXPECT_EQ(program.ring.currentSlot, expected) << "generations " << c.generations;
    }
  }
}

TEST_F(MainLoopTest, ARingSizeAboveFortyNeverLeavesTheRing) {
  program.params.generationsOnScreen = 32767;
  // A hundred steps would pass the end of a forty-slot ring twice over if the large count were
  // used as it is.
  for (int i = 0; i < 100; ++i) {
    generationStep(program);
    ASSERT_GE(program.ring.currentSlot, 1);
    ASSERT_LE(program.ring.currentSlot, kRingSize);
  }
}

TEST_F(MainLoopTest, KeepGenerationsHoldsTheRing) {
  program.run.keepGenerations = 1;
  // Slot 5 is beyond the three generations of the fixture, so both advancing and wrapping would
  // change it.
  program.ring.currentSlot = 5;
  generationStep(program);
  EXPECT_EQ(program.ring.currentSlot, 5);
}

TEST_F(MainLoopTest, SlotColourStrategies) {
  // Strategy 3 adds one and subtracts 3 once if the result is too large: 7 becomes 8, then 5; 3
  // becomes 4, then 1. From -1 it reaches 0, which is replaced by a random colour. Where random is
  // true, after is not used.
  struct Case {
    i16 strategy;
    i16 before;
    bool random;  // a fresh 1..3
    i16 after;
  } cases[] = {
      {3, 7, false, 5},                      // 8 minus 3, once
      {3, 3, false, 1}, {1, -1, false, -1},  // nothing replaces a negative colour
      {2, 0, true, 0},  {3, -1, true, 0},    // becomes 0, then random
      {4, 2, true, 0},
  };
  for (const Case& c : cases) {
    program.params.colorStrategy = c.strategy;
    program.ring.currentSlot = 1;
    program.ring.slot(1).color = c.before;
    Random copy = program.display.random;
    // The prediction holds only while the colour is the first number drawn in a step; a draw
    // placed before it would break these cases.
    const int fresh = copy.randomUpTo(3);
    generationStep(program);
    EXPECT_EQ(program.ring.slot(1).color, c.random ? fresh : c.after)
        << "strategy " << c.strategy << " from " << c.before;
  }
}

TEST_F(MainLoopTest, TransferTypeOutsideTheSelectorRangeRaisesOnceAndChoosesAtRandom) {
  program.params.transferType = -1;
  // Every step meets the same bad value, but no key comes between, so the cue sounds once.
  for (int i = 0; i < 5; ++i) generationStep(program);
  EXPECT_EQ(program.params.lastErrorCode, kIllegalFunctionCall);
  EXPECT_EQ(sounds.requests, std::vector<std::string>{"tune mfo3f8f8c8"});
}

TEST_F(MainLoopTest, APatternTimeThatWouldOverflowStaysWithOneCue) {
  // Twice this is 3.4e38, just under the largest float of about 3.403e38. The time therefore stops
  // after two steps and keeps that value.
  program.params.dT = 1.7e38f;
  program.params.dot(2).dotType = 3;  // random dots: only the loop moves the time on
  for (int i = 0; i < 5; ++i) generationStep(program);
  EXPECT_EQ(program.patternTime, 2.0f * 1.7e38f);  // the third sum would overflow
  EXPECT_EQ(program.params.lastErrorCode, kOverflow);
  EXPECT_EQ(program.params.lastErrorLocation, 202);
  EXPECT_EQ(sounds.requests, std::vector<std::string>{"tune mfo3f8f8c8"});
}

TEST_F(MainLoopTest, PatternAgeCountsNewClockSeconds) {
  // Matches the host's clock, so the first step sees no new second. Of the two steps at second 1
  // only the first counts.
  program.rememberedTime = formatClockTime({12, 0, 0, 0});
  generationStep(program);
  EXPECT_EQ(program.params.patternAge, 0);
  host.time.seconds = 1;
  generationStep(program);
  generationStep(program);
  EXPECT_EQ(program.params.patternAge, 1);
}

TEST_F(MainLoopTest, BoredomEndsAPatternOnlyInAutoRunAndSkipsThePoll) {
  ParameterSet& p = program.params;
  // With rho at 1 and an age of 6 past the threshold of 5, only AutoRun being off keeps the first
  // step from ending the pattern.
  p.boredomRho = 1.0f;
  p.patternAge = 6;
  host.pushKeys({"k"});
  program.run.autoRun = 0;
  EXPECT_FALSE(generationStep(program));  // reads "k"
  EXPECT_EQ(program.run.keepGenerations, 1);
  program.run.autoRun = 1;
  host.pushKeys({" "});
  EXPECT_TRUE(generationStep(program));
  EXPECT_EQ(host.keys.size(), 1u);  // the space waits for the next pattern's first step
}

TEST_F(MainLoopTest, SpaceAsksForANewPattern) {
  host.pushKeys({" "});
  EXPECT_TRUE(generationStep(program));
  // The request is used up by the step that reports it, so the next one goes on normally.
  EXPECT_FALSE(generationStep(program));
}

TEST_F(MainLoopTest, NewPatternPlacesBothDotsInTheMiddleAndEmptiesTheRing) {
  program.run.keepGenerations = 1;
  for (i16 seed = 0; seed < 30; ++seed) {
    program.display.random.seedRandom(seed);
    startNewPattern(program);
    const ParameterSet& p = program.params;
    // The seeds give patterns with different symmetries. With 8 the area ends at 198, so the
    // middle is 99; otherwise it ends at 318 and the middle is 159.
    const i16 middle = p.symmetries == 8 ? 99 : 159;
    EXPECT_EQ(program.dot(1).curX, middle);
    EXPECT_EQ(program.dot(2).curX, middle);
    EXPECT_EQ(program.dot(2).curY, 99);
    EXPECT_EQ(program.dot(1).prevY, kNoPreviousPoint);
    EXPECT_EQ(program.run.keepGenerations, 0);
    EXPECT_EQ(program.ring.currentSlot, 1);
    EXPECT_EQ(program.ring.slot(1).color, p.baseColor);
    EXPECT_EQ(program.ring.slot(7).mode, -1);
    EXPECT_EQ(program.patternTime, 0.0f);
  }
}

TEST_F(MainLoopTest, NewPatternKeepsThePreviousOneAsLastPattern) {
  program.display.random.seedRandom(1);
  startNewPattern(program);
  // Copied because the second start overwrites the parameters in place.
  const PatternFields first = program.params;
  startNewPattern(program);
  EXPECT_EQ(program.params.lastPattern, first);
}

TEST(FitDrawingArea, SquaresForEightCopiesAndPullsDotsIn) {
  TestHost host;
  Program program(host, ".");
  ParameterSet& p = program.params;
  p.symmetries = 8;
  // 300 is outside the smaller area and is pulled to its edge at 198. The other dot is inside,
  // with 198 itself still allowed, and must not move. The offset of 60 is half of 318 - 198.
  program.dot(1).curX = 300;
  program.dot(2).curX = 5;
  program.dot(2).curY = 198;
  fitDrawingArea(program);
  EXPECT_EQ(p.areaMinX, 1);
  EXPECT_EQ(p.areaMaxX, 198);
  EXPECT_EQ(p.areaMaxY, 198);
  EXPECT_EQ(p.areaOffsetX, 60);
  EXPECT_EQ(program.dot(1).curX, 198);
  EXPECT_EQ(program.dot(2).curX, 5);
  EXPECT_EQ(program.dot(2).curY, 198);
}

TEST(FitDrawingArea, KeepsTheAreaForOtherSymmetriesOrTheBug) {
  TestHost host;
  Program program(host, ".");
  ParameterSet& p = program.params;
  p.symmetries = 8;
  p.eightfoldPathBug = 1;
  fitDrawingArea(program);
  EXPECT_EQ(p.areaMaxX, 318);
  // Cleared so that the second half depends on the symmetry alone.
  p.eightfoldPathBug = 0;
  p.symmetries = 3;
  fitDrawingArea(program);
  EXPECT_EQ(p.areaMaxX, 318);
}

TEST(FitDrawingArea, BringsARingSizeAboveFortyBack) {
  TestHost host;
  Program program(host, ".");
  program.params.generationsOnScreen = 41;
  // Taken before the call, because fitting draws the new count from the same generator. Symmetries
  // is not set here: the count is limited without eight copies too.
  Random copy = program.display.random;
  fitDrawingArea(program);
  EXPECT_EQ(program.params.generationsOnScreen, copy.randomUpTo(40));
}

}  // namespace
}  // namespace z::test

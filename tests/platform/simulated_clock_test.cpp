/*
 * Checks a clock that derives the time of day and the timer ticks from a step number, a starting
 * second and a rate of steps per second. No real time is involved, so the same inputs give the
 * same answers.
 */
#include "platform/headless/simulated_clock.h"

#include <gtest/gtest.h>

namespace z::headless {
namespace {

struct ClockCase {
  int start;  // second of the day
  double stepsPerSecond;
  // Counted from the start of the run, not from midnight.
  std::int64_t step;
  int hours, minutes, seconds;
};

// Part seconds are cut off: at 2.5 steps per second, step 4 is 1.6 seconds and shows 1, while step
// 5 is exactly 2. Times past midnight wrap, so 86461 seconds from midnight read 00:01:01.
TEST(SimulatedClock, WholeSecondsPassAtTheGivenStepsPerSecond) {
  const int noon = 12 * 3600;
  const ClockCase cases[] = {
      {noon, 1000.0, 0, 12, 0, 0},
      {noon, 1000.0, 999, 12, 0, 0},
      {noon, 1000.0, 1000, 12, 0, 1},
      {noon, 1000.0, 60999, 12, 1, 0},
      {noon, 1000.0, 3600000, 13, 0, 0},
      {noon, 2.5, 4, 12, 0, 1},
      {noon, 2.5, 5, 12, 0, 2},
      {noon, 0.5, 1, 12, 0, 2},
      {23 * 3600 + 59 * 60 + 59, 1.0, 0, 23, 59, 59},
      {23 * 3600 + 59 * 60 + 59, 1.0, 1, 0, 0, 0},  // a new day begins
      {0, 1.0, 86400 + 61, 0, 1, 1},
  };
  for (const ClockCase& c : cases) {
    const TimeOfDay t = SimulatedClock(c.start, c.stepsPerSecond).timeOfDay(c.step);
    EXPECT_EQ(t.hours, c.hours) << c.step;
    EXPECT_EQ(t.minutes, c.minutes) << c.step;
    EXPECT_EQ(t.seconds, c.seconds) << c.step;
    EXPECT_EQ(t.hundredths, 0);
  }
}

struct TickCase {
  int secondOfDay;
  std::uint16_t ticks;
};

TEST(SimulatedClock, TicksCountFromMidnightAtTheTimerRateInSixteenBits) {
  // floor(s * 1193180 / 65536), low 16 bits.
  const TickCase cases[] = {
      {0, 0},          {1, 18}, {10, 182}, {3600, 7},  // 65543 ticks
      {12 * 3600, 88},                                 // 786520 ticks
      {86399, 157},                                    // 1573021 ticks
  };
  for (const TickCase& c : cases) {
    // At step 0 no time has passed, so the starting second alone decides the ticks.
    EXPECT_EQ(SimulatedClock(c.secondOfDay, 1000.0).clockTicks(0), c.ticks) << c.secondOfDay;
  }
}

TEST(SimulatedClock, TicksFollowTheSimulatedSeconds) {
  const SimulatedClock clock(0, 10.0);
  // Ticks come from whole seconds: 0.9 seconds would already be 16 ticks if the fraction counted.
  EXPECT_EQ(clock.clockTicks(9), 0);
  EXPECT_EQ(clock.clockTicks(10), 18);
  EXPECT_EQ(clock.clockTicks(100), 182);
}

TEST(SimulatedClock, AVanishinglySmallRateStillGivesATimeOfDay) {
  // The quotient, about 9e318, is beyond the range of a double and becomes infinity, which must
  // not be converted to an integer unchecked.
  const TimeOfDay t = SimulatedClock(0, 1e-300).timeOfDay(INT64_C(9000000000000000000));
  EXPECT_GE(t.hours, 0);
  EXPECT_LT(t.hours, 24);
}

}  // namespace
}  // namespace z::headless

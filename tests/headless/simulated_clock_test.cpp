#include "platform/headless/simulated_clock.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace z::headless {
namespace {

struct ClockCase {
  int start;  // second of the day
  StepRate stepsPerSecond;
  std::int64_t step;
  int hours, minutes, seconds;
};

// A clock started at the millisecond a step of another clock read turns its seconds at the
// same steps from there on (the start of a run from a pattern code), at whole rates up to
// 1000 steps a second, across midnight too.
TEST(SimulatedClock, AClockStartedAtAStepsMillisecondKeepsThatClocksSeconds) {
  const int lateEvening = 23 * 3600 + 59 * 60 + 50;
  for (const std::uint64_t rate : {1u, 7u, 10u, 250u, 999u, 1000u}) {
    for (const std::int64_t from : {0, 1, 6, 999, 12345, 99999}) {
      SimulatedClock original(lateEvening, {rate, 0});
      SimulatedClock continued =
          SimulatedClock::startingAt(original.millisecondOfStep(from), {rate, 0});
      EXPECT_EQ(continued.millisecondOfStep(0), original.millisecondOfStep(from));
      for (std::int64_t k = 0; k < 3 * static_cast<std::int64_t>(rate) + 5; ++k) {
        ASSERT_EQ(continued.timeOfDay(k), original.timeOfDay(from + k))
            << rate << " steps a second, from " << from << ", step " << k;
      }
    }
  }
}

TEST(SimulatedClock, WholeSecondsPassAtTheGivenStepsPerSecond) {
  const int noon = 12 * 3600;
  const ClockCase cases[] = {
      {noon, {1000, 0}, 0, 12, 0, 0},
      {noon, {1000, 0}, 999, 12, 0, 0},
      {noon, {1000, 0}, 1000, 12, 0, 1},
      {noon, {1000, 0}, 60999, 12, 1, 0},
      {noon, {1000, 0}, 3600000, 13, 0, 0},
      {noon, {25, -1}, 4, 12, 0, 1},
      {noon, {25, -1}, 5, 12, 0, 2},
      {noon, {5, -1}, 1, 12, 0, 2},
      {23 * 3600 + 59 * 60 + 59, {1, 0}, 0, 23, 59, 59},
      {23 * 3600 + 59 * 60 + 59, {1, 0}, 1, 0, 0, 0},  // a new day begins
      {0, {1, 0}, 86400 + 61, 0, 1, 1},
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
    EXPECT_EQ(SimulatedClock(c.secondOfDay, StepRate{1000, 0}).clockTicks(0), c.ticks)
        << c.secondOfDay;
  }
}

TEST(SimulatedClock, TicksFollowTheSimulatedSeconds) {
  SimulatedClock clock(0, StepRate{10, 0});
  EXPECT_EQ(clock.clockTicks(9), 0);
  EXPECT_EQ(clock.clockTicks(10), 18);
  EXPECT_EQ(clock.clockTicks(100), 182);
}

TEST(SimulatedClock, AVanishinglySmallRateStillGivesATimeOfDay) {
  // 9E18 steps at 1E-300 a second: 9E318 seconds, 16 hours past a whole number of days.
  const TimeOfDay t = SimulatedClock(0, StepRate{1, -300}).timeOfDay(INT64_C(9000000000000000000));
  EXPECT_EQ(t.hours * 3600 + t.minutes * 60 + t.seconds, 16 * 3600);
}

struct RateCase {
  const char* text;
  StepRate rate;
};

TEST(StepRate, KeepsTheDecimalValueAsWritten) {
  const RateCase cases[] = {
      {"1000", {1, 3}},
      {"2.5", {25, -1}},
      {".5", {5, -1}},
      {"5.", {5, 0}},
      {"0018.20", {182, -1}},
      {"1.1e3", {11, 2}},
      {"100.1", {1001, -1}},
      {"1E-300", {1, -300}},
      {"0.000123e+2", {123, -4}},
      {"999999999999999999", {999999999999999999, 0}},
  };
  for (const RateCase& c : cases) EXPECT_EQ(StepRate::parse(c.text), c.rate) << c.text;
}

TEST(StepRate, RefusesWhatIsNoPositiveNumberOrTooLong) {
  for (const char* text : {"", "0", "0.0", "-1", "+1", "1e", "e3", ".", "1e999", "1e-400", "inf",
                           "nan", "0x10", "1,5", "1.0000000000000000001"}) {
    EXPECT_EQ(StepRate::parse(text), std::nullopt) << text;
  }
}

struct ElapsedCase {
  StepRate rate;
  std::uint64_t step;
  std::uint64_t seconds;
};

TEST(StepRate, ElapsedSecondsAreExactEvenWhereBinaryFractionsFallShort) {
  const ElapsedCase cases[] = {
      {{11, -1}, 33, 30},  // 33 / 1.1 is 29.999999999999996 in binary floating point
      {{11, -1}, 32, 29},
      {{11, -1}, 110, 100},
      {{182, -1}, 182, 10},
      {{182, -1}, 181, 9},
      {{1, 3}, 999, 0},
      {{1, 3}, 1000, 1},
      {{3, 5}, 299999, 0},
      {{3, 5}, 300000, 1},
      {{1, 30}, UINT64_C(9000000000000000000), 0},
      {{3, -1}, UINT64_C(9000000000000000000), 19200},  // 3E19 seconds, past whole days
      {{7, -2}, 1, 14},                                 // 1 / 0.07 = 14.28...
  };
  for (const ElapsedCase& c : cases) {
    EXPECT_EQ(c.rate.elapsedSecondsModulo(c.step, 86400), c.seconds)
        << c.rate.digits << "E" << c.rate.exponent << " at step " << c.step;
  }
}

// Rates whose seconds begin at whole steps or between steps, and two beyond what 64 bits
// reckon exactly.
constexpr StepRate kRates[] = {{1000, 0}, {1, 3},   {11, -1}, {182, -1}, {7, -2},
                               {3, 0},    {25, -1}, {1, -3},  {3, 5}};
constexpr StepRate kVastRates[] = {{1, 30}, {1, -300}};

TEST(StepRate, TheNextSecondBeginsAtTheFirstStepThatReachesIt) {
  for (const StepRate& rate : kRates) {
    for (std::uint64_t step = 0; step < 2500; ++step) {
      const std::uint64_t next = rate.nextSecondStep(step);
      const std::uint64_t second = rate.elapsedSecondsModulo(step, 86400);
      ASSERT_GT(next, step);
      EXPECT_EQ(rate.elapsedSecondsModulo(next - 1, 86400), second)
          << rate.digits << "E" << rate.exponent << " at step " << step;
      EXPECT_NE(rate.elapsedSecondsModulo(next, 86400), second)
          << rate.digits << "E" << rate.exponent << " at step " << step;
    }
  }
  // Beyond 64 bits only the step itself is known to be in its second.
  for (const StepRate& rate : kVastRates) EXPECT_EQ(rate.nextSecondStep(5), 6u);
}

TEST(SimulatedClock, KeepsTheSecondItFoundOnlyWhileItLasts) {
  std::vector<StepRate> rates(std::begin(kRates), std::end(kRates));
  rates.insert(rates.end(), std::begin(kVastRates), std::end(kVastRates));
  for (const StepRate& rate : rates) {
    SimulatedClock clock(86399, rate);  // the first second crossed is midnight
    const auto expectFresh = [&](std::int64_t step) {
      SimulatedClock fresh(86399, rate);
      EXPECT_EQ(clock.timeOfDay(step), fresh.timeOfDay(step))
          << rate.digits << "E" << rate.exponent << " at step " << step;
      EXPECT_EQ(clock.clockTicks(step), fresh.clockTicks(step));
    };
    for (std::int64_t step = 0; step < 2500; ++step) expectFresh(step);
    // Going back, jumping ahead, and asking twice.
    for (const std::int64_t step : {3, 3, 2000, 1999, 1000, 0, 123456789}) expectFresh(step);
  }
}

}  // namespace
}  // namespace z::headless

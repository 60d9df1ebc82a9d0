#include "present/step_pacer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/cli/desktop_command_line.h"

namespace z::present {
namespace {

using Clock = StepPacer::Clock;
using std::chrono::milliseconds;

const Clock::time_point kStart = Clock::time_point{} + std::chrono::hours{1};

TEST(StepPacer, StepsFallDueAtTheRateCountedFromTheStart) {
  StepPacer pacer(250);
  // Steps that take no time at all wait 4 ms each; a slow step does not delay the ones
  // after it, which run at once until the schedule is met again.
  EXPECT_EQ(pacer.nextStepDue(kStart), kStart);
  EXPECT_EQ(pacer.nextStepDue(kStart), kStart + milliseconds{4});
  EXPECT_EQ(pacer.nextStepDue(kStart + milliseconds{4}), kStart + milliseconds{8});
  EXPECT_EQ(pacer.nextStepDue(kStart + milliseconds{20}), kStart + milliseconds{12});
  EXPECT_EQ(pacer.nextStepDue(kStart + milliseconds{20}), kStart + milliseconds{16});
  EXPECT_EQ(pacer.nextStepDue(kStart + milliseconds{20}), kStart + milliseconds{20});
  EXPECT_EQ(pacer.nextStepDue(kStart + milliseconds{20}), kStart + milliseconds{24});
}

TEST(StepPacer, FarBehindItStartsAfreshInsteadOfRacing) {
  StepPacer pacer(1000);
  pacer.nextStepDue(kStart);
  // Frozen for a second: the next steps are paced from then, not run flat out.
  const Clock::time_point thawed = kStart + std::chrono::seconds{1};
  EXPECT_EQ(pacer.nextStepDue(thawed), thawed);
  EXPECT_EQ(pacer.nextStepDue(thawed), thawed + milliseconds{1});
}

TEST(StepPacer, ANewRateStartsItsOwnCountAndMaxNeverWaits) {
  StepPacer pacer(10);
  pacer.nextStepDue(kStart);
  EXPECT_EQ(pacer.nextStepDue(kStart), kStart + milliseconds{100});
  pacer.setRate(100);
  EXPECT_TRUE(pacer.rateChanged());
  const Clock::time_point later = kStart + milliseconds{30};
  EXPECT_EQ(pacer.nextStepDue(later), later);
  EXPECT_FALSE(pacer.rateChanged());
  EXPECT_EQ(pacer.nextStepDue(later), later + milliseconds{10});
  pacer.setRate(std::nullopt);
  EXPECT_EQ(pacer.rate(), std::nullopt);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pacer.nextStepDue(later), later);
}

TEST(StepPacer, TheSpeedLadder) {
  // Faster from max stays max; slower from max is the top rung; from a rate between
  // rungs, the neighbouring rungs; below the lowest rung slower keeps the rate.
  const struct {
    std::optional<int> from;
    std::optional<int> slower;
    std::optional<int> faster;
  } cases[] = {
      {std::nullopt, 100000, std::nullopt},
      {100000, 50000, std::nullopt},
      {1000000, 100000, std::nullopt},
      {1000, 500, 2000},
      {700, 500, 1000},
      {30, 18, 60},
      {20, 18, 30},
      {cli::kPeriodSpeed, 15, 30},
      {15, 15, 18},
      {5, 5, 15},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(slowerSpeed(c.from), c.slower) << c.from.value_or(0);
    EXPECT_EQ(fasterSpeed(c.from), c.faster) << c.from.value_or(0);
  }
  // Walking down from max and back up passes every rung.
  std::vector<int> rungs;
  for (std::optional<int> s = slowerSpeed(std::nullopt); rungs.empty() || *s != rungs.back();
       s = slowerSpeed(s)) {
    rungs.push_back(*s);
  }
  // The period pace is one of them.
  EXPECT_EQ(rungs, (std::vector<int>{100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 250, 120,
                                     60, 30, cli::kPeriodSpeed, 15}));
  std::optional<int> up = 15;
  for (std::size_t i = rungs.size() - 1; i > 0; --i) {
    up = fasterSpeed(up);
    EXPECT_EQ(up, rungs[i - 1]);
  }
  EXPECT_EQ(fasterSpeed(up), std::nullopt);
}

}  // namespace
}  // namespace z::present

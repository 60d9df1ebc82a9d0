/*
 * Checks the text that clock times give and that Clock passes on its host's time and ticks, with a
 * TestHost standing in.
 */
#include "display/clock.h"

#include <gtest/gtest.h>

#include "support/test_host.h"

namespace z {
namespace {

TEST(ClockTime, HundredthsRoundTheSecondsWithCarry) {
  // The carry may run through every field, and midnight isn't wrapped: 23:59:59.50 gives 24:00:00.
  const std::pair<TimeOfDay, const char*> cases[] = {
      {{12, 0, 5, 49}, "12:00:05"},  {{12, 0, 5, 50}, "12:00:06"},   {{0, 0, 0, 0}, "00:00:00"},
      {{9, 59, 59, 50}, "10:00:00"}, {{23, 59, 59, 50}, "24:00:00"}, {{7, 8, 9, 99}, "07:08:10"},
      {{23, 59, 59, 49}, "23:59:59"}};
  for (const auto& [time, text] : cases) EXPECT_EQ(formatClockTime(time).view(), text);
}

TEST(ClockTime, ReadsTheHostsTimeAndTicks) {
  test::TestHost host;
  host.time = {13, 4, 27, 62};
  host.ticks = 0xBEEF;
  Clock clock(host);
  EXPECT_EQ(clock.clockText().view(), "13:04:28");
  EXPECT_EQ(clock.clockTicks(), 0xBEEF);
}

}  // namespace
}  // namespace z

/*
 * Checks the local clock, the tick conversion and the key queue. The clock keeps the calendar part
 * of the second it last read, so its answers are compared with those of a fresh clock. The queue
 * takes keys and errands from one thread and serves them to the thread that polls, until closing
 * it makes polls throw ProgramEnd.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "display/program_end.h"
#include "present/key_queue.h"
#include "present/system_clock.h"

namespace z::present {
namespace {

TEST(ClockTest, TicksAfterMidnightCountAt1193180Over65536AndKeepTheLow16Bits) {
  const struct {
    double seconds;
    std::uint16_t ticks;
  } cases[] = {{0.0, 0},        {0.05, 0},   {0.06, 1},     {1.0, 18},
               {3599.0, 65525}, {3600.0, 7}, {43200.5, 97}, {86399.99, 175}};
  for (const auto& c : cases) EXPECT_EQ(ticksAfterMidnight(c.seconds), c.ticks) << c.seconds;
}

TEST(ClockTest, LocalClockReadingIsConsistent) {
  const LocalClockReading r = LocalClock().read();
  EXPECT_GE(r.time.hours, 0);
  EXPECT_LE(r.time.hours, 23);
  EXPECT_GE(r.time.hundredths, 0);
  EXPECT_LE(r.time.hundredths, 99);
  // Rebuilds the whole seconds from the clock fields, so that the two forms of the reading must
  // describe the same instant, less than a second apart.
  const double whole = r.time.hours * 3600.0 + r.time.minutes * 60.0 + r.time.seconds;
  EXPECT_GE(r.secondsSinceMidnight, whole);
  EXPECT_LT(r.secondsSinceMidnight, whole + 1.0);
  EXPECT_NEAR((r.secondsSinceMidnight - whole) * 100.0, r.time.hundredths, 1.0);
}

// Within a second only the fraction moves on; the next second is worked out afresh. A clock
// that has read other times gives what a fresh clock gives for the same instant.
TEST(ClockTest, TheCalendarOfASecondIsKeptAndRenewedWhenTheSecondChanges) {
  using std::chrono::milliseconds;
  // A whole second, so the offsets of 120 and 870 milliseconds fall within one second and 1010
  // falls in the next.
  const auto base = std::chrono::system_clock::from_time_t(1'800'000'000);
  LocalClock clock;
  // The hours depend on the machine's time zone, so a fresh clock supplies the expected values
  // instead of fixed numbers.
  const auto expectSameAsFresh = [&](std::chrono::system_clock::time_point at) {
    const LocalClockReading kept = clock.readAt(at);
    const LocalClockReading fresh = LocalClock().readAt(at);
    EXPECT_EQ(kept.time.hours, fresh.time.hours);
    EXPECT_EQ(kept.time.minutes, fresh.time.minutes);
    EXPECT_EQ(kept.time.seconds, fresh.time.seconds);
    EXPECT_EQ(kept.time.hundredths, fresh.time.hundredths);
    EXPECT_EQ(kept.secondsSinceMidnight, fresh.secondsSinceMidnight);
    return kept;
  };
  const LocalClockReading first = expectSameAsFresh(base + milliseconds{120});
  const LocalClockReading later = expectSameAsFresh(base + milliseconds{870});
  EXPECT_EQ(later.time.seconds, first.time.seconds);
  EXPECT_EQ(later.time.hundredths, 87);
  const LocalClockReading next = expectSameAsFresh(base + milliseconds{1010});
  // The remainder covers a step from second 59 to 0.
  EXPECT_EQ(next.time.seconds, (first.time.seconds + 1) % 60);
  EXPECT_EQ(next.time.hundredths, 1);
  expectSameAsFresh(base + std::chrono::hours{5});  // hours later, and back
  // Time may also run backwards. The kept second must be replaced whenever it differs, not just
  // when the new one is later.
  expectSameAsFresh(base + milliseconds{500});
}

TEST(KeyQueueTest, KeysComeInOrderAndEmptyGivesNothing) {
  KeyQueue queue;
  EXPECT_EQ(queue.pop(), "");
  queue.push("a");
  queue.push(std::string{'\0', 72});
  queue.push("\r");
  EXPECT_EQ(queue.pop(), "a");
  EXPECT_EQ(queue.popWaiting(std::chrono::milliseconds{0}), (std::string{'\0', 72}));
  EXPECT_EQ(queue.pop(), "\r");
  EXPECT_EQ(queue.pop(), "");
}

TEST(KeyQueueTest, HoldsFifteenKeysLikeThePcAndDropsFurtherOnes) {
  KeyQueue queue;
  for (int i = 0; i < 20; ++i) queue.push(std::string(1, static_cast<char>('a' + i)));
  // Twenty keys go in and the last five, 'p' to 't', are lost without an error.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(queue.pop(), std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(queue.pop(), "");
  queue.push("z");
  EXPECT_EQ(queue.pop(), "z");
}

// The window's errands run on the polling thread, at its next poll of any kind, once each,
// before the key it takes; a paced wait for a key ends for one, so it is done at once.
TEST(KeyQueueTest, ErrandsRunOnThePollingThreadAtItsNextPoll) {
  KeyQueue queue;
  std::vector<std::string> done;
  // A default id matches no running thread, so the later comparison also fails if the errand never
  // ran.
  std::thread::id ranOn;
  std::thread window([&] {
    queue.post([&] {
      done.emplace_back("first");
      ranOn = std::this_thread::get_id();
    });
    queue.push("a");
    queue.post([&] { done.emplace_back("second"); });
  });
  // Joining first makes it certain that everything is queued, and lets this thread read the shared
  // variables without a race.
  window.join();
  EXPECT_TRUE(done.empty()) << "an errand ran before a poll";
  EXPECT_TRUE(queue.waitForKey(std::chrono::steady_clock::now()));
  EXPECT_EQ(queue.pop(), "a");
  // The second errand was posted after the key, yet it too has run by the time that key is
  // returned.
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(queue.pop(), "");
  // A further poll must not run the same errands again.
  EXPECT_EQ(done.size(), 2u);

  queue.post([&] { done.emplace_back("waiting"); });
  // An errand alone makes the wait report true, so true is no promise of a key: the popWaiting
  // after it returns an empty string.
  EXPECT_TRUE(queue.waitForKey(std::chrono::steady_clock::now() + std::chrono::seconds{5}));
  EXPECT_EQ(queue.popWaiting(std::chrono::seconds{5}), "");
  EXPECT_EQ(done.back(), "waiting");
}

TEST(KeyQueueTest, EveryPollAfterTheWindowClosedEndsTheProgram) {
  KeyQueue queue;
  queue.push("a");
  queue.close();
  for (int poll = 0; poll < 2; ++poll) {
    try {
      // The waiting key "a" is not delivered once the queue is closed; the poll throws instead.
      queue.pop();
      FAIL() << "the poll did not end the program";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.reason, ProgramEnd::Reason::WindowClosed);
    }
  }
  EXPECT_THROW(queue.popWaiting(std::chrono::milliseconds{0}), ProgramEnd);
}

}  // namespace
}  // namespace z::present

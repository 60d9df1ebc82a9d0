/*
 * Checks the conversion of seconds to timer ticks, the local clock reading, and a key queue that
 * keeps a bounded number of keys in order. Closing the queue turns later polls into a ProgramEnd
 * exception.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "display/program_end.h"
#include "platform/sdl/key_queue.h"
#include "platform/sdl/system_clock.h"

namespace z::sdl {
namespace {

// The 16-bit count wraps about once an hour: 3600 seconds make 65543 ticks, and 65543 - 65536
// leaves 7.
TEST(SdlClockTest, TicksAfterMidnightCountAt1193180Over65536AndKeepTheLow16Bits) {
  const struct {
    double seconds;
    std::uint16_t ticks;
  } cases[] = {{0.0, 0},        {0.05, 0},   {0.06, 1},     {1.0, 18},
               {3599.0, 65525}, {3600.0, 7}, {43200.5, 97}, {86399.99, 175}};
  for (const auto& c : cases) EXPECT_EQ(ticksAfterMidnight(c.seconds), c.ticks) << c.seconds;
}

TEST(SdlClockTest, LocalClockReadingIsConsistent) {
  const LocalClockReading r = readLocalClock();
  EXPECT_GE(r.time.hours, 0);
  EXPECT_LE(r.time.hours, 23);
  EXPECT_GE(r.time.hundredths, 0);
  EXPECT_LE(r.time.hundredths, 99);
  const double whole = r.time.hours * 3600.0 + r.time.minutes * 60.0 + r.time.seconds;
  EXPECT_GE(r.secondsSinceMidnight, whole);
  EXPECT_LT(r.secondsSinceMidnight, whole + 1.0);
  // The tolerance of one hundredth allows for the fraction being cut to a whole number.
  EXPECT_NEAR((r.secondsSinceMidnight - whole) * 100.0, r.time.hundredths, 1.0);
}

TEST(SdlKeyQueueTest, KeysComeInOrderAndEmptyGivesNothing) {
  KeyQueue queue;
  EXPECT_EQ(queue.pop(), "");
  queue.push("a");
  // The initializer list keeps the zero byte as part of a two-byte key; a plain literal would end
  // at it.
  queue.push(std::string{'\0', 72});
  queue.push("\r");
  EXPECT_EQ(queue.pop(), "a");
  EXPECT_EQ(queue.popWaiting(std::chrono::milliseconds{0}), (std::string{'\0', 72}));
  EXPECT_EQ(queue.pop(), "\r");
  EXPECT_EQ(queue.pop(), "");
}

TEST(SdlKeyQueueTest, HoldsFifteenKeysLikeThePcAndDropsFurtherOnes) {
  KeyQueue queue;
  for (int i = 0; i < 20; ++i) queue.push(std::string(1, static_cast<char>('a' + i)));
  // Of the keys 'a' to 't', the first fifteen, 'a' to 'o', survive: a full queue refuses the new
  // key and does not push out an old one.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(queue.pop(), std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(queue.pop(), "");
  queue.push("z");
  EXPECT_EQ(queue.pop(), "z");
}

TEST(SdlKeyQueueTest, EveryPollAfterTheWindowClosedEndsTheProgram) {
  KeyQueue queue;
  queue.push("a");
  queue.close();
  // Closing outranks the key still queued, and the second round shows that the closed state lasts
  // after the first exception.
  for (int poll = 0; poll < 2; ++poll) {
    try {
      queue.pop();
      FAIL() << "the poll did not end the program";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.reason, ProgramEnd::Reason::WindowClosed);
    }
  }
  EXPECT_THROW(queue.popWaiting(std::chrono::milliseconds{0}), ProgramEnd);
}

}  // namespace
}  // namespace z::sdl

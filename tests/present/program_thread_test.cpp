/*
 * Checks running a program function beside a front-end loop. The loop is handed a `finished` flag
 * and must return by itself once that is true; the call then gives back the program's status. A
 * failure in the program has to set the flag too, or the second test would never end.
 */
#include "present/program_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/test_host.h"

namespace z::present {
namespace {

TEST(ProgramThread, TheLoopRunsUntilTheProgramEndsAndItsStatusComesBack) {
  test::TestHost host;
  int loopRounds = 0;
  const int status = runBesideProgram(
      host,
      [](Host& programHost) {
        programHost.stopSound();  // the host the front end gave
        // Far longer than the loop's 1 ms naps, so the loop gets its rounds in before the program
        // ends.
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
        return 7;
      },
      [&](const std::atomic<bool>& finished) {
        while (!finished.load(std::memory_order_acquire)) {
          ++loopRounds;
          std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
      });
  EXPECT_EQ(status, 7);
  EXPECT_GT(loopRounds, 0);
  EXPECT_EQ(host.stops, 1);
}

TEST(ProgramThread, AFailureOnTheProgramThreadIsReportedAndGivesStatusOne) {
  test::TestHost host;
  testing::internal::CaptureStderr();
  const int status = reportingFailure([&] {
    // The return type is spelled out because a body that only throws would be deduced as void.
    return runBesideProgram(
        host, [](Host&) -> int { throw std::runtime_error("the disk is full"); },
        [](const std::atomic<bool>& finished) {
          while (!finished.load(std::memory_order_acquire)) std::this_thread::yield();
        });
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "z: the disk is full\n");
}

}  // namespace
}  // namespace z::present

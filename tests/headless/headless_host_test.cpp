/*
 * Drives a HeadlessHost by hand and checks when scripted keys, simulated time and the end of a run
 * become visible. The tests build a host from pairs of step and key, move it on with
 * beginGenerationStep or generationStepsCompleted, then poll keys or read the clock. A run ends by
 * a thrown ProgramEnd, which reasonOf turns into a value that can be compared.
 */
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

#include <functional>

#include "display/program_end.h"

namespace z::headless {
namespace {

using Reason = ProgramEnd::Reason;

// The clock starts at noon and makes 1000 steps a second; steps is the completed count at which
// the run ends.
HeadlessHost hostWith(std::vector<ScriptedKey> script, std::int64_t steps = 1000) {
  return HeadlessHost(std::move(script), SimulatedClock(12 * 3600, StepRate{1000, 0}), steps);
}

// After a missing throw it still returns WindowClosed, a reason no test here expects, so the
// caller's comparison fails too.
Reason reasonOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ProgramEnd& end) {
    return end.reason;
  }
  ADD_FAILURE() << "the run did not end";
  return Reason::WindowClosed;
}

TEST(HeadlessHost, AKeyIsFirstReadByThePollAtTheEndOfItsStep) {
  HeadlessHost host = hostWith({{0, "a"}, {2, "b"}, {2, "c"}});
  EXPECT_EQ(host.pollKey(), "");  // start-up, before step 0
  host.beginGenerationStep(0);
  EXPECT_EQ(host.pollKey(), "a");
  host.beginGenerationStep(1);
  EXPECT_EQ(host.pollKey(), "");
  host.beginGenerationStep(2);
  EXPECT_EQ(host.pollKey(), "b");
  host.beginGenerationStep(3);
  EXPECT_EQ(host.pollKey(), "c");  // one key a step: the second of step 2 waits a step
  host.beginGenerationStep(4);
  EXPECT_EQ(host.pollKey(), "");
}

TEST(HeadlessHost, AWaitingLoopTakesBufferedKeysFirstThenTheNextScriptedKeyAtOnce) {
  HeadlessHost host = hostWith({{1, "t"}, {1, "x"}, {50, "y"}, {900, "z"}});
  host.beginGenerationStep(1);
  EXPECT_EQ(host.pollKey(), "t");
  EXPECT_EQ(host.pollKeyWaiting(), "x");
  EXPECT_EQ(host.pollKeyWaiting(), "y");  // no steps pass while it waits
  host.beginGenerationStep(2);
  EXPECT_EQ(host.pollKey(), "");
  EXPECT_EQ(host.pollKeyWaiting(), "z");
  // Step 900 is z's own step, but the waiting poll took z out of the script at step 2, so it must
  // not come twice.
  host.beginGenerationStep(900);
  EXPECT_EQ(host.pollKey(), "");  // z was taken already
  EXPECT_EQ(reasonOf([&] { host.pollKeyWaiting(); }), Reason::ScriptExhausted);
}

TEST(HeadlessHost, AWaitingLoopWithNoScriptEndsTheRun) {
  HeadlessHost host = hostWith({});
  EXPECT_EQ(reasonOf([&] { host.pollKeyWaiting(); }), Reason::ScriptExhausted);
}

TEST(HeadlessHost, TheRunIsCompleteWhenItsStepsAreDone) {
  HeadlessHost host = hostWith({}, 3);
  host.generationStepsCompleted(0);
  host.generationStepsCompleted(2);
  // Counts 0 and 2 lie below the bound of 3 and return; 3 reaches it and throws. With a bound of 0
  // the first report already ends the run.
  EXPECT_EQ(reasonOf([&] { host.generationStepsCompleted(3); }), Reason::RunComplete);
  HeadlessHost none = hostWith({}, 0);
  EXPECT_EQ(reasonOf([&] { none.generationStepsCompleted(0); }), Reason::RunComplete);
}

TEST(HeadlessHost, TheClockReadsTheStepInProgressAndStandsStillBetweenSteps) {
  HeadlessHost host(std::vector<ScriptedKey>{}, SimulatedClock(12 * 3600, StepRate{2, 0}), 100);
  EXPECT_EQ(host.timeOfDay().seconds, 0);  // start-up reads the clock of step 0
  // At two steps a second, step 3 lies 1.5 seconds after noon and reads as 1; step 4 reads as 2.
  host.beginGenerationStep(3);
  EXPECT_EQ(host.timeOfDay().seconds, 1);
  EXPECT_EQ(host.clockTicks(), SimulatedClock(12 * 3600 + 1, StepRate{1, 0}).clockTicks(0));
  host.generationStepsCompleted(4);  // a new pattern after step 3 reads step 3's clock
  EXPECT_EQ(host.timeOfDay().seconds, 1);
  host.beginGenerationStep(4);
  EXPECT_EQ(host.timeOfDay().seconds, 2);
  EXPECT_EQ(host.timeOfDay().hours, 12);
}

TEST(HeadlessHost, SoundNeverBlocksAndTheDisplayIsPresent) {
  HeadlessHost host = hostWith({});
  EXPECT_TRUE(host.probeColorDisplay());
  host.startTone(440, 64);
  host.sleepUntil(2.5);
  EXPECT_EQ(host.monotonicSeconds(), 2.5);
  host.sleepUntil(1.0);
  EXPECT_EQ(host.monotonicSeconds(), 2.5);
  host.stopSound();
}

}  // namespace
}  // namespace z::headless

/*
 * Converts step numbers into times of day from a start second, a step offset and a rate. Clock
 * reads go through a cached second that findSecond renews when a step falls outside it;
 * millisecondOfStep computes afresh.
 */
#include "platform/headless/simulated_clock.h"

#include "display/machine.h"

namespace z::headless {

namespace {
constexpr std::uint64_t kMillisecondsPerDay = std::uint64_t{kSecondsPerDay} * 1000;
}  // namespace

SimulatedClock SimulatedClock::startingAt(std::int32_t millisecondOfDay, StepRate stepsPerSecond) {
  const auto millisecond = static_cast<std::uint64_t>(millisecondOfDay);
  const std::uint64_t offset = stepsPerSecond.firstStepReaching(millisecond % 1000);
  // The offset may itself span whole seconds, so they are taken off the start; adding a day first
  // keeps the unsigned difference from wrapping. At 18 steps a second, 1500 ms gives offset 9 and
  // start 1.
  const auto before = stepsPerSecond.elapsedSecondsModulo(offset, kSecondsPerDay);
  const auto start = (millisecond / 1000 + kSecondsPerDay - before) % kSecondsPerDay;
  SimulatedClock clock(static_cast<int>(start), stepsPerSecond);
  clock.stepOffset_ = static_cast<std::int64_t>(offset);
  return clock;
}

std::int32_t SimulatedClock::millisecondOfStep(std::int64_t step) const {
  const auto at = static_cast<std::uint64_t>(step + stepOffset_);
  // Whole seconds of 1000 times the steps are milliseconds of the steps: step 9 at 18 a second
  // gives 9000 / 18 = 500.
  const std::uint64_t elapsed =
      stepsPerSecond_.elapsedSecondsModulo(at * 1000, kMillisecondsPerDay);
  return static_cast<std::int32_t>(
      (std::uint64_t{static_cast<unsigned>(startSecondOfDay_)} * 1000 + elapsed) %
      kMillisecondsPerDay);
}

void SimulatedClock::findSecond(std::uint64_t step) {
  const std::uint64_t elapsed = stepsPerSecond_.elapsedSecondsModulo(step, kSecondsPerDay);
  knownSecond_ =
      static_cast<int>((elapsed + static_cast<std::uint64_t>(startSecondOfDay_)) % kSecondsPerDay);
  knownTime_ = {knownSecond_ / 3600, knownSecond_ / 60 % 60, knownSecond_ % 60, 0};
  knownFrom_ = step;
  knownUntil_ = stepsPerSecond_.nextSecondStep(step);
}

std::uint16_t SimulatedClock::clockTicks(std::int64_t step) {
  reach(step + stepOffset_);
  // The product needs 64 bits: second 3600 gives 65543 ticks, returned as 7.
  const std::int64_t ticks = std::int64_t{knownSecond_} * kTimerHz / kTimerCountsPerTick;
  return static_cast<std::uint16_t>(ticks & 0xFFFF);
}

}  // namespace z::headless

#include "platform/headless/simulated_clock.h"

#include "display/machine.h"

namespace z::headless {

void SimulatedClock::findSecond(std::uint64_t step) {
  const std::uint64_t elapsed = stepsPerSecond_.elapsedSecondsModulo(step, kSecondsPerDay);
  knownSecond_ =
      static_cast<int>((elapsed + static_cast<std::uint64_t>(startSecondOfDay_)) % kSecondsPerDay);
  knownTime_ = {knownSecond_ / 3600, knownSecond_ / 60 % 60, knownSecond_ % 60, 0};
  knownFrom_ = step;
  knownUntil_ = stepsPerSecond_.nextSecondStep(step);
}

std::uint16_t SimulatedClock::clockTicks(std::int64_t step) {
  reach(step);
  const std::int64_t ticks = std::int64_t{knownSecond_} * kTimerHz / kTimerCountsPerTick;
  return static_cast<std::uint16_t>(ticks & 0xFFFF);
}

}  // namespace z::headless

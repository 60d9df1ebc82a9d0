#include "platform/headless/simulated_clock.h"

namespace z::headless {

void SimulatedClock::reach(std::int64_t step) {
  const auto at = static_cast<std::uint64_t>(step);
  if (at >= knownFrom_ && at < knownUntil_) return;
  const std::uint64_t elapsed = stepsPerSecond_.elapsedSecondsModulo(at, kSecondsPerDay);
  knownSecond_ =
      static_cast<int>((elapsed + static_cast<std::uint64_t>(startSecondOfDay_)) % kSecondsPerDay);
  knownTime_ = {knownSecond_ / 3600, knownSecond_ / 60 % 60, knownSecond_ % 60, 0};
  knownFrom_ = at;
  knownUntil_ = stepsPerSecond_.nextSecondStep(at);
}

TimeOfDay SimulatedClock::timeOfDay(std::int64_t step) {
  reach(step);
  return knownTime_;
}

std::uint16_t SimulatedClock::clockTicks(std::int64_t step) {
  reach(step);
  const std::int64_t ticks = std::int64_t{knownSecond_} * 1193180 / 65536;
  return static_cast<std::uint16_t>(ticks & 0xFFFF);
}

}  // namespace z::headless

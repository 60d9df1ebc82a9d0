#include "platform/headless/simulated_clock.h"

namespace z::headless {

int SimulatedClock::secondOfDay(std::int64_t step) const {
  const std::uint64_t elapsed =
      stepsPerSecond_.elapsedSecondsModulo(static_cast<std::uint64_t>(step), kSecondsPerDay);
  return static_cast<int>((elapsed + static_cast<std::uint64_t>(startSecondOfDay_)) %
                          kSecondsPerDay);
}

TimeOfDay SimulatedClock::timeOfDay(std::int64_t step) const {
  const int s = secondOfDay(step);
  return {s / 3600, s / 60 % 60, s % 60, 0};
}

std::uint16_t SimulatedClock::clockTicks(std::int64_t step) const {
  const std::int64_t ticks = std::int64_t{secondOfDay(step)} * 1193180 / 65536;
  return static_cast<std::uint16_t>(ticks & 0xFFFF);
}

}  // namespace z::headless

#include "platform/headless/simulated_clock.h"

#include <cmath>
#include <limits>

namespace z::headless {

int SimulatedClock::secondOfDay(std::int64_t step) const {
  double elapsed = std::floor(static_cast<double>(step) / stepsPerSecond_);
  // Only an absurdly small steps-per-second overflows; any day position is then as good.
  if (!std::isfinite(elapsed)) elapsed = std::numeric_limits<double>::max();
  const double ofDay =
      std::fmod(elapsed + static_cast<double>(startSecondOfDay_), double{kSecondsPerDay});
  return static_cast<int>(ofDay);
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

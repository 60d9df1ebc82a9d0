#pragma once
// The clock of a headless run: time stands still within a generation step and moves on by
// whole seconds at a fixed number of steps per second.
#include <cstdint>

#include "display/host.h"
#include "platform/headless/step_rate.h"

namespace z::headless {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

class SimulatedClock {
 public:
  // startSecondOfDay 0..86399.
  SimulatedClock(int startSecondOfDay, StepRate stepsPerSecond)
      : startSecondOfDay_(startSecondOfDay), stepsPerSecond_(stepsPerSecond) {}

  // During step k: start + floor(k / stepsPerSecond) seconds, hundredths 0; past midnight
  // the day starts again.
  TimeOfDay timeOfDay(std::int64_t step) const;
  // Timer ticks since midnight at 1193180 / 65536 a second, low 16 bits.
  std::uint16_t clockTicks(std::int64_t step) const;

 private:
  int secondOfDay(std::int64_t step) const;

  int startSecondOfDay_;
  StepRate stepsPerSecond_;
};

}  // namespace z::headless

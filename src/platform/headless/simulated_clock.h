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
  // A clock whose step 0 reads `millisecondOfDay` as closely as whole steps allow: exactly
  // where the rate is a whole number of steps a second up to 1000, so that a run started
  // there keeps the seconds of the run it continues.
  static SimulatedClock startingAt(std::int32_t millisecondOfDay, StepRate stepsPerSecond);

  // The time of day of step k in milliseconds since midnight, floor(k x 1000 / rate) on.
  std::int32_t millisecondOfStep(std::int64_t step) const;

  // During step k: start + floor(k / stepsPerSecond) seconds, hundredths 0; past midnight
  // the day starts again.
  TimeOfDay timeOfDay(std::int64_t step) {
    reach(step + stepOffset_);
    return knownTime_;
  }
  // Timer ticks since midnight at 1193180 / 65536 a second, low 16 bits.
  std::uint16_t clockTicks(std::int64_t step);

 private:
  // The program reads the clock at every step: the second found is kept for the steps up to
  // the first of the next second, which takes the divisions out of all the others.
  void reach(std::int64_t step) {
    const auto at = static_cast<std::uint64_t>(step);
    if (at < knownFrom_ || at >= knownUntil_) findSecond(at);
  }
  void findSecond(std::uint64_t step);

  int startSecondOfDay_;
  StepRate stepsPerSecond_;
  std::int64_t stepOffset_ = 0;  // the steps the clock had run before the run's step 0
  // Steps knownFrom_ up to (not including) knownUntil_ are in second knownSecond_ of the day.
  std::uint64_t knownFrom_ = 1;
  std::uint64_t knownUntil_ = 0;
  int knownSecond_ = 0;
  TimeOfDay knownTime_;
};

}  // namespace z::headless

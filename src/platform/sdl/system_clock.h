#pragma once
// The machine's clock: timer ticks since local midnight (1193180 / 65536 a second) and the
// time of day, from the local wall clock; monotonic seconds from the steady clock.
#include <chrono>
#include <cstdint>

#include "display/host.h"

namespace z::sdl {

// The low 16 bits of the timer ticks in a number of seconds since midnight.
std::uint16_t ticksAfterMidnight(double secondsSinceMidnight);

struct LocalClockReading {
  TimeOfDay time;
  double secondsSinceMidnight;
};

LocalClockReading readLocalClock();

class MonotonicClock {
 public:
  double seconds() const;
  void sleepUntil(double seconds) const;

 private:
  std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

}  // namespace z::sdl

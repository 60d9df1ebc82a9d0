#pragma once
// The machine's clock: timer ticks since local midnight (1193180 / 65536 a second) and the
// time of day, from the local wall clock; monotonic seconds from the steady clock.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

#include "display/host.h"

namespace z::present {

// The low 16 bits of the timer ticks in a number of seconds since midnight.
std::uint16_t ticksAfterMidnight(double secondsSinceMidnight);

struct LocalClockReading {
  TimeOfDay time;
  double secondsSinceMidnight;
};

// The local wall clock. The program reads it at every generation step, so the calendar work
// (time zone, hours and minutes) is done again only when the second changes.
class LocalClock {
 public:
  LocalClockReading read() { return readAt(std::chrono::system_clock::now()); }
  LocalClockReading readAt(std::chrono::system_clock::time_point now);

 private:
  std::optional<std::time_t> second_;
  std::tm calendar_{};
};

class MonotonicClock {
 public:
  double seconds() const;
  void sleepUntil(double seconds) const;

 private:
  std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

}  // namespace z::present

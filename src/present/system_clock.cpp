/*
 * Turns the system's wall clock and steady clock into the readings a host needs. Wall time is
 * split into a cached calendar second and a fraction worked out at each call. Monotonic seconds
 * count from the clock object's creation, and sleepUntil takes its deadline on that same scale.
 */
#include "present/system_clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <thread>

#include "display/machine.h"

namespace z::present {

std::uint16_t ticksAfterMidnight(double secondsSinceMidnight) {
  const auto ticks =
      static_cast<std::int64_t>(std::floor(secondsSinceMidnight * static_cast<double>(kTimerHz) /
                                           static_cast<double>(kTimerCountsPerTick)));
  // The count wraps at 65536: one hour is 65543 ticks and gives 7.
  return static_cast<std::uint16_t>(ticks & 0xFFFF);
}

LocalClockReading LocalClock::readAt(std::chrono::system_clock::time_point now) {
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  // An empty second_ differs from any time, so the first reading always fills the calendar.
  if (second_ != whole) {
    localtime_r(&whole, &calendar_);
    second_ = whole;
  }
  const std::tm& local = calendar_;
  // to_time_t may round; take the fraction relative to the whole second it gave.
  const auto fraction = now - std::chrono::system_clock::from_time_t(whole);
  // A second rounded up would make the fraction negative; the clamp also keeps the hundredths
  // below within 0..99.
  const auto micros = std::clamp<std::int64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(fraction).count(), 0, 999999);
  LocalClockReading reading;
  reading.time = {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(micros / 10000)};
  reading.secondsSinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                                 static_cast<double>(micros) / 1e6;
  return reading;
}

double MonotonicClock::seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

void MonotonicClock::sleepUntil(double seconds) const {
  // Written as a negation so that NaN returns here too, before the conversion to clock ticks.
  if (!(seconds > this->seconds())) return;
  std::this_thread::sleep_until(origin_ +
                                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(seconds)));
}

}  // namespace z::present

#pragma once
// The timer tick count and the wall-clock time string.
#include <cstdint>
#include <optional>
#include <string>

#include "display/host.h"

namespace z {

class Clock {
 public:
  explicit Clock(Host& host) : host_(host) {}
  std::uint16_t clockTicks() { return host_.clockTicks(); }
  // hh:mm:ss; hundredths of 50 or more round up, carrying (23:59:59.50 gives 24:00:00).
  // The main loop asks at every generation step; the text is made again only when the time
  // read differs from the last, and stays valid until the next call.
  const std::string& clockTimeString();

 private:
  Host& host_;
  std::optional<TimeOfDay> lastTime_;
  std::string lastText_;
};

std::string formatClockTime(const TimeOfDay& time);

}  // namespace z

#pragma once
// The timer tick count and the wall-clock time text.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "display/host.h"

namespace z {

// The clock's text, hh:mm:ss: always eight characters, so that it is kept and compared
// as one value rather than as a string.
struct ClockText {
  std::array<char, 8> chars{};

  std::string_view view() const { return {chars.data(), chars.size()}; }
  bool operator==(const ClockText&) const = default;
};

class Clock {
 public:
  explicit Clock(Host& host) : host_(host) {}
  std::uint16_t clockTicks() { return host_.clockTicks(); }
  // hh:mm:ss; hundredths of 50 or more round up, carrying (23:59:59.50 gives 24:00:00).
  // The main loop asks at every generation step; the text is made again only when the time
  // read differs from the last.
  ClockText clockText();

 private:
  Host& host_;
  std::optional<TimeOfDay> lastTime_;
  ClockText lastText_;
};

ClockText formatClockTime(const TimeOfDay& time);

}  // namespace z

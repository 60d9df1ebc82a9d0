// The wall-clock time as hh:mm:ss, hundredths rounding the seconds.
#include "display/clock.h"

namespace z {

namespace {

// Two digits of a value 0..99. The main loop reads the time at every generation step, so
// this avoids the formatted-output machinery.
void putTwoDigits(ClockText& text, std::size_t at, int value) {
  text.chars[at] = static_cast<char>('0' + value / 10 % 10);
  text.chars[at + 1] = static_cast<char>('0' + value % 10);
}

}  // namespace

ClockText formatClockTime(const TimeOfDay& time) {
  const int roundUp = time.hundredths >= 50 ? 1 : 0;
  const int total = (time.hours * 60 + time.minutes) * 60 + time.seconds + roundUp;
  ClockText text{{'0', '0', ':', '0', '0', ':', '0', '0'}};
  putTwoDigits(text, 0, total / 3600);
  putTwoDigits(text, 3, total / 60 % 60);
  putTwoDigits(text, 6, total % 60);
  return text;
}

ClockText Clock::clockText() {
  const TimeOfDay now = host_.timeOfDay();
  if (lastTime_ != now) {
    lastText_ = formatClockTime(now);
    lastTime_ = now;
  }
  return lastText_;
}

}  // namespace z

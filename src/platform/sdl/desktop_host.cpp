/*
 * Passes the host's clock and sound calls on to its members: tick count and time of day each read
 * the local clock afresh, while waiting uses the monotonic one.
 */
#include "platform/sdl/desktop_host.h"

namespace z::sdl {

std::uint16_t DesktopHost::clockTicks() {
  return ticksAfterMidnight(localClock_.read().secondsSinceMidnight);
}

TimeOfDay DesktopHost::timeOfDay() { return localClock_.read().time; }

void DesktopHost::startTone(int frequency, int thirtySeconds) {
  tones_.start(frequency, thirtySeconds);
}

void DesktopHost::stopSound() { tones_.stop(); }

double DesktopHost::monotonicSeconds() { return monotonic_.seconds(); }

void DesktopHost::sleepUntil(double monotonicSeconds) { monotonic_.sleepUntil(monotonicSeconds); }

}  // namespace z::sdl

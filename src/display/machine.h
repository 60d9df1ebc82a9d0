#pragma once
// The PC the program was written for, in the numbers by which every front end keeps its
// time: the timer that counts clock ticks and times tones, and the text cursor's blink.
#include <cstdint>

namespace z {

// The programmable interval timer's input clock, in counts a second.
inline constexpr std::int64_t kTimerHz = 1193180;
// Timer counts in one clock tick (about 18.2 a second), and in one 32nd of a tick, the unit
// of tone durations.
inline constexpr std::int64_t kTimerCountsPerTick = 65536;
inline constexpr std::int64_t kTimerCountsPer32ndTick = kTimerCountsPerTick / 32;

// The adapter blinks the text cursor every eight display fields, at 60 fields a second:
// 8/60 s on, 8/60 s off.
inline constexpr double kCursorBlinkPhaseSeconds = 8.0 / 60.0;

}  // namespace z

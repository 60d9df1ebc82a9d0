#pragma once
// Pattern codes: a short text that holds what the pattern on the screen started from, so that
// the pattern can be run again exactly, here or in another front end.
//
// One form serves every pattern: the random state the randomiser drew the pattern fields from
// (so a drawn pattern needs none of its values), then only what differs from what that draw
// gives (tailored values, running headings, switches, colours), the ring leftovers that the
// pattern's first pass through the ring reads, and the clock reading.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/pattern_beginning.h"

namespace z {

struct Program;

// A text that is no pattern code this program can run: the message says why.
struct PatternCodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr std::int32_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;

struct PatternCode {
  PatternBeginning beginning;
  // The time of day the pattern's first generation step read, in milliseconds since midnight.
  std::int32_t firstStepMillisecond = 0;
};

std::string encodePatternCode(const PatternCode& pattern);
// Throws PatternCodeError for a mistyped, damaged or foreign text.
PatternCode decodePatternCode(std::string_view text);

// The time of day as a clock reads it, in milliseconds since midnight.
std::int32_t millisecondOfDay(TimeOfDay time);

// The code of the pattern on the screen, its clock taken from the host's reading.
std::string currentPatternCode(const Program& program);

// Clears the screen and the ring and starts the pattern of the code, as if it had just
// begun; the pattern before it becomes the last pattern.
void startFromPatternCode(Program& program, const PatternCode& pattern);

}  // namespace z

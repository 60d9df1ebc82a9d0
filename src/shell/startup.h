#pragma once
#include <optional>

#include "display/numeric.h"

namespace z {

struct Program;

struct StartupOptions {
  // The headless runner gives the seed and shows no title screen and no display check.
  std::optional<i16> seed;
  // AutoRun on from the start, without the cue that the "a" key sounds.
  bool autoRun = false;
};

// Start-up up to and including the first startNewPattern.
void startUp(Program& program, const StartupOptions& options);

}  // namespace z

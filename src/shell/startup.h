#pragma once
#include <optional>

#include "display/numeric.h"

namespace z {

struct Program;

struct StartupOptions {
  // The headless runner gives the seed and shows no title screen and no display check.
  std::optional<i16> seed;
  // Starts with AutoRun on, as if "a" had been pressed but without its cue.
  bool autoRun = false;
};

// Start-up up to and including the first startNewPattern.
void startUp(Program& program, const StartupOptions& options);

}  // namespace z

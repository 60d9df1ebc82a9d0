#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "display/numeric.h"

namespace z {

struct Program;

struct StartupOptions {
  // The headless runner gives the seed and shows no title screen and no display check.
  std::optional<i16> seed;
  // Starts with AutoRun on, as if "a" had been pressed but without its cue.
  bool autoRun = false;
  // The bytes of a parameter file to start from: restored as "r" restores one, right after
  // the first pattern has started.
  std::optional<std::vector<std::uint8_t>> parameterFile = std::nullopt;
};

// Start-up up to and including the first startNewPattern (and the restore of the starting
// parameter file, when there is one).
void startUp(Program& program, const StartupOptions& options);

}  // namespace z

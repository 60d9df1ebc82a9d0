#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "display/numeric.h"
#include "shell/pattern_code.h"

namespace z {

struct Program;
class PatternPlaylist;

struct StartupOptions {
  // The headless runner gives the seed and shows no title screen and no display check.
  std::optional<i16> seed;
  // The bytes of a parameter file to start from: restored as "r" restores one, right after
  // the first pattern has started.
  std::optional<std::vector<std::uint8_t>> parameterFile = std::nullopt;
  // AutoRun on from the start, without the cue that the "a" key sounds.
  bool autoRun = false;
  // A pattern code to start from instead of the first random pattern.
  std::optional<PatternCode> pattern = std::nullopt;
  // Patterns to play one after another instead of random ones, from the first on.
  PatternPlaylist* playlist = nullptr;
};

// Start-up up to and including the first startNewPattern (and the restore of the starting
// parameter file, when there is one).
void startUp(Program& program, const StartupOptions& options);

}  // namespace z

#pragma once
// All state of one run, in one instance: the parameter set, the dots, the generation ring,
// the pattern's running values, the editor state and the display services.
#include <array>
#include <cstdint>
#include <filesystem>

#include "display/clock.h"
#include "display/display.h"
#include "model/dot.h"
#include "model/editor_state.h"
#include "model/error_trap.h"
#include "model/generation_ring.h"
#include "model/parameter_set.h"
#include "model/run_state.h"
#include "model/saved_files.h"

namespace z {

struct Program {
  // driveRoot: the folder that holds one folder per drive letter.
  Program(Host& host, std::filesystem::path driveRoot);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Dot& dot(int d) { return dots[static_cast<std::size_t>(d - 1)]; }

  ParameterSet params;
  RunState run;
  ErrorTrap errorTrap;
  Display display;
  std::array<Dot, 2> dots{};
  GenerationRing ring;
  float patternTime = 0.0f;
  float parametricU = 0.0f;
  float parametricV = 0.0f;
  ClockText rememberedTime;
  EditorState editor;
  std::filesystem::path driveRoot;
  // The files this run saved itself: replacing one of them keeps no backup.
  SavedFiles savedFiles;
  std::int64_t stepsRun = 0;
  std::int64_t patternsStarted = 0;
};

}  // namespace z

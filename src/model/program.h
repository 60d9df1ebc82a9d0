#pragma once
// All state of one run, in one instance: the parameter set, the dots, the generation ring,
// the pattern's running values (PatternState), the editor state and the display services.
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
#include "model/pattern_beginning.h"
#include "model/run_state.h"
#include "model/saved_files.h"

namespace z {

struct Program : PatternState {
  // driveRoot: the folder that holds one folder per drive letter.
  Program(Host& host, std::filesystem::path driveRoot);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Dot& dot(int d) { return dots[static_cast<std::size_t>(d - 1)]; }

  ErrorTrap errorTrap;
  Display display;
  ClockText rememberedTime;
  EditorState editor;
  std::filesystem::path driveRoot;
  // The files this run saved itself: replacing one of them keeps no backup.
  SavedFiles savedFiles;
  std::int64_t stepsRun = 0;
  std::int64_t patternsStarted = 0;
  // Where the current pattern fields and lastPattern were drawn from, swapped with them.
  FieldsDrawnFrom fieldsDrawnFrom;
  FieldsDrawnFrom lastPatternDrawnFrom;
  PatternBeginning patternBeginning;
};

}  // namespace z

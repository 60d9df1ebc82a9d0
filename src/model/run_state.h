#pragma once
// The run's switches and colours: set by start-up, the command keys and the drift, shown on
// the help screen, and never saved with the parameters.
#include "display/numeric.h"

namespace z {

struct RunState {
  i16 autoRun = 0;
  i16 keepGenerations = 0;
  i16 singleColorMode = 0;
  i16 frozen = 0;
  i16 newPatternRequested = 0;
  i16 errorCueSounded = 0;  // the error cue sounded since the last command key
  i16 backgroundColor = 0;
  i16 palette = 0;
  i16 thirdPaletteActive = 0;
  i16 seed = 0;
};

}  // namespace z

#pragma once
// What the pattern on the screen started from: the state at the moment the screen and the
// ring were last cleared (a new pattern, "c", "l", a tailored or restored set). With no key
// pressed since, the run from there on follows from it alone, which lets a pattern code
// replay it.
#include <array>
#include <cstdint>
#include <optional>

#include "display/clock.h"
#include "model/dot.h"
#include "model/generation_ring.h"
#include "model/parameter_set.h"
#include "model/run_state.h"

namespace z {

// The random state the randomiser drew a set of pattern fields from, when it drew them: a
// pattern code names it instead of the drawn values. It travels with the fields.
using FieldsDrawnFrom = std::optional<std::uint32_t>;

// What the generation steps read and change, apart from the display services: the parameter
// set, the switches, the dots, the ring and the pattern's running values.
struct PatternState {
  ParameterSet params;
  RunState run;
  std::array<Dot, 2> dots{};
  GenerationRing ring;
  float patternTime = 0.0f;
  float parametricU = 0.0f;
  float parametricV = 0.0f;
};

struct PatternBeginning : PatternState {
  std::uint32_t randomState = 0;
  ClockText rememberedTime;
  TimeOfDay timeOfDay;         // as the host's clock read it
  std::int64_t firstStep = 0;  // the first generation step of the pattern, counted in the run
  FieldsDrawnFrom drawnFrom;
};

}  // namespace z

#pragma once
// The three colours of one figure, derived from the copy's colour. Inline: every generation
// drawn or erased asks for three of them.
#include "display/numeric.h"
#include "model/parameter_set.h"
#include "model/run_state.h"

namespace z {

struct ColorTriple {
  i16 c1;
  i16 c2;
  i16 c3;
};

// c + by, less 3 above 3.
inline i16 stepColor(i16 c, i16 by) {
  const i16 sum = wrappingAdd(c, by);
  return sum > 3 ? static_cast<i16>(sum - 3) : sum;
}

// c, c + 1, c + 2 (each of the last two less 3 above 3); one colour under colorStrategy 1;
// all 3 in single-colour mode; all 0 for colour 0, so erasing is always the background.
inline ColorTriple colorTriple(const ParameterSet& params, const RunState& run, i16 c) {
  ColorTriple t{c, stepColor(c, 1), stepColor(c, 2)};
  if (params.colorStrategy == 1) t.c2 = t.c3 = c;
  if (run.singleColorMode == 1) t.c1 = t.c2 = t.c3 = 3;
  if (c == 0) t.c1 = t.c2 = t.c3 = 0;
  return t;
}

// The colour after c: c + 1, less 3 above 3. A base colour 0 stays 0.
inline i16 nextColor(i16 c) { return c == 0 ? i16{0} : stepColor(c, 1); }

}  // namespace z

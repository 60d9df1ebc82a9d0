#pragma once
// The three colours of one figure, derived from the copy's colour.
#include "display/numeric.h"

namespace z {

struct ParameterSet;
struct RunState;

struct ColorTriple {
  i16 c1;
  i16 c2;
  i16 c3;
};

// c, c + 1, c + 2 (each of the last two less 3 above 3); one colour under colorStrategy 1;
// all 3 in single-colour mode; all 0 for colour 0, so erasing is always the background.
ColorTriple colorTriple(const ParameterSet& params, const RunState& run, i16 c);

// The colour after c: c + 1, less 3 above 3. A base colour 0 stays 0.
i16 nextColor(i16 c);

}  // namespace z

#pragma once
// The pattern engine's entries used by the main loop.
#include <cmath>

#include "engine/area_point.h"

namespace z {

struct Program;

// Advances dot d (1 or 2) by one step of the mover its dotType selects and gives its new
// point (curX, curY), which the caller takes from here rather than reading the two halves
// again just after they were stored one by one (a stall when read back as one word).
AreaPoint moveDot(Program& program, int d);
// Draws ring slot g (1..40) in its colour through all symmetry copies (and coupling lines).
void drawGeneration(Program& program, int g);
// Draws ring slot g again in colour 0.
void eraseGeneration(Program& program, int g);
// sgn(v) * (|v| - floor(|v|)) in single precision. Inline: the parametric movers fold both
// coordinates at every step.
inline float foldToUnit(float v) {
  const float s = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
  const float a = std::fabs(v);
  return s * (a - std::floor(a));
}

}  // namespace z

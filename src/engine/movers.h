#pragma once
// The five movers behind moveDot. Each sets curX and curY of dot d (1 or 2) and gives
// them back.
#include "display/numeric.h"
#include "engine/area_point.h"

namespace z {

struct Program;

// Worm (length 1) and Random Walker (its walkLength): turn or go straight, then bounce.
AreaPoint stepWorm(Program& program, int d, i16 length);
AreaPoint stepGlider(Program& program, int d);
AreaPoint stepRandomDots(Program& program, int d);
AreaPoint stepHypoCycloid(Program& program, int d);

}  // namespace z

#pragma once
// The five movers behind moveDot. Each sets curX and curY of dot d (1 or 2).
#include "display/numeric.h"

namespace z {

struct Program;

// Worm (length 1) and Random Walker (its walkLength): turn or go straight, then bounce.
void stepWorm(Program& program, int d, i16 length);
void stepGlider(Program& program, int d);
void stepRandomDots(Program& program, int d);
void stepHypoCycloid(Program& program, int d);

}  // namespace z

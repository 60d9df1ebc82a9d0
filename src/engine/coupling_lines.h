#pragma once
// The symmetry coupling lines: each point of a generation joined to its mirror images by a
// closed chain of lines.
#include "display/numeric.h"

namespace z {

struct Program;

// Chains for the points of ring slot g in base colour c (0 erases), by the current
// symmetries and drawingMode.
void drawCouplingLines(Program& program, int g, i16 c);

}  // namespace z

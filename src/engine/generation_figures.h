#pragma once
// The figure of one generation copy: point, two points, segment, trails, box, circle or
// triangle, by the drawing mode the generation was stored with.
#include "display/numeric.h"
#include "engine/working_set.h"

namespace z {

struct Program;

// Draws one copy of a generation of drawing mode `mode` in colour `color` (0 erases).
void plotCopy(Program& program, i16 mode, i16 color, const WorkingSet& points);

}  // namespace z

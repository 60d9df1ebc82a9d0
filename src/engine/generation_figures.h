#pragma once
// The figure of one generation copy: point, two points, segment, trails, box, circle or
// triangle, by the drawing mode the generation was stored with.
#include "display/numeric.h"
#include "engine/color_triple.h"
#include "engine/working_set.h"

namespace z {

struct Program;

// Draws one copy of a generation of drawing mode `mode` in the colours of the copy's colour
// (those of colour 0 erase).
void plotCopy(Program& program, i16 mode, const ColorTriple& colors, const WorkingSet& points);

}  // namespace z

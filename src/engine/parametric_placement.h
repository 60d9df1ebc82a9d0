#pragma once
// The last steps of the parametric movers (Parametric Glider, Hypo Cycloid): fold the
// working values into (-1, 1) and map them onto the drawing area.
#include <cstdint>
#include <optional>

#include "display/numeric.h"
#include "engine/area_point.h"

namespace z {

struct Program;
struct ParameterSet;

// floor(areaMaxX * v * 0.5 + areaMaxX * 0.5) in single precision; empty when the result
// does not fit in 16 bits (or v is not a number).
std::optional<i16> scaleToAreaX(const ParameterSet& params, float v);
std::optional<i16> scaleToAreaY(const ParameterSet& params, float v);

struct ScaleLocations {
  std::int16_t x;
  std::int16_t y;
};

// parametricU/V := foldToUnit of themselves; curX/curY of dot d := their scaled values,
// which it gives back. A coordinate that overflows raises error 6 at its location and keeps
// its old value.
AreaPoint placeParametricDot(Program& program, int d, ScaleLocations locations);

}  // namespace z

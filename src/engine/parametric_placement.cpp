/*
 * Turns the parametricU and parametricV left by a mover's formulas into the dot's new area point:
 * both are folded, scaled to the area, floored and stored in the dot. The folded values stay in
 * the program, so a formula that fails later leaves them for the next placement.
 */
#include "engine/parametric_placement.h"

#include "engine/engine.h"
#include "model/program.h"

namespace z {
namespace {

std::optional<i16> scaleToExtent(i16 areaMax, float v) {
  const auto extent = static_cast<float>(areaMax);
  // Maps -1..1 onto 0..areaMax: with areaMax 199, v = 0.5 gives 49.75 + 99.5 = 149.25, hence 149.
  return floorToInt16(extent * v * 0.5f + extent * 0.5f);
}

// The scaled value, or the old one with error 6 raised when it did not fit.
i16 scaledOrKept(Program& program, std::optional<i16> scaled, i16 old, std::int16_t location) {
  if (scaled) return *scaled;
  program.errorTrap.raise(kOverflow, location);
  return old;
}

}  // namespace

std::optional<i16> scaleToAreaX(const ParameterSet& params, float v) {
  return scaleToExtent(params.areaMaxX, v);
}

std::optional<i16> scaleToAreaY(const ParameterSet& params, float v) {
  return scaleToExtent(params.areaMaxY, v);
}

AreaPoint placeParametricDot(Program& program, int d, ScaleLocations locations) {
  program.parametricU = foldToUnit(program.parametricU);
  program.parametricV = foldToUnit(program.parametricV);
  Dot& dot = program.dot(d);
  // Braces evaluate left to right, so an x error is raised before a y error; each coordinate falls
  // back on its own.
  const AreaPoint placed{scaledOrKept(program, scaleToAreaX(program.params, program.parametricU),
                                      dot.curX, locations.x),
                         scaledOrKept(program, scaleToAreaY(program.params, program.parametricV),
                                      dot.curY, locations.y)};
  dot.curX = placed.x;
  dot.curY = placed.y;
  return placed;
}

}  // namespace z

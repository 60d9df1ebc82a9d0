#include "engine/parametric_placement.h"

#include "engine/engine.h"
#include "model/program.h"

namespace z {
namespace {

std::optional<i16> scaleToExtent(i16 areaMax, float v) {
  const auto extent = static_cast<float>(areaMax);
  return floorToInt16(extent * v * 0.5f + extent * 0.5f);
}

void storeScaled(Program& program, std::optional<i16> scaled, i16& target, std::int16_t location) {
  if (scaled) {
    target = *scaled;
  } else {
    program.errorTrap.raise(kOverflow, location);
  }
}

}  // namespace

std::optional<i16> scaleToAreaX(const ParameterSet& params, float v) {
  return scaleToExtent(params.areaMaxX, v);
}

std::optional<i16> scaleToAreaY(const ParameterSet& params, float v) {
  return scaleToExtent(params.areaMaxY, v);
}

void placeParametricDot(Program& program, int d, ScaleLocations locations) {
  program.parametricU = foldToUnit(program.parametricU);
  program.parametricV = foldToUnit(program.parametricV);
  Dot& dot = program.dot(d);
  storeScaled(program, scaleToAreaX(program.params, program.parametricU), dot.curX, locations.x);
  storeScaled(program, scaleToAreaY(program.params, program.parametricV), dot.curY, locations.y);
}

}  // namespace z

#include <cstdint>

#include "engine/error_locations.h"
#include "engine/movers.h"
#include "engine/parametric_placement.h"
#include "model/program.h"

namespace z {
namespace {

using Trig = float (*)(float);

// (1 - R) trig(t) - O trig((1 - 1/R) t) into target, in that order. R = 0 raises error 11
// and leaves target as the latest successful formula left it.
void evaluate(Program& program, float r, float o, float t, Trig trig, float& target,
              std::int16_t location) {
  const float p = (1.0f - r) * trig(t);
  if (r == 0.0f) {
    program.errorTrap.raise(kDivisionByZero, location);
    return;
  }
  const float w = (1.0f - 1.0f / r) * t;
  target = p - o * trig(w);
}

}  // namespace

void stepHypoCycloid(Program& program, int d) {
  // The wheel drives the pattern's time on by three steps before it is read.
  program.patternTime = program.params.dT * 3.0f + program.patternTime;
  const float t = program.patternTime;
  const DotParams& params = program.params.dot(d);
  evaluate(program, params.wheelRatio, params.centerOffset, t, cosSingle, program.parametricU,
           kLocationHypoDivisionX);
  evaluate(program, params.wheelRatio, params.centerOffset, t, sinSingle, program.parametricV,
           kLocationHypoDivisionY);
  placeParametricDot(program, d, {kLocationHypoScaleX, kLocationHypoScaleY});
}

}  // namespace z

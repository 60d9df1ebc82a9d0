#include <cstdint>

#include "engine/error_locations.h"
#include "engine/movers.h"
#include "engine/parametric_placement.h"
#include "model/program.h"

namespace z {
namespace {

using Trig = float (*)(float);

struct FormulaLocations {
  std::int16_t division;
  std::int16_t overflow;
};

// (1 - R) trig(t) - O trig((1 - 1/R) t) into target, in that order. The first failure in
// that order ends the formula and leaves target as the latest successful formula left it:
// R = 0 raises error 11, a result out of single-precision range error 6.
void evaluate(Program& program, float r, float o, float t, Trig trig, float& target,
              FormulaLocations locations) {
  RealFormula real;
  const float p = real(real(1.0f - r) * trig(t));
  if (!real.overflowed()) {
    if (r == 0.0f) {
      program.errorTrap.raise(kDivisionByZero, locations.division);
      return;
    }
    const float w = real(real(1.0f - real(1.0f / r)) * t);
    const float u = real(p - real(o * trig(w)));
    if (!real.overflowed()) {
      target = u;
      return;
    }
  }
  program.errorTrap.raise(kOverflow, locations.overflow);
}

}  // namespace

void stepHypoCycloid(Program& program, int d) {
  // The wheel drives the pattern's time on by three steps before it is read; a time that
  // would leave single precision stays as it was.
  RealFormula real;
  const float advanced = real(real(program.params.dT * 3.0f) + program.patternTime);
  if (real.overflowed()) {
    program.errorTrap.raise(kOverflow, kLocationHypoTime);
  } else {
    program.patternTime = advanced;
  }
  const float t = program.patternTime;
  const DotParams& params = program.params.dot(d);
  evaluate(program, params.wheelRatio, params.centerOffset, t, cosSingle, program.parametricU,
           {kLocationHypoDivisionX, kLocationHypoOverflowX});
  evaluate(program, params.wheelRatio, params.centerOffset, t, sinSingle, program.parametricV,
           {kLocationHypoDivisionY, kLocationHypoOverflowY});
  placeParametricDot(program, d, {kLocationHypoScaleX, kLocationHypoScaleY});
}

}  // namespace z

#include <cstdint>

#include "engine/error_locations.h"
#include "engine/movers.h"
#include "engine/parametric_placement.h"
#include "model/program.h"

namespace z {
namespace {

// The wheel's two angles, t and (1 - 1/R) t, each with its sine and cosine: the x formula
// takes the cosines, the y formula the sines.
struct WheelAngles {
  SineCosine ofTime;
  SineCosine ofWheel;
  bool wheelOverflowed = false;  // (1 - 1/R) t left single precision
};

// With R = 0 both formulas end before the wheel's angle is needed, so it is not worked out.
WheelAngles wheelAngles(float r, float t) {
  WheelAngles angles{sinCosSingle(t), {}, false};
  if (r != 0.0f) {
    RealFormula real;
    const float w = real(real(1.0f - real(1.0f / r)) * t);
    angles.ofWheel = sinCosSingle(w);
    angles.wheelOverflowed = real.overflowed();
  }
  return angles;
}

struct FormulaLocations {
  std::int16_t division;
  std::int16_t overflow;
};

// (1 - R) trig(t) - O trig((1 - 1/R) t) into target, in that order, given both trig values.
// The first failure in that order ends the formula and leaves target as the latest
// successful formula left it: R = 0 raises error 11, a result out of single-precision range
// error 6.
void evaluate(Program& program, float r, float o, float trigOfTime, float trigOfWheel,
              bool wheelOverflowed, float& target, FormulaLocations locations) {
  RealFormula real;
  const float p = real(real(1.0f - r) * trigOfTime);
  if (!real.overflowed()) {
    if (r == 0.0f) {
      program.errorTrap.raise(kDivisionByZero, locations.division);
      return;
    }
    const float u = real(p - real(o * trigOfWheel));
    if (!real.overflowed() && !wheelOverflowed) {
      target = u;
      return;
    }
  }
  program.errorTrap.raise(kOverflow, locations.overflow);
}

}  // namespace

AreaPoint stepHypoCycloid(Program& program, int d) {
  // The wheel drives the pattern's time on by three steps before it is read; a time that
  // would leave single precision stays as it was.
  RealFormula real;
  const float advanced = real(real(program.params.dT * 3.0f) + program.patternTime);
  if (real.overflowed()) {
    program.errorTrap.raise(kOverflow, kLocationHypoTime);
  } else {
    program.patternTime = advanced;
  }
  const DotParams& params = program.params.dot(d);
  const float r = params.wheelRatio;
  const float o = params.centerOffset;
  const WheelAngles angles = wheelAngles(r, program.patternTime);
  evaluate(program, r, o, angles.ofTime.cos, angles.ofWheel.cos, angles.wheelOverflowed,
           program.parametricU, {kLocationHypoDivisionX, kLocationHypoOverflowX});
  evaluate(program, r, o, angles.ofTime.sin, angles.ofWheel.sin, angles.wheelOverflowed,
           program.parametricV, {kLocationHypoDivisionY, kLocationHypoOverflowY});
  return placeParametricDot(program, d, {kLocationHypoScaleX, kLocationHypoScaleY});
}

}  // namespace z

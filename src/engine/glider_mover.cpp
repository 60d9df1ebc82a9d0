#include <cstdint>

#include "engine/error_locations.h"
#include "engine/movers.h"
#include "engine/parametric_placement.h"
#include "model/program.h"

namespace z {
namespace {

// The components of one coordinate's glider coefficients.
struct GliderTerms {
  float k;
  i16 b;
  i16 m1;
  i16 m2;
  i16 m3;
  i16 m4;
  float a1;
  float a2;
};

GliderTerms xTerms(const DotParams& p) {
  return {p.gliderK.x,  p.gliderB.x,  p.gliderM1.x, p.gliderM2.x,
          p.gliderM3.x, p.gliderM4.x, p.gliderA1.x, p.gliderA2.x};
}

GliderTerms yTerms(const DotParams& p) {
  return {p.gliderK.y,  p.gliderB.y,  p.gliderM1.y, p.gliderM2.y,
          p.gliderM3.y, p.gliderM4.y, p.gliderA1.y, p.gliderA2.y};
}

struct FormulaLocations {
  std::int16_t division;
  std::int16_t overflow;
};

// m * sin(a + frequency * t), in that order. A wave that is weighed by zero is not worked
// out beyond its phase: only the phase can fail, since m sin(phase) of a finite phase is
// finite, and what it adds to the formula is lost (see evaluate).
float wave(RealFormula& real, i16 m, float a, i16 frequency, float t, bool weighed) {
  const float phase = real(a + real(static_cast<float>(frequency) * t));
  if (!weighed) return 0.0f;
  return real(static_cast<float>(m) * sinSingle(phase));
}

// (K + B (s1 + s2)) / (K + (M1 + M3) B) into target. The first failure in that order ends
// the formula and leaves target as the latest successful formula left it: a result out of
// single-precision range raises error 6, a zero denominator error 11.
void evaluate(Program& program, const GliderTerms& g, float t, float& target,
              FormulaLocations locations) {
  RealFormula real;
  // With B = 0 the numerator is K whatever the waves are, and the denominator K as well: a
  // zero K fails on the division and any other gives K / K. So the sines are not taken.
  const bool weighed = g.b != 0;
  const float s1 = wave(real, g.m1, g.a1, g.m2, t, weighed);
  const float s2 = wave(real, g.m3, g.a2, g.m4, t, weighed);
  const float numerator = real(g.k + real(static_cast<float>(g.b) * real(s1 + s2)));
  const i16 weight = wrappingMul(wrappingAdd(g.m1, g.m3), g.b);
  const float denominator = real(g.k + static_cast<float>(weight));
  if (real.overflowed()) {
    program.errorTrap.raise(kOverflow, locations.overflow);
    return;
  }
  if (denominator == 0.0f) {
    program.errorTrap.raise(kDivisionByZero, locations.division);
    return;
  }
  const float quotient = real(numerator / denominator);
  if (real.overflowed()) {
    program.errorTrap.raise(kOverflow, locations.overflow);
    return;
  }
  target = quotient;
}

}  // namespace

AreaPoint stepGlider(Program& program, int d) {
  const DotParams& params = program.params.dot(d);
  const float t = program.patternTime;
  evaluate(program, xTerms(params), t, program.parametricU,
           {kLocationGliderDivisionX, kLocationGliderOverflowX});
  evaluate(program, yTerms(params), t, program.parametricV,
           {kLocationGliderDivisionY, kLocationGliderOverflowY});
  return placeParametricDot(program, d, {kLocationGliderScaleX, kLocationGliderScaleY});
}

}  // namespace z

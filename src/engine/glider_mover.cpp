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

// m * sin(a + frequency * t), in that order.
float wave(i16 m, float a, i16 frequency, float t) {
  return static_cast<float>(m) * sinSingle(a + static_cast<float>(frequency) * t);
}

// (K + B (s1 + s2)) / (K + (M1 + M3) B) into target. A zero denominator raises error 11
// and leaves target as the latest successful formula left it.
void evaluate(Program& program, const GliderTerms& g, float t, float& target,
              std::int16_t location) {
  const float s1 = wave(g.m1, g.a1, g.m2, t);
  const float s2 = wave(g.m3, g.a2, g.m4, t);
  const float numerator = g.k + static_cast<float>(g.b) * (s1 + s2);
  const i16 weight = wrappingMul(wrappingAdd(g.m1, g.m3), g.b);
  const float denominator = g.k + static_cast<float>(weight);
  if (denominator == 0.0f) {
    program.errorTrap.raise(kDivisionByZero, location);
    return;
  }
  target = numerator / denominator;
}

}  // namespace

void stepGlider(Program& program, int d) {
  const DotParams& params = program.params.dot(d);
  const float t = program.patternTime;
  evaluate(program, xTerms(params), t, program.parametricU, kLocationGliderDivisionX);
  evaluate(program, yTerms(params), t, program.parametricV, kLocationGliderDivisionY);
  placeParametricDot(program, d, {kLocationGliderScaleX, kLocationGliderScaleY});
}

}  // namespace z

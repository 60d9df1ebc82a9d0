/*
 * Drops a number's whole part but keeps its sign: -2.25 becomes -0.25.
 */
#include <cmath>

#include "engine/engine.h"

namespace z {

float foldToUnit(float v) {
  const float s = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
  const float a = std::fabs(v);
  return s * (a - std::floor(a));
}

}  // namespace z

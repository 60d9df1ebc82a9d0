#pragma once
// Distance of two integer points: 16-bit differences, squares, sum and root in single
// precision.
#include <cstdint>

#include "display/numeric.h"

namespace z {

inline float pointDistance(i16 x1, i16 y1, i16 x2, i16 y2) {
  const auto dx = static_cast<float>(wrap16(std::int32_t{x1} - std::int32_t{x2}));
  const auto dy = static_cast<float>(wrap16(std::int32_t{y1} - std::int32_t{y2}));
  return sqrtSingle(dx * dx + dy * dy);
}

}  // namespace z

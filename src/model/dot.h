#pragma once
// The running state of one dot, in area coordinates.
#include "display/numeric.h"

namespace z {

inline constexpr i16 kNoPreviousPoint = -999;

struct Dot {
  i16 curX = 0;
  i16 curY = 0;
  i16 prevX = 0;
  i16 prevY = 0;
};

}  // namespace z

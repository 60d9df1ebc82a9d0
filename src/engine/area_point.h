#pragma once
// A point in area coordinates.
#include "display/numeric.h"

namespace z {

struct AreaPoint {
  i16 x = 0;
  i16 y = 0;
};

}  // namespace z

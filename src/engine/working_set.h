#pragma once
// The points of one generation copy, in area coordinates, as the plotter reflects them.
#include "display/numeric.h"

namespace z {

struct AreaPoint {
  i16 x = 0;
  i16 y = 0;
};

// A and B: the generation's points; C: the apex of the triangle over A-B; D1, D2: the
// dots' previous points.
struct WorkingSet {
  AreaPoint a;
  AreaPoint b;
  AreaPoint c;
  AreaPoint d1;
  AreaPoint d2;
};

}  // namespace z

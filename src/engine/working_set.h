#pragma once
// The points of one generation copy, in area coordinates, as the plotter reflects them.
#include "engine/area_point.h"

namespace z {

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

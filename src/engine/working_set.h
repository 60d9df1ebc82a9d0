#pragma once
// The points of one generation copy, in area coordinates, as the plotter reflects them.
#include <cstdint>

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

// A coordinate mirrored across the area's middle, where sum is the area's least plus its
// greatest coordinate: sum - c, in 16 bits.
inline i16 mirroredCoordinate(i16 c, i16 sum) { return wrap16(std::int32_t{sum} - c); }

// The copy mirrored across the area's middle in one coordinate: each point's coordinate c
// becomes sum - c, in 16 bits.
template <i16 AreaPoint::*Coordinate>
WorkingSet reflected(WorkingSet s, i16 sum) {
  const auto mirror = [sum](AreaPoint& z) {
    z.*Coordinate = mirroredCoordinate(z.*Coordinate, sum);
  };
  mirror(s.a);
  mirror(s.b);
  mirror(s.c);
  mirror(s.d1);
  mirror(s.d2);
  return s;
}

}  // namespace z

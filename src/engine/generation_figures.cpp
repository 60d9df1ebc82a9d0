#include "engine/generation_figures.h"

#include <cmath>

#include "engine/point_distance.h"

namespace z {
namespace {

// Rounds half away from zero; the values here are finite and well within int.
int roundHalfAway(float v) { return static_cast<int>(std::round(static_cast<double>(v))); }

// The 16-bit sum of two coordinates, times 0.5.
float midpoint(i16 a, i16 b) { return static_cast<float>(wrappingAdd(a, b)) * 0.5f; }

}  // namespace

void FigurePainter::circle(AreaPoint a, AreaPoint b, i16 color) {
  const int radius = roundHalfAway(pointDistance(a.x, a.y, b.x, b.y) * 0.5f);
  const int cx = roundHalfAway(midpoint(a.x, b.x) + static_cast<float>(params_.areaOffsetX));
  const int cy = roundHalfAway(midpoint(a.y, b.y) + static_cast<float>(params_.areaOffsetY));
  screen_.drawCircle(cx, cy, radius, color);
}

}  // namespace z

/*
 * Fits a 4:3 grid into the output and maps screen coordinates and radii onto it in whole-number
 * arithmetic, with 64-bit products.
 */
#include "fine/fine_geometry.h"

#include <algorithm>

#include "display/screen.h"

namespace z::fine {
namespace {

// Rounded down, for numerators of either sign.
std::int64_t floorDivide(std::int64_t n, std::int64_t d) {
  // Division cuts towards zero, so -7 / 2 gives -3 and is lowered to -4. d must be positive.
  const std::int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

// The nearest whole number to n / d (d > 0), halves upwards.
std::int64_t roundDivide(std::int64_t n, std::int64_t d) { return floorDivide(2 * n + d, 2 * d); }

// The largest 4:3 rectangle in the output, to the nearest whole pixel.
Extent gridIn(Extent output) {
  // Compares the shapes without dividing: for 1920 x 1080, 5760 >= 4320, so the height limits and
  // the grid is 1440 x 1080.
  if (std::int64_t{output.width} * 3 >= std::int64_t{output.height} * 4) {
    return {static_cast<int>(roundDivide(std::int64_t{output.height} * 4, 3)), output.height};
  }
  return {output.width, static_cast<int>(roundDivide(std::int64_t{output.width} * 3, 4))};
}

}  // namespace

Rectangle unite(const Rectangle& a, const Rectangle& b) {
  // Without these tests an empty rectangle at 0, 0 would stretch the result to the corner.
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

// The order of the members counts: the line width is computed from grid_, which must be set by
// then.
FineGeometry::FineGeometry(Extent output)
    : output_(output),
      grid_(gridIn(output)),
      lineWidth_(std::max(1, static_cast<int>(roundDivide(grid_.height, 1000)))) {}

std::int64_t FineGeometry::penStart(std::int64_t c, int span, int twiceScreen) const {
  // Adding half before the floor rounds to the nearest. For c = 0, span 1440, twiceScreen 640 and
  // a pen of 1: (1440 - 320 + 320) / 640 = 2.25, so column 2.
  const std::int64_t half = twiceScreen / 2;
  return floorDivide((2 * c + 1) * span - half * lineWidth_ + half, twiceScreen);
}

std::int64_t FineGeometry::radiusX(std::int64_t r) const {
  return roundDivide(r * grid_.width, kScreenWidth);
}

std::int64_t FineGeometry::radiusY(std::int64_t r) const {
  return roundDivide(r * 213 * grid_.height, std::int64_t{256} * kScreenHeight);
}

}  // namespace z::fine

#pragma once
// The generations on the screen as a vector picture: one group a generation, in its colour,
// holding its lines, boxes, circles and points in drawing order, placed and stroked as the
// fine grid draws them, clipped to the screen, on the screen's background.
#include <array>
#include <string>
#include <vector>

#include "display/screen.h"
#include "fine/fine_geometry.h"

namespace z::fine {

// One generation's drawing calls, in drawing order (no clearing among them).
struct Generation {
  std::vector<DrawCall> calls;
};

// The SVG document of `generations` (oldest first) on the 4:3 grid of `geometry`, in the
// screen colours 0..15 that pixel values 0..3 show.
std::string svgPicture(const std::vector<Generation>& generations, const FineGeometry& geometry,
                       const std::array<int, 4>& pixelColors);

}  // namespace z::fine

#pragma once
// The graphics screen as an RGB image, read from a video buffer in the adapter's layout.
#include <array>
#include <cstdint>
#include <vector>

#include "display/screen.h"

namespace z::headless {

using VideoBuffer = std::array<std::uint8_t, kVideoBufferSize>;

// 320 x 200 pixels, 3 bytes each, row by row from the top; colors are the screen colour
// numbers (0..15) that pixel values 0..3 show.
std::vector<std::uint8_t> rgbImage(const VideoBuffer& video, const std::array<int, 4>& colors);

// The colours pixel values 0..3 show on the graphics screen with this background (0..15)
// and palette (0, 1, or 2 for the third palette).
std::array<int, 4> pixelColorsFor(int background, int palette);

}  // namespace z::headless

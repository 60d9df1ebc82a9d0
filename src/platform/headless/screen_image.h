#pragma once
// The colours a picture file is shown in.
#include <array>
#include <cstdint>

#include "display/screen.h"

namespace z::headless {

using VideoBuffer = std::array<std::uint8_t, kVideoBufferSize>;

// The colours pixel values 0..3 show on the graphics screen with this background (0..15)
// and palette (0, 1, or 2 for the third palette).
std::array<int, 4> pixelColorsFor(int background, int palette);

}  // namespace z::headless

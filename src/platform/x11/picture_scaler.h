#pragma once
// Scales the 640 x 200 frame into a window of any size in software: the picture at 4:3 in
// the middle, each window pixel showing the frame pixel under its centre, the rest black.
#include <cstdint>
#include <span>

#include "platform/sdl/window_layout.h"

namespace z::x11 {

// `out` holds extent.width x extent.height pixels, row by row, in the frame's 0xAARRGGBB.
void scaleFrame(std::span<const std::uint32_t> frame, sdl::Extent extent,
                std::span<std::uint32_t> out);

}  // namespace z::x11

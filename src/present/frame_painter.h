#pragma once
// Paints a screen snapshot into 640 x 200 true-colour pixels (0xAARRGGBB): the text screen's
// 80 x 25 cells of 8 x 8 pixels, or the graphics screen with each pixel two wide. The window
// then shows the frame at 4:3, as the PC's monitor showed either mode.
#include <cstdint>
#include <span>

#include "present/screen_snapshot.h"
#include "present/window_layout.h"

namespace z::present {

inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 200;
inline constexpr int kCellSize = 8;

// `cursorLit`: the blinking text cursor is in its visible phase.
void paintFrame(const ScreenSnapshot& snapshot, bool cursorLit, std::span<std::uint32_t> frame);
// Only the pixels of `graphicsArea` (in the graphics screen's 320 x 200) of the graphics
// screen; a text screen is painted whole.
void paintFrame(const ScreenSnapshot& snapshot, bool cursorLit, std::span<std::uint32_t> frame,
                Placement graphicsArea);

// Whether the blinking text cursor is in its visible phase at `seconds` on a steady clock.
bool cursorLitAt(double seconds);

// The opaque pixel value of a colour number 0..15.
std::uint32_t framePixel(int color);

}  // namespace z::present

#pragma once
// The graphics screen as a sixel image, written here rather than by chafa's canvas: chafa
// builds a palette of its own, which can leave a colour of few pixels without a register
// (a small circle shown in its neighbour's colour) and shift others by a percent. This one
// has a register for each of the four pixel values in exactly the colour on show, and every
// pixel the screen's pixel under it, enlarged by nearest neighbour.
#include <string>

#include "present/screen_snapshot.h"

namespace z::terminal {

// The largest image sent: a terminal that claims a larger one (a pixel size it cannot
// have) still gets a picture, in a bounded time and memory.
inline constexpr int kMaxSixelWidth = 4096;
inline constexpr int kMaxSixelHeight = 3072;

// The screen at width x height pixels (each at most its bound above; a height in whole
// bands of six rows); empty when either is not above 0.
std::string sixelImage(const present::ScreenSnapshot& snapshot, int width, int height);

}  // namespace z::terminal

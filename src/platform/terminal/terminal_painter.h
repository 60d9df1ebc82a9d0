#pragma once
// The text screen as terminal output: every cell in its colour (the 16 colours as ANSI
// colours, on black), the characters of the PC character set as UTF-8, and the cursor where
// the screen has it. The graphics screen cannot be shown; a one-line note says so.
#include <string>

#include "platform/sdl/screen_snapshot.h"

namespace z::terminal {

std::string paintTextScreen(const sdl::ScreenSnapshot& snapshot);
std::string paintGraphicsNote();

// The ANSI foreground colour code (30..37, 90..97) of a colour number 0..15.
int ansiForeground(int color);

}  // namespace z::terminal

#pragma once
// What the page may ask the program directly, between two of its turns: the text screen
// (for the page's tests, as z-render's --text writes it) and a picture file as pixels (for
// the drive panel's PNG of each picture).
#include "display/screen.h"

namespace z::web {

// The screen the page asks about from now on.
void showScreenToPage(const Screen& screen);

}  // namespace z::web

extern "C" {
// The text screen: 25 lines of characters, a blank line, 25 lines of colours.
const char* z_screen_text();
// A picture file as 320 x 200 RGBA pixels in the colours of background 0 and palette 0, as
// z-render's --pic-to-png shows it by default; null when the file is not a picture.
const unsigned char* z_picture_rgba(const char* path);
}

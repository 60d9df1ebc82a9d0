#pragma once
// What the page may ask the program directly, between two of its turns: a frame to paint
// (once per display frame), the text screen (for the page's tests, as z-render's --text
// writes it), the error the last command raised (for the page's word on a save) and a picture
// file as pixels (for the drive panel's PNG of each picture).
#include "model/program.h"
#include "platform/web/browser/web_host.h"

namespace z::web {

// The run the page asks about while this lives.
class PageView {
 public:
  PageView(Program& program, WebHost& host);
  ~PageView();
  PageView(const PageView&) = delete;
  PageView& operator=(const PageView&) = delete;
};

}  // namespace z::web

extern "C" {
// Paints the screen into the page's canvas if it changed since the last frame.
void z_paint_frame();
// The text screen: 25 lines of characters, a blank line, 25 lines of colours.
const char* z_screen_text();
// The error code the last command key raised; 0 when it raised none.
int z_command_error();
// A picture file as 320 x 200 RGBA pixels in the colours of background 0 and palette 0, as
// z-render's --pic-to-png shows it by default; null when the file is not a picture.
const unsigned char* z_picture_rgba(const char* path);
}

#pragma once
// The one line entry of the program: a prompt, then a line typed and edited on the text
// screen until ENTER.
#include <string>
#include <string_view>

#include "display/display.h"

namespace z {

// The longest line that can be typed.
inline constexpr std::size_t kLongestLine = 255;

// Prints the prompt at the cursor, lets the user type and edit one line and returns it
// when ENTER is pressed; the cursor then stands at the start of the row below the line.
// Ctrl-C (Ctrl-Break) ends the program: "*Break*" and ProgramEnd{Break}.
std::string readLine(Display& display, std::string_view prompt);

}  // namespace z

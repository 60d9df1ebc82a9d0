#pragma once
// A small pixel font for the labels under a contact sheet's pictures: digits, the minus sign
// and the letters of "seed" and "line".
#include <cstdint>
#include <string_view>

#include "platform/pictures/color_picture.h"

namespace z::pictures {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Writes `text` with its top-left corner at (x, y), each font pixel `scale` x `scale`, in
// colour number `color`; one font pixel of space between characters. Characters the font
// lacks are left as blanks; what falls outside the picture is cut off.
void drawLabel(ColorPicture& picture, int x, int y, std::string_view text, std::uint8_t color,
               int scale);

}  // namespace z::pictures

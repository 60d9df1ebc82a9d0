#pragma once
// A message as pixels to lay over the picture: its lines in the PC's 8 x 8 font, light on a
// dark, slightly see-through box, at the box's own pixel size; the presenter enlarges it by
// `scale` (each pixel a square block) and places it at the picture's lower left. The scale
// suits the picture's size, so the text reads alike in a small window and on a large screen;
// lines too long for the picture lose their middle.
#include <cstdint>
#include <string>
#include <vector>

#include "present/window_layout.h"

namespace z::present {

struct OverlayImage {
  int width = 0;  // 0: nothing to show
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, `width` a row
  int scale = 1;
  Placement place{};  // where the enlarged box goes in the drawable area
};

// `lines` in UTF-8; a character the PC's font lacks shows as "?".
OverlayImage drawOverlay(const std::vector<std::string>& lines, Placement picture);

}  // namespace z::present

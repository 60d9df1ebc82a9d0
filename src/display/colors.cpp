// The 16 numbered colours and the colour sets that pixel values 1..3 show.
#include "display/screen.h"

namespace z {

const std::array<std::uint32_t, 16> kColorRgb{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

using ColorSet = std::array<int, 3>;

// The plain colours of pixel values 1..3; a background of 8..15 adds 8 to each.
constexpr ColorSet kPaletteZero{2, 4, 6};
constexpr ColorSet kPaletteOne{3, 5, 7};
constexpr ColorSet kThirdPalette{3, 4, 7};

// With the colour burst off (bit 2 of the mode-control value, set by 0Eh) the adapter shows
// the third set, whatever the palette number.
constexpr int kColorBurstOff = 0x04;
constexpr int kBrightBackground = 8;

}  // namespace

std::array<int, 4> Screen::pixelColors() const {
  const ColorSet& set = (modeControl_ & kColorBurstOff) != 0 ? kThirdPalette
                        : palette_ == 0                      ? kPaletteZero
                                                             : kPaletteOne;
  const int brightness = background_ >= kBrightBackground ? 8 : 0;
  return {background_, set[0] + brightness, set[1] + brightness, set[2] + brightness};
}

}  // namespace z

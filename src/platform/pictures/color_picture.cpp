/*
 * Unpacks the screen memory into one colour number a pixel, enlarges that picture by whole factors
 * and expands it to RGB bytes. The result of screenPicture fits scaledPicture, whose scale
 * pixelScaleFor works out, and either picture fits rgbPixels. Each step returns a new value and no
 * state is shared.
 */
#include "platform/pictures/color_picture.h"

#include "display/video_layout.h"

namespace z::pictures {
namespace {

// The display is 4:3; 320 x 200 pixels fill it when each is 5 wide to 6 tall.
constexpr int kAspectWidth = 5;
constexpr int kAspectHeight = 6;

std::size_t pixelCount(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

PixelScale pixelScaleFor(std::optional<int> zoom, bool aspect) {
  if (!aspect) return {zoom.value_or(1), zoom.value_or(1)};
  if (!zoom) return {kAspectWidth, kAspectHeight};
  // Nearest whole number to N * 6 / 5, halves upwards (N * 6 / 5 never ends in a half).
  const int height = (*zoom * kAspectHeight * 2 + kAspectWidth) / (kAspectWidth * 2);
  // Zoom 2 gives 29 / 10 = 2 for 2.4, zoom 3 gives 41 / 10 = 4 for 3.6.
  return {*zoom, height};
}

ColorPicture screenPicture(const VideoBuffer& video, const std::array<int, 4>& pixelColors) {
  ColorPicture picture{kScreenWidth, kScreenHeight, {}};
  picture.colors.reserve(pixelCount(kScreenWidth, kScreenHeight));
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // The mask drops the neighbouring pixels of the same byte, which keeps the index within the
      // four entries of pixelColors.
      const int value = (video[videoByteOffset(x, y)] >> videoBitShift(x)) & 3;
      picture.colors.push_back(
          static_cast<std::uint8_t>(pixelColors[static_cast<std::size_t>(value)]));
    }
  }
  return picture;
}

ColorPicture scaledPicture(const ColorPicture& picture, PixelScale scale) {
  if (scale == PixelScale{}) return picture;
  return {picture.width * scale.x, picture.height * scale.y,
          scaledPixels(picture.colors, picture.width, picture.height, scale)};
}

std::vector<std::uint8_t> rgbPixels(const ColorPicture& picture) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(picture.colors.size() * 3);
  for (const std::uint8_t color : picture.colors) {
    // The colour is an unchecked index, so it must be 0..15. Red lies in the high byte: 0x112233
    // becomes 11, 22, 33.
    const std::uint32_t value = kColorRgb[color];
    rgb.push_back(static_cast<std::uint8_t>(value >> 16));
    rgb.push_back(static_cast<std::uint8_t>(value >> 8));
    rgb.push_back(static_cast<std::uint8_t>(value));
  }
  return rgb;
}

}  // namespace z::pictures

#include "platform/headless/screen_image.h"

#include "display/video_layout.h"

namespace z::headless {
namespace {

constexpr int kThirdPalette = 2;
constexpr int kModeControlThirdPalette = 0x0E;

// A settings-only screen never draws, so nothing it does can fail.
class IgnoreErrors final : public ErrorSink {
 public:
  void raise(std::int16_t, std::int16_t) override {}
};

int pixelValue(const VideoBuffer& video, int x, int y) {
  return (video[videoByteOffset(x, y)] >> videoBitShift(x)) & 3;
}

}  // namespace

std::vector<std::uint8_t> rgbImage(const VideoBuffer& video, const std::array<int, 4>& colors) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(std::size_t{kScreenWidth} * kScreenHeight * 3);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int color = colors[static_cast<std::size_t>(pixelValue(video, x, y))];
      const std::uint32_t value = kColorRgb[static_cast<std::size_t>(color)];
      rgb.push_back(static_cast<std::uint8_t>(value >> 16));
      rgb.push_back(static_cast<std::uint8_t>(value >> 8));
      rgb.push_back(static_cast<std::uint8_t>(value));
    }
  }
  return rgb;
}

std::array<int, 4> pixelColorsFor(int background, int palette) {
  IgnoreErrors errors;
  Screen screen(errors);
  screen.setScreenMode(kGraphicsMode);
  screen.setColor(background, palette == kThirdPalette ? 0 : palette);
  if (palette == kThirdPalette) screen.setModeControl(kModeControlThirdPalette);
  return screen.pixelColors();
}

}  // namespace z::headless

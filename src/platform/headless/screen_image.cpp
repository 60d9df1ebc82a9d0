#include "platform/headless/screen_image.h"

namespace z::headless {
namespace {

constexpr int kThirdPalette = 2;
constexpr int kModeControlThirdPalette = 0x0E;

// A settings-only screen never draws, so nothing it does can fail.
class IgnoreErrors final : public ErrorSink {
 public:
  void raise(std::int16_t, std::int16_t) override {}
};

}  // namespace

std::array<int, 4> pixelColorsFor(int background, int palette) {
  IgnoreErrors errors;
  Screen screen(errors);
  screen.setScreenMode(kGraphicsMode);
  screen.setColor(background, palette == kThirdPalette ? 0 : palette);
  if (palette == kThirdPalette) screen.setModeControl(kModeControlThirdPalette);
  return screen.pixelColors();
}

}  // namespace z::headless

/*
 * Checks scaleFrame in two ways. A frame whose pixels carry their own position shows which source
 * pixel lands where in 4:3 windows, and a frame of a single colour shows where the picture ends
 * and the black bars begin in windows of other shapes. In both, the output buffer is sized to the
 * whole window before the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/frame_painter.h"
#include "platform/x11/picture_scaler.h"

namespace z::x11 {
namespace {

// A frame whose every pixel tells where it is: column in the low 16 bits, row above.
std::vector<std::uint32_t> numberedFrame() {
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(sdl::kFrameWidth * sdl::kFrameHeight));
  for (int y = 0; y < sdl::kFrameHeight; ++y) {
    for (int x = 0; x < sdl::kFrameWidth; ++x) {
      frame[static_cast<std::size_t>(y * sdl::kFrameWidth + x)] =
          static_cast<std::uint32_t>(y << 16 | x);
    }
  }
  return frame;
}

std::uint32_t at(const std::vector<std::uint32_t>& out, int width, int x, int y) {
  return out[static_cast<std::size_t>(y * width + x)];
}

TEST(X11PictureScalerTest, EachWindowPixelShowsTheFramePixelUnderItsCentre) {
  const std::vector<std::uint32_t> frame = numberedFrame();
  // 640 x 480: each frame pixel becomes 1 x 2.4 window pixels; 1280 x 960: 2 x 4.8.
  for (const sdl::Extent extent : {sdl::Extent{640, 480}, sdl::Extent{1280, 960}}) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(extent.width * extent.height));
    scaleFrame(frame, extent, out);
    // Steps of 7 and 13 test a sample of the pixels, at varying offsets within the enlarged frame
    // pixels.
    for (int y = 0; y < extent.height; y += 7) {
      for (int x = 0; x < extent.width; x += 13) {
        // Half a pixel is added to reach the centre, and the cast below rounds down. In a window
        // 480 high, y = 7 gives 7.5 * 200 / 480 = 3.125, so frame row 3.
        const double frameX = (x + 0.5) * sdl::kFrameWidth / extent.width;
        const double frameY = (y + 0.5) * sdl::kFrameHeight / extent.height;
        ASSERT_EQ(
            at(out, extent.width, x, y),
            static_cast<std::uint32_t>(static_cast<int>(frameY) << 16 | static_cast<int>(frameX)))
            << extent.width << "x" << extent.height << " at " << x << "," << y;
      }
    }
  }
}

TEST(X11PictureScalerTest, APictureOfAnotherShapeIsLetterboxedAt4To3InBlack) {
  const std::vector<std::uint32_t> frame(
      static_cast<std::size_t>(sdl::kFrameWidth * sdl::kFrameHeight), 0xFFFFFFFF);
  // At full height, 400 * 4 / 3 gives 533 columns, and (640 - 533) / 2 leaves 53 at the left. At
  // full width, 400 * 3 / 4 gives 300 rows with 150 above.
  const struct {
    sdl::Extent window;
    sdl::Placement picture;
  } cases[] = {{{640, 400}, {53, 0, 533, 400}}, {{400, 600}, {0, 150, 400, 300}}};
  for (const auto& c : cases) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(c.window.width * c.window.height));
    scaleFrame(frame, c.window, out);
    int inside = 0;
    for (int y = 0; y < c.window.height; ++y) {
      for (int x = 0; x < c.window.width; ++x) {
        const bool inPicture = x >= c.picture.x && x < c.picture.x + c.picture.width &&
                               y >= c.picture.y && y < c.picture.y + c.picture.height;
        ASSERT_EQ(at(out, c.window.width, x, y), inPicture ? 0xFFFFFFFF : sdl::framePixel(0))
            << c.window.width << "x" << c.window.height << " at " << x << "," << y;
        inside += inPicture ? 1 : 0;
      }
    }
    // The count would fall short if the expected picture reached outside the window, where the
    // loops never look.
    EXPECT_EQ(inside, c.picture.width * c.picture.height);
  }
}

}  // namespace
}  // namespace z::x11

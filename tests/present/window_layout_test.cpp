/*
 * Checks the window size chosen for a desktop and the place of the picture in a drawable area,
 * both pure calculations on sizes in pixels.
 */
#include "present/window_layout.h"

#include <gtest/gtest.h>

namespace z::present {
namespace {

// On 1920x1080 a 1280x960 window would leave only 120 rows, so 960x720 is chosen; 1200 rows are
// enough for it. A 300x200 desktop still gets 320x240, the smallest size, though it does not fit.
TEST(WindowLayoutTest, DefaultWindowIsTheLargestMultipleOf320By240ThatFitsComfortably) {
  const struct {
    Extent desktop, window;
  } cases[] = {
      {{1280, 1024}, {960, 720}},   {{1920, 1080}, {960, 720}},   {{1920, 1200}, {1280, 960}},
      {{2560, 1440}, {1600, 1200}}, {{3840, 2160}, {2240, 1680}}, {{800, 600}, {640, 480}},
      {{640, 480}, {320, 240}},     {{300, 200}, {320, 240}},
  };
  for (const auto& c : cases) {
    const Extent window = defaultWindowSize(c.desktop);
    EXPECT_EQ(window.width, c.window.width) << c.desktop.width << "x" << c.desktop.height;
    EXPECT_EQ(window.height, c.window.height) << c.desktop.width << "x" << c.desktop.height;
  }
}

// In 1280x720 the height allows a width of 960, and the spare 320 is halved to x = 160. The single
// spare column of 1001x750 rounds down to x = 0.
TEST(WindowLayoutTest, PictureIsTheLargestCentred4To3Rectangle) {
  const struct {
    Extent drawable;
    Placement picture;
  } cases[] = {
      {{960, 720}, {0, 0, 960, 720}},       {{1920, 1440}, {0, 0, 1920, 1440}},
      {{1280, 720}, {160, 0, 960, 720}},    {{800, 800}, {0, 100, 800, 600}},
      {{1920, 1080}, {240, 0, 1440, 1080}}, {{1001, 750}, {0, 0, 1000, 750}},
  };
  for (const auto& c : cases) {
    const Placement p = letterbox(c.drawable);
    EXPECT_EQ(p.x, c.picture.x) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(p.y, c.picture.y) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(p.width, c.picture.width) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(p.height, c.picture.height) << c.drawable.width << "x" << c.drawable.height;
  }
}

}  // namespace
}  // namespace z::present

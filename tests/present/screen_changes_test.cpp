/*
 * Feeds pairs of snapshots to ScreenChanges and checks which parts of the screen it then asks to
 * have drawn again. Changes add up over successive add calls until clear, and rectangles turns
 * them into areas for a picture of the given size. A fresh object counts everything as changed, so
 * each test calls clear before its first add.
 */
#include "present/screen_changes.h"

#include <gtest/gtest.h>

#include "display/video_layout.h"

namespace z::present {
namespace {

constexpr Extent kGraphics{kScreenWidth, kScreenHeight};

ScreenSnapshot graphicsScreen() {
  ScreenSnapshot s;
  s.mode = kGraphicsMode;
  s.pixelColors = {1, 2, 4, 6};
  return s;
}

void setPixel(ScreenSnapshot& s, int x, int y, int value) {
  std::uint8_t& byte = s.videoBuffer[videoByteOffset(x, y)];
  // Empties the pixel's two bits, then puts the value in. The value must be 0 to 3, as a larger
  // one would spill into neighbouring pixels.
  byte = static_cast<std::uint8_t>((byte & ~(3 << videoBitShift(x))) | (value << videoBitShift(x)));
}

bool covers(const std::vector<Placement>& rects, int x, int y) {
  for (const Placement& r : rects) {
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
  }
  return false;
}

TEST(ScreenChanges, ChangedPixelsOfSuccessiveSnapshotsAddUpToSmallRectangles) {
  ScreenSnapshot a = graphicsScreen();
  ScreenSnapshot b = a;
  setPixel(b, 5, 7, 3);  // the odd rows are in the second bank
  ScreenSnapshot c = b;
  setPixel(c, 318, 199, 2);
  setPixel(c, 5, 7, 0);  // back as it was on show: still to be drawn again

  ScreenChanges changes;
  EXPECT_TRUE(changes.everything());  // nothing is on show yet
  changes.clear();
  changes.add(a, b);
  changes.add(b, c);
  const std::vector<Placement> rects = changes.rectangles(kGraphics);
  EXPECT_TRUE(covers(rects, 5, 7));
  EXPECT_TRUE(covers(rects, 318, 199));
  int area = 0;
  for (const Placement& r : rects) area += r.width * r.height;
  // Pixel (5, 7) changed twice, yet its tile counts once: two whole tiles, with no overlap.
  EXPECT_EQ(area, 2 * ScreenChanges::kTileWidth * ScreenChanges::kTileHeight);

  changes.clear();
  changes.add(c, c);
  EXPECT_FALSE(changes.any());
}

TEST(ScreenChanges, ANewModeNewColoursOrTheTextScreenChangeEverything) {
  const ScreenSnapshot graphics = graphicsScreen();
  ScreenSnapshot recoloured = graphics;
  recoloured.pixelColors[0] = 9;
  const ScreenSnapshot text;  // the text screen
  // Even two equal text screens count as changed throughout, unlike two equal graphics screens,
  // which leave nothing to draw.
  const std::pair<const ScreenSnapshot*, const ScreenSnapshot*> cases[] = {
      {&graphics, &recoloured}, {&graphics, &text}, {&text, &graphics}, {&text, &text}};
  for (const auto& [shown, next] : cases) {
    ScreenChanges changes;
    changes.clear();
    changes.add(*shown, *next);
    EXPECT_TRUE(changes.everything());
    const std::vector<Placement> rects = changes.rectangles({640, 200});
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].width, 640);
  }
}

}  // namespace
}  // namespace z::present

#include "platform/sdl/screenshot.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "display/video_layout.h"
#include "support/picture_reading.h"

namespace z::sdl {
namespace {

namespace fs = std::filesystem;

std::array<std::uint8_t, 3> rgbAt(const ScreenImage& image, int x, int y) {
  const auto at = static_cast<std::size_t>((y * image.width + x) * 3);
  return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

std::array<std::uint8_t, 3> cga(int color) {
  const std::uint32_t rgb = kColorRgb[static_cast<std::size_t>(color)];
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb)};
}

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ScreenshotImage, NativeGraphicsAtThreeHundredTwentyByTwoHundredInTheColoursShown) {
  present::ScreenSnapshot snapshot;
  snapshot.mode = kGraphicsMode;
  snapshot.pixelColors = {1, 10, 12, 14};
  // Pixel values 1, 2, 3 at the last column of three rows, so that no half is dropped.
  for (int value = 1; value <= 3; ++value) {
    snapshot.videoBuffer[videoByteOffset(319, value)] |=
        static_cast<std::uint8_t>(value << videoBitShift(319));
  }
  const ScreenImage image = screenImage(snapshot, false, true);
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 200);
  ASSERT_EQ(image.rgb.size(), 320u * 200u * 3u);
  EXPECT_EQ(rgbAt(image, 0, 0), cga(1));
  EXPECT_EQ(rgbAt(image, 318, 1), cga(1));
  EXPECT_EQ(rgbAt(image, 319, 1), cga(10));
  EXPECT_EQ(rgbAt(image, 319, 2), cga(12));
  EXPECT_EQ(rgbAt(image, 319, 3), cga(14));
}

TEST(ScreenshotImage, NativeTextAtSixHundredFortyByTwoHundredWithItsGlyphs) {
  present::ScreenSnapshot snapshot;
  snapshot.cells[textCellIndex(25, 80)] = {219, 14};  // the full block, yellow
  const ScreenImage image = screenImage(snapshot, false, true);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 200);
  EXPECT_EQ(rgbAt(image, 639, 199), cga(14));
  EXPECT_EQ(rgbAt(image, 631, 191), cga(0));
  EXPECT_EQ(rgbAt(image, 632, 192), cga(14));
}

// As the window shows them, at 4:3: each graphics pixel an exact 5 x 6 block (1600 x 1200),
// each text pixel, half as wide, 5 x 12 (3200 x 2400); no colour blended at a block's edge.
TEST(ScreenshotImage, ShownAtFourToThreeInExactBlocks) {
  present::ScreenSnapshot graphics;
  graphics.mode = kGraphicsMode;
  graphics.pixelColors = {1, 10, 12, 14};
  graphics.videoBuffer[videoByteOffset(1, 0)] |= static_cast<std::uint8_t>(3 << videoBitShift(1));
  graphics.videoBuffer[videoByteOffset(319, 199)] |=
      static_cast<std::uint8_t>(2 << videoBitShift(319));
  const ScreenImage shown = screenImage(graphics, false, false);
  ASSERT_EQ(shown.width, 1600);
  ASSERT_EQ(shown.height, 1200);
  ASSERT_EQ(shown.rgb.size(), 1600u * 1200u * 3u);
  // The corners of the two lit pixels' blocks, and their neighbours just outside.
  const struct {
    int x, y, color;
  } pixels[] = {{4, 5, 1},        {5, 0, 14},       {9, 5, 14},      {10, 0, 1},     {9, 6, 1},
                {1595, 1194, 12}, {1599, 1199, 12}, {1594, 1199, 1}, {1599, 1193, 1}};
  for (const auto& p : pixels) EXPECT_EQ(rgbAt(shown, p.x, p.y), cga(p.color)) << p.x << "," << p.y;

  present::ScreenSnapshot text;
  text.cells[textCellIndex(25, 80)] = {219, 14};  // the full block, yellow, from (632, 192)
  const ScreenImage textShown = screenImage(text, false, false);
  ASSERT_EQ(textShown.width, 3200);
  ASSERT_EQ(textShown.height, 2400);
  for (const auto& p : {std::array{632 * 5, 192 * 12, 14}, std::array{632 * 5 - 1, 192 * 12, 0},
                        std::array{632 * 5, 192 * 12 - 1, 0}, std::array{3199, 2399, 14}}) {
    EXPECT_EQ(rgbAt(textShown, p[0], p[1]), cga(p[2])) << p[0] << "," << p[1];
  }
}

TEST(ScreenshotFile, NamedByItsTimeAndNeverReplacingOne) {
  std::string pattern = (fs::temp_directory_path() / "z-shots-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = fs::path(pattern) / "data" / "screenshots";
  std::tm time{};
  time.tm_year = 126;
  time.tm_mon = 11;
  time.tm_mday = 25;
  time.tm_hour = 1;
  time.tm_min = 2;
  time.tm_sec = 3;
  EXPECT_EQ(screenshotName(time, 1), "z-20261225-010203-1.png");
  present::ScreenSnapshot snapshot;
  snapshot.mode = kGraphicsMode;
  const ScreenImage image = screenImage(snapshot, false, false);
  // Someone's file under the first name stays as it is.
  fs::create_directories(folder);
  std::ofstream(folder / "z-20261225-010203-1.png") << "mine";
  const SavedScreenshot second = saveScreenshot(image, "CODE-2", folder, time);
  const SavedScreenshot third = saveScreenshot(image, "", folder, time);
  EXPECT_EQ(second.file, folder / "z-20261225-010203-2.png") << second.failure;
  EXPECT_EQ(third.file, folder / "z-20261225-010203-3.png") << third.failure;
  EXPECT_EQ(fileText(folder / "z-20261225-010203-1.png"), "mine");
  EXPECT_EQ(fileText(folder / "z-20261225-010203-2.png").substr(1, 3), "PNG");
  // Each names the pattern it shows, when there is one.
  EXPECT_EQ(test::readPngText(folder / "z-20261225-010203-2.png", "Pattern code"), "CODE-2");
  EXPECT_EQ(test::readPng(folder / "z-20261225-010203-2.png").width, 1600);
  EXPECT_EQ(test::readPngText(folder / "z-20261225-010203-3.png", "Pattern code"), "");
  // A folder that cannot be made is a failure with a reason, not a crash.
  const SavedScreenshot refused =
      saveScreenshot(image, "", folder / "z-20261225-010203-1.png" / "below", time);
  EXPECT_FALSE(refused.file);
  EXPECT_NE(refused.failure.find("cannot save a screenshot in "), std::string::npos);
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace z::sdl

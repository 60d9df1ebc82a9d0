/*
 * Renders pictures with the render command, turns them into sixel images and checks the colour of
 * each image pixel against the video buffer it came from. The command leaves a picture file whose
 * bytes, with the colours for a background and a palette, make up a snapshot. ChafaPicture encodes
 * that snapshot as a sixel string, and a small decoder here turns the string back into coloured
 * pixels. Both sides are compared in whole percents, the unit of the image's colour definitions,
 * so the check needs no tolerance.
 */
#include "platform/terminal/chafa_picture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "display/screen.h"
#include "display/video_layout.h"
#include "e2e/render_fixture.h"
#include "platform/headless/screen_image.h"
#include "platform/terminal/terminal_abilities.h"

namespace z::terminal {
namespace {

using Percents = std::tuple<int, int, int>;

// The pixels a sixel image paints, as a terminal decodes it: each pixel's colour register
// looked up in the registers as the image defines them, in percents.
struct SixelImage {
  int width = 0;
  int height = 0;
  std::map<std::pair<int, int>, Percents> pixels;  // (x, y) -> colour

  explicit SixelImage(std::string_view bytes) {
    // The picture data lies between the 'q' that ends the sixel introducer and the escape sequence
    // that closes the string.
    const std::size_t start = bytes.find('q');
    const std::size_t end = bytes.find("\x1b\\");
    std::string_view body = bytes.substr(start + 1, end - start - 1);
    std::map<int, Percents> registers;
    int color = 0;
    int x = 0;
    int band = 0;
    std::size_t at = 0;
    // Reads digits from the shared position and stops at the first other character, so a missing
    // number counts as 0.
    const auto number = [&] {
      int value = 0;
      while (at < body.size() && body[at] >= '0' && body[at] <= '9') {
        value = value * 10 + (body[at++] - '0');
      }
      return value;
    };
    const auto numbers = [&] {
      std::vector<int> values{number()};
      while (at < body.size() && body[at] == ';') {
        ++at;
        values.push_back(number());
      }
      return values;
    };
    while (at < body.size()) {
      const char c = body[at++];
      if (c == '"') {
        const std::vector<int> raster = numbers();
        // The first two raster values give the pixel aspect ratio; width and height follow them.
        width = raster.at(2);
        height = raster.at(3);
      } else if (c == '#') {
        const std::vector<int> values = numbers();
        color = values[0];
        // Five values define a register, fewer just select one. The second value, the colour
        // system, is not looked at: the rest are taken as percents of red, green and blue.
        if (values.size() == 5) registers[color] = {values[2], values[3], values[4]};
      } else if (c == '$') {
        x = 0;
      } else if (c == '-') {
        x = 0;
        ++band;
      } else {
        int repeat = 1;
        char sixel = c;
        if (c == '!') {
          repeat = number();
          sixel = body[at++];
        }
        // Data characters start at '?', and the low six bits are a column of pixels with the
        // lowest bit on top. '~' is 126 - 63 = 63, all six bits, so "!3~" paints a block 3 wide
        // and 6 high.
        const int bits = sixel - '?';
        for (int i = 0; i < repeat; ++i, ++x) {
          for (int bit = 0; bit < 6; ++bit) {
            // The colour is copied at the time of painting, so redefining a register later leaves
            // earlier pixels alone. Painting with an undefined register throws and fails the test.
            if ((bits >> bit & 1) != 0) pixels[{x, band * 6 + bit}] = registers.at(color);
          }
        }
      }
    }
  }
};

Percents percentsOf(int color) {
  const std::uint32_t rgb = kColorRgb[static_cast<std::size_t>(color)];
  const auto percent = [&](int shift) {
    // Adding 127 rounds to the nearest percent: 170 gives (17000 + 127) / 255 = 67, where plain
    // division would give 66.
    return (static_cast<int>((rgb >> shift) & 0xFF) * 100 + 127) / 255;
  };
  return {percent(16), percent(8), percent(0)};
}

class ChafaPictureTest : public test::RenderCli {
 protected:
  sdl::ScreenSnapshot renderedPicture(int seed, int steps, int background, int palette) {
    const test::Outcome outcome = render("--seed " + std::to_string(seed) + " --steps " +
                                         std::to_string(steps) + " --pic out.pic");
    // An ASSERT cannot be used here because the method returns a value, so a failed command is
    // recorded and the method carries on.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::string pic = test::readFile(at("out.pic"));
    sdl::ScreenSnapshot snapshot;
    snapshot.mode = kGraphicsMode;
    // The video bytes follow a 7-byte header. The size check keeps the copy from reading past the
    // end of a short or absent file.
    if (pic.size() >= 7 + kVideoBufferSize) {
      std::copy_n(pic.begin() + 7, kVideoBufferSize, snapshot.videoBuffer.begin());
    }
    snapshot.pixelColors = headless::pixelColorsFor(background, palette);
    return snapshot;
  }
};

// Pictures whose colours chafa's own sixel palette used to shift by a percent or two (a
// light green background as 33;99;33): every pixel of the image must be the screen's pixel
// under it, enlarged by nearest neighbour, in the exact percents of its colour.
TEST_F(ChafaPictureTest, SixelImagesShowEveryPixelInExactlyTheColourOnShow) {
  struct Case {
    int seed;
    int background;
    int palette;
    CellRect place;
  };
  for (const Case& c : {Case{15, 10, 0, {8, 0, 64, 24}}, Case{18, 15, 1, {8, 0, 64, 23}},
                        Case{30, 15, 0, {8, 0, 64, 23}}}) {
    SCOPED_TRACE(c.seed);
    const sdl::ScreenSnapshot snapshot = renderedPicture(c.seed, 3000, c.background, c.palette);
    TerminalSequences sequences;
    ChafaPicture picture(PictureMode::Sixel);
    const SixelImage image(picture.pixelImage(snapshot, c.place, 10, 20, sequences.info()));
    ASSERT_EQ(image.width, c.place.columns * 10);
    // The height is cut to whole bands of six pixels: 24 rows give 480, but 23 rows give 460 / 6 *
    // 6 = 456.
    ASSERT_EQ(image.height, c.place.rows * 20 / 6 * 6);
    int wrong = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const int screenX = x * kScreenWidth / image.width;
        const int screenY = y * kScreenHeight / image.height;
        const int value =
            snapshot.videoBuffer[videoByteOffset(screenX, screenY)] >> videoBitShift(screenX) & 3;
        // A pixel the image never paints counts as wrong too, even where the screen shows its
        // background colour.
        const auto shown = image.pixels.find({x, y});
        if (shown == image.pixels.end() ||
            shown->second != percentsOf(snapshot.pixelColors[static_cast<std::size_t>(value)])) {
          ++wrong;
        }
      }
    }
    // One count is checked at the end because a separate expectation per pixel could print
    // hundreds of thousands of failures.
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace z::terminal

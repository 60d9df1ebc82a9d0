#include "platform/terminal/chafa_picture.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "display/screen.h"
#include "display/video_layout.h"
#include "platform/headless/screen_image.h"
#include "platform/terminal/terminal_abilities.h"
#include "support/render_fixture.h"

namespace z::terminal {
namespace {

using Color = std::tuple<int, int, int>;  // red, green, blue

// The pixels of an image as the terminal decodes them, row by row; none where the image
// draws nothing.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::optional<Color>> pixels;

  void setSize(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), std::nullopt);
  }
  // Null outside the image.
  std::optional<Color>* at(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return &pixels[index(x, y)];
  }
  std::optional<Color> shown(int x, int y) const { return pixels.at(index(x, y)); }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  }
};

// A sixel image: each pixel's colour register looked up in the registers as the image
// defines them, in percents.
struct SixelImage : DecodedImage {
  int outside = 0;  // pixels drawn beyond the raster

  explicit SixelImage(std::string_view bytes) {
    const std::size_t start = bytes.find('q');
    const std::size_t end = bytes.find("\x1b\\");
    std::string_view body = bytes.substr(start + 1, end - start - 1);
    std::map<int, Color> registers;
    int color = 0;
    int x = 0;
    int band = 0;
    std::size_t at = 0;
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
        setSize(raster.at(2), raster.at(3));
      } else if (c == '#') {
        const std::vector<int> values = numbers();
        color = values[0];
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
        const int bits = sixel - '?';
        for (int i = 0; i < repeat; ++i, ++x) {
          for (int bit = 0; bit < 6; ++bit) {
            std::optional<Color>* pixel = this->at(x, band * 6 + bit);
            // A pixel outside the raster is one too many: the test finds the image wrong.
            if ((bits >> bit & 1) != 0) {
              if (pixel != nullptr) {
                *pixel = registers.at(color);
              } else {
                ++outside;
              }
            }
          }
        }
      }
    }
  }
};

// The kitty commands in `bytes`: their keys, and their data where they have any.
struct KittyCommand {
  std::map<std::string, std::string> keys;
  std::string data;
};
std::vector<KittyCommand> kittyCommands(std::string_view bytes) {
  std::vector<KittyCommand> commands;
  for (std::size_t at = bytes.find("\x1b_G"); at != std::string_view::npos;
       at = bytes.find("\x1b_G", at)) {
    at += 3;
    const std::size_t end = bytes.find("\x1b\\", at);
    const std::string_view command = bytes.substr(at, end - at);
    const std::size_t semicolon = std::min(command.find(';'), command.size());
    KittyCommand parsed;
    std::string_view keys = command.substr(0, semicolon);
    while (!keys.empty()) {
      const std::size_t comma = std::min(keys.find(','), keys.size());
      const std::string_view pair = keys.substr(0, comma);
      const std::size_t equals = pair.find('=');
      parsed.keys[std::string(pair.substr(0, equals))] = std::string(pair.substr(equals + 1));
      keys.remove_prefix(std::min(comma + 1, keys.size()));
    }
    if (semicolon < command.size()) parsed.data = command.substr(semicolon + 1);
    commands.push_back(parsed);
  }
  return commands;
}

// A kitty image of 24-bit pixels, compressed and sent in chunks: its colours as they are,
// 0..255.
struct KittyImage : DecodedImage {
  std::map<std::string, std::string> keys;  // those of the image's first command

  explicit KittyImage(std::string_view bytes) {
    std::string base64;
    bool ended = false;
    for (const KittyCommand& command : kittyCommands(bytes)) {
      if (command.keys.count("a") != 0 && command.keys.at("a") == "T") keys = command.keys;
      if (keys.empty() || ended) continue;
      base64 += command.data;
      ended = command.keys.at("m") == "0";
    }
    EXPECT_TRUE(ended) << "the image is never ended";
    EXPECT_EQ(keys["f"], "24");
    EXPECT_EQ(keys["o"], "z");
    EXPECT_EQ(keys["q"], "2") << "kitty would answer on the keyboard's input";
    setSize(std::stoi(keys["s"]), std::stoi(keys["v"]));
    gsize packedSize = 0;
    guchar* packed = g_base64_decode(base64.c_str(), &packedSize);
    std::vector<Bytef> rgb(static_cast<std::size_t>(width * height * 3));
    uLongf size = rgb.size();
    EXPECT_EQ(uncompress(rgb.data(), &size, packed, packedSize), Z_OK);
    g_free(packed);
    EXPECT_EQ(size, rgb.size());
    for (std::size_t i = 0; i + 2 < size; i += 3) {
      pixels[i / 3] = Color{rgb[i], rgb[i + 1], rgb[i + 2]};
    }
  }
};

Color rgbOf(int color) {
  const std::uint32_t rgb = kColorRgb[static_cast<std::size_t>(color)];
  return {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
          static_cast<int>(rgb & 0xFF)};
}

Color percentsOf(int color) {
  const std::uint32_t rgb = kColorRgb[static_cast<std::size_t>(color)];
  const auto percent = [&](int shift) {
    return (static_cast<int>((rgb >> shift) & 0xFF) * 100 + 127) / 255;
  };
  return {percent(16), percent(8), percent(0)};
}

class ChafaPictureTest : public test::RenderCli {
 protected:
  present::ScreenSnapshot renderedPicture(int seed, int steps, int background, int palette) {
    const test::Outcome outcome = render("--seed " + std::to_string(seed) + " --steps " +
                                         std::to_string(steps) + " --pic out.pic");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::string pic = test::readFile(at("out.pic"));
    present::ScreenSnapshot snapshot;
    snapshot.mode = kGraphicsMode;
    if (pic.size() >= 7 + kVideoBufferSize) {
      std::copy_n(pic.begin() + 7, kVideoBufferSize, snapshot.videoBuffer.begin());
    }
    snapshot.pixelColors = headless::pixelColorsFor(background, palette);
    return snapshot;
  }
};

// How many pixels of `image` are not the screen's pixel under them, enlarged by nearest
// neighbour, in its exact colour as `colorOf` gives it.
int wrongPixels(const DecodedImage& image, const present::ScreenSnapshot& snapshot,
                Color (*colorOf)(int)) {
  int wrong = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int screenX = x * kScreenWidth / image.width;
      const int screenY = y * kScreenHeight / image.height;
      const int value =
          snapshot.videoBuffer[videoByteOffset(screenX, screenY)] >> videoBitShift(screenX) & 3;
      if (image.shown(x, y) != colorOf(snapshot.pixelColors[static_cast<std::size_t>(value)])) {
        ++wrong;
      }
    }
  }
  return wrong;
}

// Pictures whose colours chafa's own sixel palette used to shift by a percent or two (a
// light green background as 33;99;33) or lose, and whose kitty images had a pixel of every chunk
// blended with black: every pixel must be the screen's, crisp, in exactly its colour.
TEST_F(ChafaPictureTest, ImagesShowEveryPixelInExactlyTheColourOnShow) {
  struct Case {
    int seed;
    int background;
    int palette;
    CellRect place;
  };
  // The last three lost a colour of few pixels to its neighbour's when chafa built the
  // sixel palette.
  for (const Case& c : {Case{15, 10, 0, {8, 0, 64, 24}}, Case{18, 15, 1, {8, 0, 64, 23}},
                        Case{30, 15, 0, {8, 0, 64, 23}}, Case{11, 13, 0, {8, 0, 64, 24}},
                        Case{20, 12, 0, {8, 0, 64, 24}}, Case{35, 5, 0, {8, 0, 64, 24}}}) {
    SCOPED_TRACE(c.seed);
    const present::ScreenSnapshot snapshot = renderedPicture(c.seed, 3000, c.background, c.palette);
    TerminalSequences sequences;
    ChafaPicture sixels(PictureMode::Sixel);
    const SixelImage sixel(sixels.pixelImage(snapshot, c.place, 10, 20));
    ASSERT_EQ(sixel.width, c.place.columns * 10);
    ASSERT_EQ(sixel.height, c.place.rows * 20 / 6 * 6);  // whole bands of six rows
    EXPECT_EQ(wrongPixels(sixel, snapshot, percentsOf), 0);
    EXPECT_EQ(sixel.outside, 0);

    ChafaPicture kitty(PictureMode::Kitty);
    // The screen's own pixels, which kitty enlarges to the cells.
    const KittyImage image(kitty.pixelImage(snapshot, c.place, 9, 17));
    ASSERT_EQ(image.width, kScreenWidth);
    ASSERT_EQ(image.height, kScreenHeight);
    EXPECT_EQ(image.keys.at("c"), std::to_string(c.place.columns));
    EXPECT_EQ(image.keys.at("r"), std::to_string(c.place.rows));
    EXPECT_EQ(wrongPixels(image, snapshot, rgbOf), 0);
  }
}

// A terminal that claims cells larger than any screen still gets the whole picture, in a
// bounded size (it cost gigabytes, then an abort); the sixels follow the cells otherwise.
TEST(ChafaSixelImages, TheSizeIsBoundedAndEveryPixelStillShown) {
  present::ScreenSnapshot snapshot;
  snapshot.mode = kGraphicsMode;
  snapshot.pixelColors = {1, 2, 4, 6};
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int value = (x / 7 + y / 5) % 4;
      snapshot.videoBuffer[videoByteOffset(x, y)] |=
          static_cast<std::uint8_t>(value << videoBitShift(x));
    }
  }
  const struct {
    int cellWidth;
    int cellHeight;
    int width;
    int height;
  } cases[] = {
      {10, 20, 640, 480}, {7, 15, 448, 360}, {1024, 2730, 4096, 3072}, {1, 65535, 64, 3072}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cellWidth);
    ChafaPicture sixels(PictureMode::Sixel);
    const SixelImage sixel(sixels.pixelImage(snapshot, {8, 0, 64, 24}, c.cellWidth, c.cellHeight));
    ASSERT_EQ(sixel.width, c.width);
    ASSERT_EQ(sixel.height, c.height);
    EXPECT_EQ(wrongPixels(sixel, snapshot, percentsOf), 0);
    EXPECT_EQ(sixel.outside, 0);
  }
}

// Each kitty image is shown before the one under it is deleted (with its pixels), so the
// terminal never shows the bare background between two pictures.
TEST(ChafaKittyImages, EachReplacesTheOneBeforeOnceItIsShown) {
  present::ScreenSnapshot snapshot;
  snapshot.mode = kGraphicsMode;
  TerminalSequences sequences;
  ChafaPicture kitty(PictureMode::Kitty);
  std::vector<std::string> shown;  // id of each image, then of each image deleted after it
  for (int picture = 0; picture < 3; ++picture) {
    std::string ids;
    for (const KittyCommand& command :
         kittyCommands(kitty.pixelImage(snapshot, {0, 0, 40, 15}, 8, 16))) {
      if (command.keys.count("i") == 0) continue;
      ids += command.keys.at("a") + command.keys.at("i") +
             (command.keys.count("d") != 0 ? command.keys.at("d") : "") + " ";
    }
    shown.push_back(ids);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"T1 ", "T2 d1I ", "T1 d2I "}));
}

}  // namespace
}  // namespace z::terminal

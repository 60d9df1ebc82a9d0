// The file formats of a headless run's outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "display/screen.h"
#include "platform/headless/json_object.h"
#include "platform/headless/screen_image.h"
#include "platform/headless/sound_log.h"
#include "platform/pictures/color_picture.h"
#include "present/text_screen_dump.h"
#include "support/text_lines.h"

namespace z::headless {
namespace {

// Given to the Screen so that an error raised while it prints fails the test instead of passing
// unseen.
class NoErrors final : public ErrorSink {
 public:
  void raise(std::int16_t code, std::int16_t location) override {
    ADD_FAILURE() << "error " << code << " at " << location;
  }
};

using test::linesOf;

TEST(SoundLog, TonesAndTunesAreLoggedOneALineWithNumbersAsTheProgramPrintsThem) {
  // Whole durations are logged without a decimal point and fractions below one without a leading
  // zero. 0.0078125 is 1/128, exact in binary, so its digits end.
  SoundLog log;
  log.onTone(440, 2.0f);
  log.onTone(1000, 1.0f);
  log.onTune("mfo3f8f8c8");
  log.onTone(37, 0.5f);
  log.onTone(32767, 65535.0f);
  log.onTone(800, 0.0078125f);
  EXPECT_EQ(log.text(),
            "tone 440 2\n"
            "tone 1000 1\n"
            "tune mfo3f8f8c8\n"
            "tone 37 .5\n"
            "tone 32767 65535\n"
            "tone 800 .0078125\n");
}

TEST(TextScreenDump, HoldsTwentyFiveRowsOfCharactersThenABlankLineThenTheirColours) {
  NoErrors errors;
  Screen screen(errors);
  screen.clearScreen();
  screen.setCursor(1, 1);
  screen.setColor(14);
  screen.printText("Hi", false);
  screen.setCursor(25, 78);
  screen.setColor(10);
  screen.printText("Z!", false);
  const std::vector<std::string> lines = linesOf(present::textScreenDump(screen));
  ASSERT_EQ(lines.size(), 51u);
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(lines[static_cast<std::size_t>(row)].size(), 80u);
    EXPECT_EQ(lines[static_cast<std::size_t>(26 + row)].size(), 80u);
  }
  EXPECT_EQ(lines[0], "Hi" + std::string(78, ' '));
  // Cursor columns count from 1: column 78 has 77 blanks before it, and "Z!" leaves one cell of
  // the 80.
  EXPECT_EQ(lines[24], std::string(77, ' ') + "Z! ");
  EXPECT_EQ(lines[25], "");
  // Each cell's colour is one hexadecimal digit: 14 is E, 10 is A, and cells not printed to stay
  // at 7.
  EXPECT_EQ(lines[26], "EE" + std::string(78, '7'));
  EXPECT_EQ(lines[27], std::string(80, '7'));
  EXPECT_EQ(lines[50], std::string(77, '7') + "AA7");
}

struct ColorsCase {
  int background;
  int palette;
  std::array<int, 4> colors;
};

TEST(ScreenImage, PixelColoursFollowBackgroundPaletteAndTheThirdPalette) {
  // Value 0 shows the background itself. The other three come from the palette, and a background
  // of 8 or more raises them by 8: palette 0 gives 2, 4, 6 on background 1 but 10, 12, 14 on 9.
  const ColorsCase cases[] = {
      {0, 0, {0, 2, 4, 6}},      {1, 0, {1, 2, 4, 6}},      {9, 0, {9, 10, 12, 14}},
      {0, 1, {0, 3, 5, 7}},      {15, 1, {15, 11, 13, 15}}, {1, 2, {1, 3, 4, 7}},
      {12, 2, {12, 11, 12, 15}},
  };
  for (const ColorsCase& c : cases) {
    EXPECT_EQ(pixelColorsFor(c.background, c.palette), c.colors)
        << c.background << "/" << c.palette;
  }
}

// Rows follow one another from the top, three bytes a pixel, so (1, 1) starts at (320 + 1) * 3 =
// 963. The caller must keep x and y on the screen, as the index is not checked.
std::array<std::uint8_t, 3> rgbAt(const std::vector<std::uint8_t>& rgb, int x, int y) {
  const auto at = static_cast<std::size_t>((y * kScreenWidth + x) * 3);
  return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

TEST(ScreenImage, ReadsPixelsInTheVideoMemoryLayout) {
  // A byte holds four pixels, the leftmost in its top two bits, and a row takes 80 bytes. Even
  // rows start at 0 and odd rows at 8192, so row 199 ends at 8192 + 99 * 80 + 79 = 16191. 0x24 is
  // 00 10 01 00: pixels 0, 2, 1, 0.
  VideoBuffer video{};
  video[0] = 0xC0;      // pixel (0, 0) value 3
  video[16191] = 0x01;  // pixel (319, 199) value 1
  video[8192] = 0x24;   // row 1: pixel (1, 1) value 2, pixel (2, 1) value 1
  const std::vector<std::uint8_t> rgb =
      pictures::rgbPixels(pictures::screenPicture(video, {1, 2, 4, 6}));
  ASSERT_EQ(rgb.size(), 320u * 200u * 3u);
  const std::array<std::uint8_t, 3> blue{0x00, 0x00, 0xAA};
  const std::array<std::uint8_t, 3> green{0x00, 0xAA, 0x00};
  const std::array<std::uint8_t, 3> red{0xAA, 0x00, 0x00};
  const std::array<std::uint8_t, 3> brown{0xAA, 0x55, 0x00};
  EXPECT_EQ(rgbAt(rgb, 0, 0), brown);
  EXPECT_EQ(rgbAt(rgb, 1, 0), blue);
  EXPECT_EQ(rgbAt(rgb, 319, 199), green);
  EXPECT_EQ(rgbAt(rgb, 318, 199), blue);
  EXPECT_EQ(rgbAt(rgb, 0, 1), blue);
  EXPECT_EQ(rgbAt(rgb, 1, 1), red);
  EXPECT_EQ(rgbAt(rgb, 2, 1), green);
  EXPECT_EQ(rgbAt(rgb, 0, 2), blue);
}

TEST(Json, RealsCarryNineSignificantDigitsAndReadBackExactly) {
  // Nine significant digits are enough to tell any two floats apart. 16777217 has no float of its
  // own and is already rounded to 16777216 here.
  const float values[] = {0.0f,    0.05f,       1.0f / 3.0f,
                          -2.5f,   3.1415925f,  1e-20f,
                          3.4e38f, 16777217.0f, std::numeric_limits<float>::denorm_min()};
  for (float v : values) {
    const std::string text = jsonReal(v);
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
  }
  EXPECT_EQ(jsonReal(0.05f), "0.0500000007");
  EXPECT_EQ(jsonReal(-2.5f), "-2.5");
  EXPECT_EQ(jsonReal(0.0f), "0");
}

TEST(Json, NonFiniteRealsBecomeStrings) {
  // JSON has no number for infinity or NaN, so the quotes are part of the returned text.
  EXPECT_EQ(jsonReal(std::numeric_limits<float>::infinity()), "\"inf\"");
  EXPECT_EQ(jsonReal(-std::numeric_limits<float>::infinity()), "\"-inf\"");
  EXPECT_EQ(jsonReal(std::numeric_limits<float>::quiet_NaN()), "\"nan\"");
}

TEST(Json, ObjectsKeepTheirKeysInOrder) {
  JsonObject inner;
  inner.integer("x", -3).real("y", 0.5f);
  JsonObject outer;
  // raw puts finished JSON text in unquoted, which is how an object or array is nested; only the
  // outer object is spread over lines.
  outer.integer("a", 9000000000).raw("b", inner.compact()).raw("c", jsonArray({"1", "2"}));
  EXPECT_EQ(inner.compact(), "{\"x\": -3, \"y\": 0.5}");
  EXPECT_EQ(outer.multiline(),
            "{\n  \"a\": 9000000000,\n  \"b\": {\"x\": -3, \"y\": 0.5},\n  \"c\": [1, 2]\n}\n");
}

}  // namespace
}  // namespace z::headless

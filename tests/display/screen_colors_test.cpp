/*
 * Checks how the background, palette number and mode control choose the four colours that pixel
 * values 0 to 3 show as. The tests set these on a GraphicsScreen and read back pixelColors, whose
 * first entry is the background. They also fix which numbers are refused, and that a change of
 * colours leaves the stored pixels alone.
 */
#include <gtest/gtest.h>

#include <utility>

#include "screen_test_support.h"

namespace z::test {
namespace {

using Colors = std::array<int, 4>;

TEST(ScreenColors, NumberedColoursAreTheStandardSet) {
  // The bits of a number stand for blue (1), green (2) and red (4), each adding 0xAA; 8 adds 0x55
  // to all three. Number 6 is the exception, with its green at 0x55.
  const std::array<std::uint32_t, 16> expected{
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  EXPECT_EQ(kColorRgb, expected);
}

struct SetCase {
  int background;
  int palette;
  int modeControl;
  Colors shown;
};

// Names the settings when a case fails.
void PrintTo(const SetCase& c, std::ostream* os) {
  *os << "background " << c.background << " palette " << c.palette << " mode control "
      << c.modeControl;
}

class ColorSets : public ::testing::TestWithParam<SetCase> {};

TEST_P(ColorSets, PixelValuesShowTheSelectedSet) {
  const SetCase& c = GetParam();
  GraphicsScreen g;
  g.screen.setModeControl(c.modeControl);
  g.screen.setColor(c.background, c.palette);
  EXPECT_EQ(g.screen.pixelColors(), c.shown);
}

// Palette 0 shows 2, 4, 6 and palette 1 shows 3, 5, 7, while mode control 0x0E gives 3, 4, 7 with
// either. A background of 8 or more adds 8 to the other three: 9 with palette 0 gives 10, 12, 14.
INSTANTIATE_TEST_SUITE_P(
    SixSets, ColorSets,
    ::testing::Values(SetCase{1, 0, 0x0A, {1, 2, 4, 6}}, SetCase{9, 0, 0x0A, {9, 10, 12, 14}},
                      SetCase{0, 1, 0x0A, {0, 3, 5, 7}}, SetCase{15, 1, 0x0A, {15, 11, 13, 15}},
                      SetCase{1, 0, 0x0E, {1, 3, 4, 7}}, SetCase{8, 1, 0x0E, {8, 11, 12, 15}},
                      // only the lowest bit of the palette number counts
                      SetCase{7, 2, 0x0A, {7, 2, 4, 6}}, SetCase{7, 3, 0x0A, {7, 3, 5, 7}}));

// The mode control takes effect without another setColor, and switching it back brings the
// palette's own set back.
TEST(ScreenColors, ModeControlSwitchesTheThirdSetOnAndOff) {
  GraphicsScreen g;
  g.screen.setColor(1, 0);
  EXPECT_EQ(g.screen.pixelColors(), (Colors{1, 2, 4, 6}));
  g.screen.setModeControl(0x0E);
  EXPECT_EQ(g.screen.pixelColors(), (Colors{1, 3, 4, 7}));
  g.screen.setModeControl(0x0A);
  EXPECT_EQ(g.screen.pixelColors(), (Colors{1, 2, 4, 6}));
}

TEST(ScreenColors, ColourChangeLeavesThePixels) {
  GraphicsScreen g;
  g.screen.drawLine(0, 0, 100, 50, 2);
  const auto before = g.screen.videoBuffer();
  g.screen.setColor(12, 1);
  g.screen.setModeControl(0x0E);
  EXPECT_EQ(g.screen.videoBuffer(), before);
}

TEST(ScreenColors, GraphicsColourNumbersAboveByteAreRefused) {
  GraphicsScreen g;
  g.screen.setColor(9, 1);
  // Read after the accepted call, so that only the three refused calls could change it.
  const auto revision = g.screen.revision();
  g.screen.setColor(256, 0);
  g.screen.setColor(-1, 0);
  g.screen.setModeControl(256);
  EXPECT_EQ(g.screen.pixelColors(), (Colors{9, 11, 13, 15}));
  EXPECT_EQ(g.screen.revision(), revision);
  ASSERT_EQ(g.errors.errors.size(), 3u);
  for (const RaisedError& e : g.errors.errors) EXPECT_EQ(e.code, kIllegalFunctionCall);
}

// Unlike the background, the palette number has no refused range here: -3 is odd and selects 1,
// and 256 is even and selects 0.
TEST(ScreenColors, AnyPaletteNumberCountsByItsLowestBit) {
  GraphicsScreen g;
  for (const auto& [palette, shown] :
       {std::pair{-3, 1}, std::pair{-2, 0}, std::pair{256, 0}, std::pair{32767, 1}}) {
    g.screen.setColor(1, palette);
    EXPECT_EQ(g.screen.palette(), shown) << palette;
  }
  EXPECT_TRUE(g.errors.errors.empty());
}

// 25 is 16 + 9, so it acts as background 9, bright set included.
TEST(ScreenColors, BackgroundAboveFifteenKeepsItsLowFourBits) {
  GraphicsScreen g;
  g.screen.setColor(25, 0);
  EXPECT_EQ(g.screen.pixelColors(), (Colors{9, 10, 12, 14}));
}

}  // namespace
}  // namespace z::test

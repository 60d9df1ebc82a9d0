/*
 * Checks how a snapshot becomes a frame of 32-bit pixels. Each painting test fills in a snapshot
 * by hand, paints it into a fresh frame and compares single pixels with `framePixel` of the
 * expected colour. In graphics mode the colours come from the video buffer through the four
 * entries of `pixelColors`; in text mode they come from the cells, the font and the cursor fields.
 * The remaining tests check the colour values and the font table themselves.
 */
#include "present/frame_painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "display/video_layout.h"
#include "present/cp437_font.h"

namespace z::present {
namespace {

using Frame = std::vector<std::uint32_t>;

// The frame starts as zeros, which no opaque colour equals, so a pixel the painter left out cannot
// pass for black.
Frame paint(const ScreenSnapshot& snapshot, bool cursorLit = false) {
  Frame frame(static_cast<std::size_t>(kFrameWidth * kFrameHeight), 0);
  paintFrame(snapshot, cursorLit, frame);
  return frame;
}

std::uint32_t at(const Frame& frame, int x, int y) {
  return frame[static_cast<std::size_t>(y * kFrameWidth + x)];
}

// ORs the value into its byte, so the pixel must still be 0: setting 1 and then 2 would leave 3.
// The other pixels in the byte keep their values.
void setPixelValue(ScreenSnapshot& snapshot, int x, int y, int value) {
  auto& byte = snapshot.videoBuffer[videoByteOffset(x, y)];
  byte = static_cast<std::uint8_t>(byte | (value << videoBitShift(x)));
}

TEST(FramePainterTest, GraphicsPixelsShowTheirColoursTwoFramePixelsWide) {
  ScreenSnapshot snapshot;
  snapshot.mode = kGraphicsMode;
  snapshot.pixelColors = {1, 10, 12, 14};  // background blue; light green, light red, yellow
  // Takes in the first and last pixels of the screen, two neighbours within one byte, and both
  // even and odd lines.
  const struct {
    int x, y, value;
  } pixels[] = {{0, 0, 1}, {1, 0, 2}, {319, 199, 3}, {4, 1, 2}, {7, 2, 1}, {160, 100, 3}};
  for (const auto& p : pixels) setPixelValue(snapshot, p.x, p.y, p.value);
  const Frame frame = paint(snapshot);
  for (const auto& p : pixels) {
    const std::uint32_t expected =
        framePixel(snapshot.pixelColors[static_cast<std::size_t>(p.value)]);
    EXPECT_EQ(at(frame, 2 * p.x, p.y), expected) << p.x << "," << p.y;
    EXPECT_EQ(at(frame, 2 * p.x + 1, p.y), expected) << p.x << "," << p.y;
  }
  // Pixel value 0 shows the background colour.
  EXPECT_EQ(at(frame, 2 * 2, 0), framePixel(1));
  // This pixel lies right above the one set at 319,199, so a line painted from the wrong row would
  // show here.
  EXPECT_EQ(at(frame, 2 * 319, 198), framePixel(1));
}

TEST(FramePainterTest, ColoursAreOpaqueCgaColours) {
  for (int color = 0; color < 16; ++color) {
    EXPECT_EQ(framePixel(color), 0xFF000000u | kColorRgb[static_cast<std::size_t>(color)]);
  }
  // Written out in full, so these two hold whatever the colour table says.
  EXPECT_EQ(framePixel(1), 0xFF0000AAu);
  EXPECT_EQ(framePixel(15), 0xFFFFFFFFu);
}

TEST(FramePainterTest, TextCellsShowTheirGlyphInTheirColourOnBlack) {
  ScreenSnapshot snapshot;
  const int row = 6;
  const int column = 39;
  // Rows and columns count from 1: row 6, column 39 covers frame pixels 304 to 311 across and 40
  // to 47 down.
  snapshot.cells[textCellIndex(row, column)] = {'Z', 15};
  const Frame frame = paint(snapshot);
  const auto& glyph = kCp437Font['Z'];
  int lit = 0;
  for (int line = 0; line < 8; ++line) {
    for (int dx = 0; dx < 8; ++dx) {
      // The highest bit is the leftmost pixel: dx 0 reads bit 7 and dx 7 reads bit 0.
      const bool set = (glyph[static_cast<std::size_t>(line)] >> (7 - dx) & 1) != 0;
      lit += set ? 1 : 0;
      EXPECT_EQ(at(frame, (column - 1) * 8 + dx, (row - 1) * 8 + line),
                set ? framePixel(15) : framePixel(0));
    }
  }
  // With an empty glyph the loop above would pass on a plain black cell, so the glyph must have
  // some lit pixels.
  EXPECT_GT(lit, 8);
}

TEST(FramePainterTest, FontHoldsThePcCharacterSet) {
  const std::array<std::uint8_t, 8> blank{};
  EXPECT_EQ(kCp437Font[0], blank);
  EXPECT_EQ(kCp437Font[' '], blank);
  EXPECT_EQ(kCp437Font[255], blank);  // the no-break space
  EXPECT_NE(kCp437Font['A'], blank);
  EXPECT_NE(kCp437Font['A'], kCp437Font['B']);
  // The block characters, whose shapes the code page fixes.
  for (int line = 0; line < 8; ++line) {
    const auto l = static_cast<std::size_t>(line);
    EXPECT_EQ(kCp437Font[219][l], 0xFF);                             // full block
    EXPECT_EQ(kCp437Font[220][l], line < 4 ? 0x00 : 0xFF);           // lower half
    EXPECT_EQ(kCp437Font[223][l], line < 4 ? 0xFF : 0x00);           // upper half
    EXPECT_EQ(kCp437Font[221][l], 0xF0);                             // left half
    EXPECT_EQ(kCp437Font[222][l], 0x0F);                             // right half
    EXPECT_EQ(kCp437Font[196][l], line == 4 ? 0xFF : 0x00) << line;  // line across
  }
  // The two pointers the font keeps under other names are there.
  EXPECT_NE(kCp437Font[16], blank);
  EXPECT_NE(kCp437Font[16], kCp437Font[17]);
}

TEST(FramePainterTest, CursorFillsItsScanLinesOnlyWhenLitAndVisible) {
  ScreenSnapshot snapshot;
  snapshot.cursorRow = 24;
  snapshot.cursorColumn = 55;
  snapshot.cursorStartLine = 6;
  snapshot.cursorStopLine = 7;
  const int left = (55 - 1) * 8;
  const int top = (24 - 1) * 8;
  // Lists the scan lines of the cursor's cell, from the top, that show colour 7 in its fourth
  // pixel column. The cell holds no text of its own here, so that colour stands for the cursor.
  const auto cursorLines = [&](const Frame& frame) {
    std::vector<int> lines;
    for (int line = 0; line < 8; ++line) {
      if (at(frame, left + 3, top + line) == framePixel(7)) lines.push_back(line);
    }
    return lines;
  };
  snapshot.cursorVisible = true;
  EXPECT_EQ(cursorLines(paint(snapshot, true)), (std::vector<int>{6, 7}));
  EXPECT_TRUE(cursorLines(paint(snapshot, false)).empty());
  snapshot.cursorVisible = false;
  EXPECT_TRUE(cursorLines(paint(snapshot, true)).empty());
  // A start line below the stop line wraps round the cell; lines past 7 are not shown.
  snapshot.cursorVisible = true;
  snapshot.cursorStartLine = 6;
  snapshot.cursorStopLine = 1;
  // From 6 the cursor runs to 7 and goes on at 0 and 1; the list is in order from the top, hence
  // 0, 1, 6, 7.
  EXPECT_EQ(cursorLines(paint(snapshot, true)), (std::vector<int>{0, 1, 6, 7}));
  snapshot.cursorStartLine = 0;
  snapshot.cursorStopLine = 31;
  EXPECT_EQ(cursorLines(paint(snapshot, true)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // No cursor in the graphics mode.
  snapshot.mode = kGraphicsMode;
  // None of these colours is 7, so a pixel of colour 7 could come only from the cursor.
  snapshot.pixelColors = {0, 2, 4, 6};
  EXPECT_TRUE(cursorLines(paint(snapshot, true)).empty());
}

}  // namespace
}  // namespace z::present

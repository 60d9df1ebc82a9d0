/*
 * Draws short labels into a picture from a small built-in bitmap font. drawLabel looks up each
 * character with glyphFor and paints each set bit as a square through fill, which clips to the
 * picture. The picture is changed in place and its colors must already hold width x height
 * entries.
 */
#include "platform/pictures/label_font.h"

#include <array>

namespace z::pictures {

namespace {

struct Glyph {
  char character;
  std::array<std::uint8_t, kGlyphHeight> rows;  // bit 4 is the leftmost pixel
};

// Holds only the characters listed; a new one needs its own entry here, with rows from top to
// bottom.
constexpr std::array kGlyphs{
    Glyph{'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    Glyph{'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    Glyph{'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    Glyph{'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    Glyph{'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    Glyph{'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    Glyph{'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    Glyph{'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    Glyph{'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    Glyph{'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    Glyph{'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    Glyph{'s', {0x00, 0x00, 0x0E, 0x10, 0x0E, 0x01, 0x1E}},
    Glyph{'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E}},
    Glyph{'d', {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F}},
    Glyph{'l', {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    Glyph{'i', {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E}},
    Glyph{'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11}},
};

const Glyph* glyphFor(char c) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.character == c) return &glyph;
  }
  // Null makes drawLabel leave a blank, which is also how a space comes out.
  return nullptr;
}

void fill(ColorPicture& picture, int left, int top, int size, std::uint8_t color) {
  for (int y = top; y < top + size; ++y) {
    for (int x = left; x < left + size; ++x) {
      // Clipped pixel by pixel, so a label wider than the picture is cut off instead of wrapping
      // into the next row or writing outside colors.
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
      picture.colors[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                     static_cast<std::size_t>(x)] = color;
    }
  }
}

}  // namespace

void drawLabel(ColorPicture& picture, int x, int y, std::string_view text, std::uint8_t color,
               int scale) {
  int left = x;
  for (const char c : text) {
    if (const Glyph* glyph = glyphFor(c)) {
      for (int row = 0; row < kGlyphHeight; ++row) {
        for (int column = 0; column < kGlyphWidth; ++column) {
          // Column 0 tests bit 4 and column 4 tests bit 0: a row of 0x04 lights only column 2.
          if (((glyph->rows[static_cast<std::size_t>(row)] >> (kGlyphWidth - 1 - column)) & 1u) ==
              0) {
            continue;
          }
          fill(picture, left + column * scale, y + row * scale, scale, color);
        }
      }
    }
    // Outside the glyph test, so unknown characters take up room too. One blank column separates
    // characters: at scale 2 each advances 12 pixels.
    left += (kGlyphWidth + 1) * scale;
  }
}

}  // namespace z::pictures

// The looks of the cells, found a few cells at a time and only where the screen changed, are
// exactly those of chafa drawing the whole enlarged screen at once.
#include "platform/terminal/cell_looks.h"

#include <chafa.h>
#include <gtest/gtest.h>

#include <random>

#include "display/video_layout.h"
#include "present/frame_painter.h"

namespace z::terminal {
namespace {

class CellLooksTest : public ::testing::Test {
 protected:
  CellLooksTest() : symbols(chafa_symbol_map_new()), config(chafa_canvas_config_new()) {
    chafa_set_n_threads(1);
    chafa_symbol_map_add_by_tags(
        symbols, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BLOCK |
                                              CHAFA_SYMBOL_TAG_BORDER | CHAFA_SYMBOL_TAG_DIAGONAL));
    chafa_symbol_map_remove_by_tags(symbols, CHAFA_SYMBOL_TAG_WIDE);
    chafa_canvas_config_set_symbol_map(config, symbols);
    chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  }
  ~CellLooksTest() override {
    chafa_canvas_config_unref(config);
    chafa_symbol_map_unref(symbols);
  }

  // chafa's looks of the screen enlarged by nearest neighbour, drawn whole in one canvas.
  std::vector<CellLook> wholeCanvas(const present::ScreenSnapshot& s, int columns, int rows) {
    const int width = columns * 8;
    const int height = rows * 8;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int sx = x * kScreenWidth / width;
        const int sy = y * kScreenHeight / height;
        const int value = (s.videoBuffer[videoByteOffset(sx, sy)] >> videoBitShift(sx)) & 3;
        pixels[static_cast<std::size_t>(y * width + x)] =
            present::framePixel(s.pixelColors[static_cast<std::size_t>(value)]);
      }
    }
    chafa_canvas_config_set_geometry(config, columns, rows);
    ChafaCanvas* canvas = chafa_canvas_new(config);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_BGRA8_UNASSOCIATED,
                                 reinterpret_cast<const guint8*>(pixels.data()), width, height,
                                 width * 4);
    std::vector<CellLook> looks;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        CellLook look;
        look.symbol = static_cast<char32_t>(chafa_canvas_get_char_at(canvas, column, row));
        chafa_canvas_get_colors_at(canvas, column, row, &look.foreground, &look.background);
        looks.push_back(look);
      }
    }
    chafa_canvas_unref(canvas);
    return looks;
  }

  // Cells that would show differently: a blank shows only its background, a full block only
  // its foreground (chafa leaves the colour that does not show as it comes).
  static int differing(const std::vector<CellLook>& a, const std::vector<CellLook>& b) {
    if (a.size() != b.size()) return -1;
    const auto shown = [](const CellLook& look) {
      if (look.symbol == U' ') return CellLook{U' ', 0, look.background};
      if (look.symbol == U'\u2588') return CellLook{U'\u2588', look.foreground, 0};
      return look;
    };
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const CellLook x = shown(a[i]);
      const CellLook y = shown(b[i]);
      if (x.symbol != y.symbol || x.foreground != y.foreground || x.background != y.background) {
        ++count;
      }
    }
    return count;
  }

  ChafaSymbolMap* symbols;
  ChafaCanvasConfig* config;
};

// Lines of every colour and some scattered pixels, in the palette given.
present::ScreenSnapshot busyScreen(unsigned seed, std::array<int, 4> colors) {
  present::ScreenSnapshot s;
  s.mode = kGraphicsMode;
  s.pixelColors = colors;
  std::mt19937 random(seed);
  for (std::uint8_t& byte : s.videoBuffer) {
    byte = random() % 3 == 0 ? static_cast<std::uint8_t>(random()) : 0;
  }
  return s;
}

TEST_F(CellLooksTest, LooksFoundPieceByPieceAreThoseOfTheWholeCanvas) {
  CellLooks looks(config);
  struct Step {
    unsigned seed;
    std::array<int, 4> colors;
    int columns;
    int rows;
  };
  // A first picture, a changed one, new colours, a new size, and the first colours again.
  for (const Step& step : {Step{1, {1, 2, 4, 6}, 106, 40}, Step{2, {1, 2, 4, 6}, 106, 40},
                           Step{2, {9, 2, 4, 6}, 106, 40}, Step{3, {9, 2, 4, 6}, 63, 21},
                           Step{1, {1, 2, 4, 6}, 63, 21}}) {
    present::ScreenSnapshot s = busyScreen(step.seed, step.colors);
    // Only part of the screen changes from one picture to the next.
    if (step.seed == 2) std::fill(s.videoBuffer.begin(), s.videoBuffer.begin() + 4000, 0);
    EXPECT_EQ(differing(looks.update(s, step.columns, step.rows),
                        wholeCanvas(s, step.columns, step.rows)),
              0)
        << "seed " << step.seed << ", " << step.columns << " x " << step.rows;
  }
}

}  // namespace
}  // namespace z::terminal

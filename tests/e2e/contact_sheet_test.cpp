// Contact sheets: many runs in one PNG, each tile the exact screen its own run shows.
#include <gtest/gtest.h>

#include <string>

#include "support/picture_reading.h"
#include "support/render_fixture.h"

namespace z::test {
namespace {

// The part of `sheet` of the size of `tile` with its top-left corner at (left, top).
RgbPicture cut(const RgbPicture& sheet, int left, int top, int width, int height) {
  RgbPicture part{width, height, {}};
  for (int y = top; y < top + height; ++y) {
    // Rows in rgb lie one after another with no padding and three bytes a pixel, so pixel (x, y)
    // starts at (y * width + x) * 3. The cut must lie wholly inside the sheet, since the iterators
    // are not checked against its end.
    const auto row = sheet.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * sheet.width + left) * 3;
    part.rgb.insert(part.rgb.end(), row, row + static_cast<std::ptrdiff_t>(width) * 3);
  }
  return part;
}

using ContactSheet = RenderCli;

TEST_F(ContactSheet, TilesStandInRowsAtTheirPlaceEachTheScreenOfItsOwnRun) {
  const struct {
    const char* sheet;
    const char* lastAlone;  // the run of the last tile on its own
    int tiles;
    int columns;
    int zoom;
  } cases[] = {
      {"--sheet 5-11 --steps 700", "--seed 11 --steps 700", 7, 5, 1},
      {"--sheet -2-0 --steps 300 --columns 2 --zoom 2", "--seed 0 --steps 300 --zoom 2", 3, 2, 2},
      // Fewer tiles than columns: the sheet is as wide as they are.
      {"--sheet 40-40 --steps 100", "--seed 40 --steps 100", 1, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    ASSERT_EQ(render(std::string(c.sheet) + " --png sheet.png").exitCode, 0);
    ASSERT_EQ(render(std::string(c.lastAlone) + " --png one.png").exitCode, 0);
    const RgbPicture sheet = readPng(at("sheet.png"));
    const int across = std::min(c.columns, c.tiles);
    // Rounded up, so a last row that is not full still counts: 7 tiles in 5 columns give (7 + 4) /
    // 5 = 2 rows.
    const int rows = (c.tiles + c.columns - 1) / c.columns;
    // 8 pixels stand before the first tile and after each one, and 24 below each row. The first
    // case is 8 + 5 * 328 = 1648 wide and 8 + 2 * 224 = 456 high.
    EXPECT_EQ(sheet.width, 8 + across * (320 * c.zoom + 8));
    EXPECT_EQ(sheet.height, 8 + rows * (200 * c.zoom + 24));
    // The last tile shows a wrong column count, gap or order best. In the first case it is number
    // 6, in column 1 of row 1, so its corner is at (336, 232).
    const int i = c.tiles - 1;
    const int left = 8 + (i % c.columns) * (320 * c.zoom + 8);
    const int top = 8 + (i / c.columns) * (200 * c.zoom + 24);
    EXPECT_TRUE(cut(sheet, left, top, 320 * c.zoom, 200 * c.zoom) == readPng(at("one.png")));
    // Around the tiles, the sheet's own black.
    EXPECT_EQ(sheet.at(left - 1, top), 0u);
    EXPECT_EQ(sheet.at(left, top - 1), 0u);
  }
}

TEST_F(ContactSheet, ACodesFileGivesATileALine) {
  const std::string code = render("--seed 8 --steps 400 --print-pattern").out;
  // The comment and the blank line must give no tile, and the repeated code must give two. Joining
  // code to itself works because the printed code ends with its own newline.
  writeFile(at("codes.txt"), "# two of the same\n\n" + code + code);
  ASSERT_EQ(render("--sheet-codes codes.txt --steps 500 --png sheet.png").exitCode, 0);
  // The code was printed at step 400, yet its tile runs 500 steps from the start of the pattern.
  // It equals this run only because seed 8 still shows its first pattern at step 400.
  ASSERT_EQ(render("--seed 8 --steps 500 --png one.png").exitCode, 0);
  const RgbPicture sheet = readPng(at("sheet.png"));
  EXPECT_EQ(sheet.width, 8 + 2 * 328);
  EXPECT_TRUE(cut(sheet, 8, 8, 320, 200) == readPng(at("one.png")));
  EXPECT_TRUE(cut(sheet, 336, 8, 320, 200) == readPng(at("one.png")));
}

TEST_F(ContactSheet, BadSheetsAreRefusedWithTheReason) {
  writeFile(at("codes.txt"), "# a typo on line 2\nz1AAAA\n");
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"--sheet 0-1000 --png s.png", "at most 1000"},
      {"--sheet 9-3 --png s.png", "FIRST <= LAST"},
      {"--sheet 0-3", "needs --png"},
      {"--sheet 0-3 --seed 4 --png s.png", "--seed cannot be used with a contact sheet"},
      {"--sheet 0-3 --sheet-codes codes.txt --png s.png", "one of --sheet and --sheet-codes"},
      {"--sheet-codes codes.txt --png s.png", "line 2"},
      {"--columns 3 --png s.png", "only used with --sheet"},
  };
  for (const auto& c : cases) {
    const Outcome run = render(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    EXPECT_FALSE(fs::exists(at("s.png")));
  }
}

}  // namespace
}  // namespace z::test

/*
 * Checks the editor's global screen: its two columns of fields, its colours, the word shown for
 * zero generations and the wrapping of a value too wide for its place. The fixture sets most
 * parameters and leaves some at zero, then each test runs the editor on an empty key list and
 * reads back the screen it drew.
 */
#include <gtest/gtest.h>

#include "screens_fixture.h"

namespace z::test {
namespace {

class GlobalScreenTest : public ScreensTest {
 protected:
  GlobalScreenTest() {
    ParameterSet& p = params();
    p.drawingMode = 3;
    p.transferType = 2;
    p.colorStrategy = 4;
    p.baseColor = 1;
    p.symmetries = 8;
    p.eightfoldPathBug = 1;
    p.erasingBug = -2;
    p.boredomThreshold = 5;
    p.boredomRho = 0.05f;
    p.symmetryCoupling = 1;
    p.backgroundFluidity = 0.25f;
    p.patternAge = 17;
    p.numberOfPalettes = 2;
  }
};

// Left values start at column 25. On the right, the labels of rows 5 and 6 have 22 characters and
// those below have 21, so the values start at column 72 and then 71. The odd spelling in row 10 is
// part of the expected text.
TEST_F(GlobalScreenTest, ShowsEveryFieldInTwoColumns) {
  runEditorUntilKeysRunOut({});
  expectRows({
      {1, composeRow({{1, ">"}})},
      {2, composeRow({{31, "Global Z Parameters"}})},
      {5, composeRow({{3, "Generations on screen:"},
                      {25, " ALL"},
                      {50, "Boredom Threshold:    "},
                      {72, " 5 "}})},
      {6, composeRow({{3, "Drawing Mode:         "},
                      {25, " 3 "},
                      {50, "Boredom Rho:          "},
                      {72, " .05 "}})},
      {7, composeRow({{3, "Transfer Type:        "},
                      {25, " 2 "},
                      {50, "Symmetry Coupling:   "},
                      {71, " 1 "}})},
      {8, composeRow({{3, "Color Strategy:       "},
                      {25, " 4 "},
                      {50, "Background Fluidity: "},
                      {71, " .25 "}})},
      {9, composeRow({{3, "Base Color:           "},
                      {25, " 1 "},
                      {50, "Palette Fluidity:    "},
                      {71, " 0 "}})},
      {10, composeRow({{3, "Symmettrriiees:       "},
                       {25, " 8 "},
                       {50, "Pattern Age:         "},
                       {71, " 17 "}})},
      {11, composeRow({{3, "EightFold Path Bug:   "},
                       {25, " 1 "},
                       {50, "Number of Palettes:  "},
                       {71, " 2 "}})},
      {12, composeRow({{3, "Startup Bug:          "}, {25, " 0 "}})},
      {13, composeRow({{3, "Erasing Bug:          "}, {25, "-2 "}})},
      {21, kFooterRow21},
      {22, kFooterRow22},
  });
  // The right-hand mark therefore stands at column 1 + 46 = 47, just before the labels at 50.
  EXPECT_EQ(program.editor.columnStep, 46);
}

TEST_F(GlobalScreenTest, ColoursTitleLabelsValuesAndMark) {
  runEditorUntilKeysRunOut({});
  // Several cells are the ends of a text: the title runs from column 31 to 49, the first label
  // ends at 24 and " ALL" fills 25 to 28.
  struct {
    int row, column, color;
  } const cells[] = {{1, 1, 12},  {2, 31, 11},  {2, 49, 11},  {5, 3, 15},
                     {5, 24, 15}, {5, 25, 11},  {5, 28, 11},  {6, 50, 15},
                     {6, 73, 11}, {13, 25, 11}, {21, 13, 11}, {22, 59, 11}};
  for (const auto& c : cells)
    EXPECT_EQ(colorAt(c.row, c.column), c.color) << c.row << "," << c.column;
}

TEST_F(GlobalScreenTest, OnlyZeroGenerationsShowAsAll) {
  params().generationsOnScreen = -3;
  runEditorUntilKeysRunOut({});
  // Index 24 is column 25. Taking four characters also proves that no letter of " ALL" is left
  // behind the number.
  EXPECT_EQ(rowText(screen(), 5).substr(24, 4), "-3  ");
}

// The value with its blanks is 10 characters long and would run from column 72 to 81, past the
// 80th, so it is printed whole at the start of the next row.
TEST_F(GlobalScreenTest, AWideRightValueMovesToTheNextRow) {
  params().boredomRho = 0.1234567f;
  runEditorUntilKeysRunOut({});
  EXPECT_EQ(
      rowText(screen(), 6),
      composeRow({{3, "Drawing Mode:         "}, {25, " 3 "}, {50, "Boredom Rho:          "}}));
  // The pieces are listed in drawing order. The moved value comes after the left label of row 7
  // and covers its columns 1 to 10, which hides the word "Transfer".
  EXPECT_EQ(rowText(screen(), 7), composeRow({{3, "Transfer Type:        "},
                                              {25, " 2 "},
                                              {1, " .1234567 "},
                                              {50, "Symmetry Coupling:   "},
                                              {71, " 1 "}}));
  EXPECT_EQ(colorAt(7, 1), 11);
}

}  // namespace
}  // namespace z::test

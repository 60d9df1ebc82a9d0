/*
 * Tests how the parameter editor moves its > mark, switches screens and keeps its place between
 * openings. The position lives in program.editor as a screen number, a row and a column of 0 or 1;
 * markColumn is the resulting text column, which depends on the screen shown. Tests set that
 * state, queue keys, run the editor and then compare both the state and the characters on the
 * screen. Because the state outlives a run, tables of cases reset whatever part they depend on
 * before each pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screens_fixture.h"

namespace z::test {
namespace {

class ParameterEditorTest : public ScreensTest {
 protected:
  // Counts > over the whole text screen. A result of 1 shows that a move or redraw left no old
  // mark behind, which holds as long as no label contains that character.
  int markCount() {
    int marks = 0;
    for (int row = 1; row <= kTextRows; ++row) {
      for (int column = 1; column <= kTextColumns; ++column) {
        if (screen().cell(row, column).character == '>') ++marks;
      }
    }
    return marks;
  }
  bool markAt(int row, int column) { return screen().cell(row, column).character == '>'; }
};

TEST_F(ParameterEditorTest, FirstOpeningShowsTheGlobalScreenWithTheMarkTopLeft) {
  // Starts in graphics mode to show that opening the editor switches to text.
  screen().setScreenMode(kGraphicsMode);
  runEditorUntilKeysRunOut({});
  EXPECT_EQ(screen().mode(), kTextMode);
  EXPECT_EQ(rowText(screen(), 2), composeRow({{31, "Global Z Parameters"}}));
  EXPECT_TRUE(markAt(1, 1));
  EXPECT_EQ(colorAt(1, 1), 12);
  EXPECT_FALSE(screen().cursorVisible());
}

// The rows form a ring of 23, so from row 2 two steps up give 1 and then 23, and 23 steps either
// way return to the start.
TEST_F(ParameterEditorTest, UpAndDownWrapBetweenRowsOneAndTwentyThree) {
  struct {
    int startRow;
    std::vector<std::string> keys;
    int row;
  } const cases[] = {{1, {kUp}, 23},
                     {23, {kDown}, 1},
                     {5, {kDown, kDown}, 7},
                     {5, {kUp}, 4},
                     {2, {kUp, kUp}, 23},
                     {12, std::vector<std::string>(23, kDown), 12},
                     {12, std::vector<std::string>(23, kUp), 12}};
  for (const auto& c : cases) {
    program.editor.cursorRow = c.startRow;
    host.keys.assign(c.keys.begin(), c.keys.end());
    // The keys are already in the host's queue, so the list passed here is empty.
    runEditorUntilKeysRunOut({});
    EXPECT_EQ(program.editor.cursorRow, c.row) << c.startRow;
    EXPECT_EQ(program.editor.cursorColumn, 0);
    EXPECT_TRUE(markAt(c.row, 1));
    EXPECT_EQ(markCount(), 1);
  }
}

// With two columns, left and right do the same: an odd number of presses ends on the right, an
// even number on the left. The right-hand mark is at 47 on the global screen and at 24 on the
// others.
TEST_F(ParameterEditorTest, LeftAndRightBothToggleTheColumn) {
  struct {
    int shown;
    std::string key;
    int presses;
    int markColumn;
  } const cases[] = {{0, kLeft, 1, 47}, {0, kRight, 1, 47}, {0, kRight, 2, 1},  {0, kLeft, 2, 1},
                     {1, kLeft, 1, 24}, {2, kRight, 1, 24}, {-1, kLeft, 3, 24}, {-1, kRight, 2, 1}};
  for (const auto& c : cases) {
    // Returns the column to 0, since the previous case may have left it at 1.
    program.editor = {};
    program.editor.editorScreen = c.shown;
    program.editor.cursorRow = 3;
    host.keys.assign(static_cast<std::size_t>(c.presses), c.key);
    runEditorUntilKeysRunOut({});
    EXPECT_EQ(program.editor.markColumn, c.markColumn) << c.shown << " " << c.presses;
    EXPECT_EQ(program.editor.cursorRow, 3);
    EXPECT_TRUE(markAt(3, c.markColumn));
    EXPECT_EQ(markCount(), 1);
  }
}

TEST_F(ParameterEditorTest, TheMarkLeavesABlankWhereItStood) {
  // On the file screen the right-hand mark replaces the label's colon, which stays blank.
  program.editor.editorScreen = -1;
  program.editor.cursorRow = 8;
  runEditorUntilKeysRunOut({kRight, kDown});
  // Index 2 is column 3, where the label starts. Its last two characters are the label's own blank
  // and the one left by the mark.
  EXPECT_EQ(rowText(screen(), 8).substr(2, 22), "Disk to restore from  ");
  EXPECT_EQ(rowText(screen(), 9).substr(2, 22), "File to restore from >");
}

TEST_F(ParameterEditorTest, TabCyclesGlobalDotOneDotTwoFilesAndKeepsTheCursor) {
  // Set once, outside the loop, because no tab may change it. The same column 1 shows at text
  // column 24 or 47 as the screen changes.
  program.editor.cursorRow = 9;
  program.editor.cursorColumn = 1;
  struct {
    int tabs;
    int shown;
    std::string title;
    int markColumn;
  } const cases[] = {{1, 1, composeRow({{35, "Parameters for dot"}, {53, " 1 "}}), 24},
                     {2, 2, composeRow({{35, "Parameters for dot"}, {53, " 2 "}}), 24},
                     {3, -1, composeRow({{33, "File Parameters"}}), 24},
                     {4, 0, composeRow({{31, "Global Z Parameters"}}), 47}};
  for (const auto& c : cases) {
    program.editor.editorScreen = 0;
    host.keys.assign(static_cast<std::size_t>(c.tabs), kTab);
    runEditorUntilKeysRunOut({});
    EXPECT_EQ(program.editor.editorScreen, c.shown);
    EXPECT_EQ(rowText(screen(), 2), c.title);
    EXPECT_EQ(program.editor.cursorRow, 9);
    EXPECT_EQ(program.editor.cursorColumn, 1);
    EXPECT_TRUE(markAt(9, c.markColumn));
  }
}

TEST_F(ParameterEditorTest, OtherKeysChangeNothing) {
  // Takes a picture of the untouched screen, against which the rows are compared after the ignored
  // keys.
  runEditorUntilKeysRunOut({});
  std::vector<std::string> before;
  for (int row = 1; row <= kTextRows; ++row) before.push_back(rowText(screen(), row));
  runEditorUntilKeysRunOut({extendedKey(15), extendedKey(kScanF1), extendedKey(kScanHome),
                            extendedKey(kScanEnd), extendedKey(73), extendedKey(81), "a", "7", " ",
                            "\b"});
  for (int row = 1; row <= kTextRows; ++row)
    EXPECT_EQ(rowText(screen(), row), before[static_cast<std::size_t>(row - 1)]);
  EXPECT_EQ(program.editor.cursorRow, 1);
  EXPECT_EQ(program.editor.cursorColumn, 0);
  EXPECT_EQ(program.editor.editorScreen, 0);
}

TEST_F(ParameterEditorTest, EscLeavesTheEditorWhichOpensAgainWhereItWasLeft) {
  program.editor.editorScreen = 2;
  program.editor.cursorRow = 7;
  program.editor.cursorColumn = 1;
  host.pushKeys({kEsc});
  // Called directly because ESC makes the editor return by itself, with no need to run out of
  // keys.
  runParameterEditor(program);

  // The next opening shows the same screen with the mark at the same place.
  runEditorUntilKeysRunOut({});
  EXPECT_EQ(rowText(screen(), 2), composeRow({{35, "Parameters for dot"}, {53, " 2 "}}));
  EXPECT_TRUE(markAt(7, 24));
}

TEST_F(ParameterEditorTest, AStoredValueRedrawsWithTheMarkInPlace) {
  program.editor.cursorRow = 6;
  program.editor.cursorColumn = 1;
  // The first ENTER opens the entry for the field at the mark, here the right-hand one of row 6;
  // the text queued after it is the new value and its closing ENTER.
  host.keys.push_back(kEnter);
  host.type("0.75\r");
  runEditorUntilKeysRunOut({});
  // The typed 0.75 comes back in the screen's own number format, without the leading zero, and the
  // left field of the row keeps its 0.
  EXPECT_EQ(rowText(screen(), 6), composeRow({{3, "Drawing Mode:         "},
                                              {25, " 0 "},
                                              {47, ">"},
                                              {50, "Boredom Rho:          "},
                                              {72, " .75 "}}));
  EXPECT_EQ(markCount(), 1);
}

}  // namespace
}  // namespace z::test

/*
 * Drives a Screen through mode switches, clears, cursor moves and colour changes, and reads the
 * result back through its getters, its text cells and its raw video buffer. The tests run on a
 * fixture that googletest builds anew for every test, so they all start from the same blank text
 * screen. Most first put distinctive values in place, then make the call under test, so that a
 * reset and a value left alone look different. Refused calls are recognised by an entry in the
 * recording error sink together with state that has not moved.
 */
#include <gtest/gtest.h>

#include "screen_test_support.h"

namespace z::test {
namespace {

// Rows and columns count from 1 with both ends included. The cast matches the unsigned character
// code held in a cell, since plain char may be signed.
bool allCellsAre(const Screen& screen, char character, int color) {
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const TextCell& c = screen.cell(row, column);
      if (c.character != static_cast<std::uint8_t>(character) || c.color != color) return false;
    }
  }
  return true;
}

bool videoIsZero(const Screen& screen) {
  for (const std::uint8_t byte : screen.videoBuffer()) {
    if (byte != 0) return false;
  }
  return true;
}

class ScreenModes : public ::testing::Test {
 protected:
  // Declared before the screen, whose initialiser takes a reference to it; members are built in
  // declaration order and destroyed in reverse.
  RecordingErrorSink errors;
  Screen screen{errors};
};

TEST_F(ScreenModes, StartsAsABlankTextScreen) {
  EXPECT_EQ(screen.mode(), kTextMode);
  EXPECT_TRUE(allCellsAre(screen, ' ', 7));
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_FALSE(screen.cursorVisible());
  EXPECT_EQ(screen.textColor(), 7);
  EXPECT_EQ(screen.drawingColor(), 3);
}

TEST_F(ScreenModes, SwitchIntoGraphicsClearsPixelsAndResetsColours) {
  screen.setColor(4);
  screen.setScreenMode(kGraphicsMode);
  // Colour 2 differs from the initial drawing colour 3, so reading 2 at the end shows that two
  // mode switches left it alone.
  screen.drawLine(0, 0, 319, 199, 2);
  screen.setColor(9, 1);
  screen.setModeControl(0x0E);
  // Asking for the mode already in force does nothing, so the test has to leave graphics and come
  // back to get the reset.
  screen.setScreenMode(kTextMode);
  screen.setScreenMode(kGraphicsMode);
  EXPECT_EQ(screen.mode(), kGraphicsMode);
  EXPECT_TRUE(videoIsZero(screen));
  EXPECT_EQ(screen.modeControl(), 0x0A);
  EXPECT_EQ(screen.backgroundColor(), 0);
  EXPECT_EQ(screen.palette(), 0);
  EXPECT_EQ(screen.textColor(), 7);
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.drawingColor(), 2);  // the drawing colour survives mode switches
}

TEST_F(ScreenModes, TextCellsSurviveTheSwitchIntoGraphics) {
  screen.setColor(4);
  screen.setCursor(3, 5);
  // Four characters from column 5 fill columns 5 to 8, which is why the T is looked for in column
  // 8.
  screen.printText("KEPT", false);
  screen.setScreenMode(kGraphicsMode);
  EXPECT_EQ(screen.cell(3, 5).character, 'K');
  EXPECT_EQ(screen.cell(3, 8).character, 'T');
  EXPECT_EQ(screen.cell(3, 8).color, 4);
  // In graphics mode a clear wipes pixels and must leave the stored text cells as they were.
  screen.clearScreen();
  EXPECT_EQ(screen.cell(3, 5).character, 'K');
}

TEST_F(ScreenModes, SwitchIntoTextClearsTheCellsInColourSeven) {
  screen.setScreenMode(kGraphicsMode);
  screen.setColor(12, 1);
  screen.setModeControl(0x0E);
  // With one argument the text colour changes and the background stays 12. Without this line the
  // text colour would already be 7, and the check for 7 below would prove nothing.
  screen.setColor(2);
  screen.setScreenMode(kTextMode);
  EXPECT_TRUE(allCellsAre(screen, ' ', 7));
  EXPECT_EQ(screen.textColor(), 7);
  // Background, palette and mode control keep theirs until the next switch into graphics.
  EXPECT_EQ(screen.backgroundColor(), 12);
  EXPECT_EQ(screen.palette(), 1);
  EXPECT_EQ(screen.modeControl(), 0x0E);
}

TEST_F(ScreenModes, SwitchToTheModeInForceChangesNothing) {
  for (const int mode : {kTextMode, kGraphicsMode}) {
    screen.setScreenMode(mode);
    screen.setColor(5);
    screen.setCursor(4, 6);
    screen.printText("X", false);
    screen.setPixel(3, 3, 1);
    // Taken after the set-up calls, so an equal revision afterwards shows that the repeated switch
    // did not even count as a change.
    const auto revision = screen.revision();
    const auto video = screen.videoBuffer();
    screen.setScreenMode(mode);
    EXPECT_EQ(screen.revision(), revision);
    EXPECT_EQ(screen.videoBuffer(), video);
    EXPECT_EQ(screen.textColor(), 5);
    // In text mode the printed X moves the cursor from column 6 to 7; in graphics mode printing
    // does nothing and it stays at 6.
    EXPECT_EQ(screen.cursorColumn(), mode == kTextMode ? 7 : 6);
  }
}

TEST_F(ScreenModes, UnknownModeIsRefused) {
  screen.setScreenMode(2);
  EXPECT_EQ(screen.mode(), kTextMode);
  // ASSERT ends the test here if nothing was recorded, before the next line indexes the list.
  ASSERT_EQ(errors.errors.size(), 1u);
  EXPECT_EQ(errors.errors[0].code, kIllegalFunctionCall);
}

TEST_F(ScreenModes, ClearScreenBlanksInTheCurrentColourAndHomesTheCursor) {
  screen.setColor(3);
  screen.printText("ABC", true);
  screen.clearScreen();
  // The blanks carry the current colour 3, unlike a switch into text mode, which fills with colour
  // 7.
  EXPECT_TRUE(allCellsAre(screen, ' ', 3));
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  screen.setScreenMode(kGraphicsMode);
  screen.drawBox(0, 0, 319, 199, 1);
  screen.setCursor(10, 40);
  screen.clearScreen();
  EXPECT_TRUE(videoIsZero(screen));
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

struct CursorCase {
  int mode;
  int row;
  int column;
  bool accepted;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// CursorCase; failure messages then show the values instead of raw bytes.
void PrintTo(const CursorCase& c, std::ostream* os) {
  *os << "mode " << c.mode << " row " << c.row << " column " << c.column;
}

class CursorPlacement : public ScreenModes, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorPlacement, OutsideTheScreenIsErrorFiveAndLeavesTheCursor) {
  const CursorCase& c = GetParam();
  // The mode comes first because the column limit depends on it: 80 is accepted in text, while 41
  // is already refused in graphics.
  screen.setScreenMode(c.mode);
  // No case uses row 2, column 3, so a cursor found there afterwards can only mean that the call
  // left it in place.
  screen.setCursor(2, 3);
  const auto revision = screen.revision();
  screen.setCursor(c.row, c.column);
  if (c.accepted) {
    EXPECT_TRUE(errors.errors.empty());
    EXPECT_EQ(screen.cursorRow(), c.row);
    EXPECT_EQ(screen.cursorColumn(), c.column);
  } else {
    ASSERT_EQ(errors.errors.size(), 1u);
    EXPECT_EQ(errors.errors[0].code, kIllegalFunctionCall);
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.cursorColumn(), 3);
    EXPECT_EQ(screen.revision(), revision);
  }
}

// Pairs the last accepted value with the first refused one: row 25 with 26 and column 80 with 81
// in text, column 40 with 41 in graphics.
INSTANTIATE_TEST_SUITE_P(
    Bounds, CursorPlacement,
    ::testing::Values(CursorCase{kTextMode, 1, 1, true}, CursorCase{kTextMode, 25, 80, true},
                      CursorCase{kTextMode, 0, 1, false}, CursorCase{kTextMode, 26, 1, false},
                      CursorCase{kTextMode, 1, 0, false}, CursorCase{kTextMode, 1, 81, false},
                      CursorCase{kGraphicsMode, 25, 40, true},
                      CursorCase{kGraphicsMode, 1, 41, false},
                      CursorCase{kGraphicsMode, -1, 1, false}));

TEST_F(ScreenModes, CursorShapeAndVisibility) {
  screen.setCursor(5, 9);
  screen.setCursorShape(1, 6, 7);
  EXPECT_TRUE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorStartLine(), 6);
  EXPECT_EQ(screen.cursorStopLine(), 7);
  screen.setCursorShape(0, 0, 31);
  EXPECT_FALSE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorStopLine(), 31);
  EXPECT_EQ(screen.cursorRow(), 5);
  EXPECT_EQ(screen.cursorColumn(), 9);
  // Each triple has one argument out of range: 2 for visibility, -1 for the start line, 32 for the
  // stop line, where 31 was accepted above. The last two ask for a visible cursor, so the checks
  // below also show that a refused call stores none of its arguments.
  for (const auto& [visible, start, stop] :
       {std::tuple{2, 6, 7}, std::tuple{1, -1, 7}, std::tuple{1, 6, 32}}) {
    screen.setCursorShape(visible, start, stop);
  }
  EXPECT_EQ(errors.errors.size(), 3u);
  EXPECT_FALSE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorStartLine(), 0);
}

TEST_F(ScreenModes, TextColourNumbers) {
  // Numbers 0 to 255 are accepted and the low four bits are what shows: 16 gives 0, 31 gives 15,
  // 255 gives 15.
  const std::pair<int, int> accepted[] = {{0, 0}, {15, 15}, {16, 0}, {31, 15}, {255, 15}};
  for (const auto& [number, shown] : accepted) {
    screen.setColor(number);
    EXPECT_EQ(screen.textColor(), shown) << number;
  }
  // The low four bits of 256 and -1 are 0 and 15, so a 9 afterwards shows that neither was stored.
  screen.setColor(9);
  screen.setColor(256);
  screen.setColor(-1);
  EXPECT_EQ(screen.textColor(), 9);
  EXPECT_EQ(errors.errors.size(), 2u);
}

}  // namespace
}  // namespace z::test

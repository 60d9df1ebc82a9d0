/*
 * Checks the text painter by looking for exact escape sequences in the string it returns. The two
 * paint tests share the screen from messageScreen, whose message, block and cursor give the places
 * and colours they look for.
 */
#include "platform/terminal/terminal_painter.h"

#include <gtest/gtest.h>

namespace z::terminal {
namespace {

TEST(TerminalPainterTest, PcColoursBecomeAnsiColours) {
  const int expected[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  for (int color = 0; color < 16; ++color) EXPECT_EQ(ansiForeground(color), expected[color]);
}

sdl::ScreenSnapshot messageScreen() {
  sdl::ScreenSnapshot snapshot;
  const std::string hit = "  Hit ENTER";
  for (std::size_t i = 0; i < hit.size(); ++i) {
    // The first six characters, up to the space after Hit, are grey (7); ENTER starts at index 6
    // and is bright white (15).
    const int color = i >= 6 ? 15 : 7;
    snapshot.cells[textCellIndex(12, static_cast<int>(i) + 1)] = {static_cast<std::uint8_t>(hit[i]),
                                                                  static_cast<std::uint8_t>(color)};
  }
  snapshot.cells[textCellIndex(1, 1)] = {0xDB, 7};  // a full block
  snapshot.cursorRow = 12;
  snapshot.cursorColumn = 12;
  return snapshot;
}

TEST(TerminalPainterTest, RowsArePaintedInTheirColoursAtTheirPlaces) {
  const std::string out = paintTextScreen(messageScreen());
  // A colour sequence is expected where the colour changes, so the blank after ENTER needs one of
  // its own to return to grey.
  EXPECT_NE(out.find("\x1b[12;1H\x1b[0;37;40m  Hit \x1b[0;97;40mENTER\x1b[0;37;40m "),
            std::string::npos);
  EXPECT_NE(out.find("\x1b[1;1H\x1b[0;37;40m\xE2\x96\x88 "), std::string::npos);
  for (int row = 1; row <= kTextRows; ++row) {
    EXPECT_NE(out.find("\x1b[" + std::to_string(row) + ";1H"), std::string::npos) << row;
  }
}

TEST(TerminalPainterTest, CursorStandsWhereTheScreenHasItAndShowsWhenVisible) {
  sdl::ScreenSnapshot snapshot = messageScreen();
  std::string out = paintTextScreen(snapshot);
  // The cursor move is 8 bytes long and must be the last thing sent while the cursor is hidden.
  EXPECT_EQ(out.substr(out.size() - 8), "\x1b[12;12H");
  EXPECT_EQ(out.rfind("\x1b[?25h"), std::string::npos);
  snapshot.cursorVisible = true;
  out = paintTextScreen(snapshot);
  EXPECT_EQ(out.substr(out.size() - 14), "\x1b[12;12H\x1b[?25h");
}

}  // namespace
}  // namespace z::terminal

/*
 * Gives TerminalScreen made-up snapshots and checks the bytes that update() returns, either
 * directly or by feeding them to a TerminalReplay and reading the cells it ends with. A
 * TerminalScreen remembers what it last sent, so the order of update() calls within a test
 * matters: the first paints everything and later ones send only differences. Other tests check the
 * placing of the picture, the colour table and the choice of abilities without drawing.
 */
#include "platform/terminal/terminal_screen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "display/video_layout.h"
#include "platform/terminal/terminal_abilities.h"
#include "terminal/terminal_replay.h"

namespace z::terminal {
namespace {

using test::TerminalReplay;

// Rows and columns count from 1. Each byte fills one cell, so text is in the PC character set, not
// UTF-8.
void put(present::ScreenSnapshot& snapshot, int row, int column, std::string_view text, int color) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    snapshot.cells[textCellIndex(row, column + static_cast<int>(i))] = {
        static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(color)};
  }
}

present::ScreenSnapshot messageScreen() {
  present::ScreenSnapshot snapshot;
  // The six characters fill columns 1 to 6, so ENTER takes 7 to 11 and the cursor stands right
  // after it in column 12.
  put(snapshot, 12, 1, "  Hit ", 7);
  put(snapshot, 12, 7, "ENTER", 15);
  snapshot.cells[textCellIndex(1, 1)] = {0xDB, 4};  // a full block, red
  snapshot.cursorRow = 12;
  snapshot.cursorColumn = 12;
  snapshot.cursorVisible = true;
  return snapshot;
}

// A graphics screen with a box of each pixel value on the background.
present::ScreenSnapshot graphicsScreen(std::array<int, 4> colors) {
  present::ScreenSnapshot snapshot;
  snapshot.mode = kGraphicsMode;
  snapshot.pixelColors = colors;
  // Value 1 covers x 60 to 109 and y 20 to 59, value 2 starts at 120 and 40, value 3 at 180 and
  // 60. The boxes share no x, so no pixel gets two values, and the top-left corner stays at value
  // 0.
  for (int value = 1; value <= 3; ++value) {
    for (int y = 20 * value; y < 20 * value + 40; ++y) {
      for (int x = 60 * value; x < 60 * value + 50; ++x) {
        auto& byte = snapshot.videoBuffer[videoByteOffset(x, y)];
        // Several pixels share a byte, so the value is merged in to keep its neighbours.
        byte = static_cast<std::uint8_t>(byte | (value << videoBitShift(x)));
      }
    }
  }
  return snapshot;
}

// Column and row count from 0 here, as in CellGrid. Symbols are cut down to a char, so this suits
// ASCII text only.
std::string textAt(const CellGrid& cells, int column, int row, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(cells.at(column + i, row).symbol);
  return text;
}

TEST(TerminalScreenTest, PcColoursBecomeAnsiColours) {
  // Indexed by PC colour: PC blue, 1, is ANSI 34 and PC red, 4, is 31. Colours from 8 up use the
  // bright codes from 90.
  const int expected[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  for (int color = 0; color < 16; ++color) EXPECT_EQ(ansiForeground(color), expected[color]);
}

TEST(TerminalScreenTest, TextStandsInItsColoursCentredWithTheCursorWhereTheScreenHasIt) {
  struct Case {
    TerminalSize size;
    int left;
    int top;
  };
  // The text screen is 80 by 25, so at 100 by 31 the margins are (100 - 80) / 2 = 10 and (31 - 25)
  // / 2 = 3. A smaller terminal has no margin and cuts off the right and the bottom.
  for (const Case& c : {Case{{80, 25}, 0, 0}, Case{{100, 31}, 10, 3}, Case{{60, 20}, 0, 0}}) {
    for (const ColorDepth depth : {ColorDepth::Ansi16, ColorDepth::Direct}) {
      SCOPED_TRACE(c.size.columns);
      TerminalScreen screen({depth, PictureMode::Symbols});
      TerminalReplay terminal(c.size.columns, c.size.rows);
      terminal.feed(screen.update(messageScreen(), c.size));
      const CellGrid& cells = terminal.cells();
      if (c.size.columns < 80) {
        EXPECT_EQ(textAt(cells, 0, 11, 11), "  Hit ENTER");  // the top-left part shows
        continue;
      }
      EXPECT_EQ(textAt(cells, c.left, c.top + 11, 11), "  Hit ENTER");
      // Offset 2 is the H of "Hit", in colour 7; offset 6 is the first letter of ENTER, in colour
      // 15.
      EXPECT_EQ(cells.at(c.left + 2, c.top + 11).foreground, 7);
      EXPECT_EQ(cells.at(c.left + 6, c.top + 11).foreground, 15);
      EXPECT_EQ(cells.at(c.left, c.top).symbol, U'\u2588');
      EXPECT_EQ(cells.at(c.left, c.top).foreground, 4);
      // The snapshot's cursor is at row 12, column 12 counting from 1, which is 11 on each axis
      // counting from 0.
      EXPECT_EQ(terminal.cursorColumn(), c.left + 11);
      EXPECT_EQ(terminal.cursorRow(), c.top + 11);
      EXPECT_TRUE(terminal.cursorVisible());
    }
  }
}

TEST(TerminalScreenTest, OnlyChangedCellsAreSentAndAStillScreenSendsNothing) {
  const TerminalSize size{80, 25};
  TerminalScreen screen({ColorDepth::Ansi16, PictureMode::Symbols});
  TerminalReplay terminal(80, 25);
  present::ScreenSnapshot snapshot = messageScreen();
  terminal.feed(screen.update(snapshot, size));
  EXPECT_EQ(screen.update(snapshot, size), "");

  // Row 20, column 40 is cell (39, 19) in the replay. Colour 14 on 0 becomes 93 and 40.
  put(snapshot, 20, 40, "x", 14);
  const std::string change = screen.update(snapshot, size);
  // Hide the cursor, go to the cell, its colour, the symbol, the cursor back.
  EXPECT_EQ(change, "\x1b[?25l\x1b[20;40H\x1b[93;40mx\x1b[12;12H\x1b[?25h");
  terminal.feed(change);
  EXPECT_EQ(terminal.cells().at(39, 19).symbol, U'x');

  // Nothing but the cursor changes, so hiding it is all that may be sent.
  snapshot.cursorVisible = false;
  EXPECT_EQ(screen.update(snapshot, size), "\x1b[?25l");
}

TEST(TerminalScreenTest, AResizeRepaintsEverythingInItsNewPlace) {
  TerminalScreen screen({ColorDepth::Ansi16, PictureMode::Symbols});
  const present::ScreenSnapshot snapshot = messageScreen();
  (void)screen.update(snapshot, {80, 25});
  // The bytes of the first painting are thrown away and the replay holds stray text instead, so
  // sending only the changed cells would leave the garbage visible.
  TerminalReplay resized(90, 27);
  resized.feed("garbage the terminal kept");
  resized.feed(screen.update(snapshot, {90, 27}));
  TerminalReplay fresh(90, 27);
  fresh.feed(TerminalScreen({ColorDepth::Ansi16, PictureMode::Symbols}).update(snapshot, {90, 27}));
  for (int row = 0; row < 27; ++row) {
    for (int column = 0; column < 90; ++column) {
      EXPECT_TRUE(resized.cells().at(column, row).looksLike(fresh.cells().at(column, row)))
          << column << "," << row;
    }
  }
  // The margins are now (90 - 80) / 2 = 5 and (27 - 25) / 2 = 1, so screen row 12 lands on row 1 +
  // 11 = 12.
  EXPECT_EQ(textAt(resized.cells(), 5, 12, 11), "  Hit ENTER");
}

TEST(TerminalScreenTest, GraphicsCellsShowOnlyTheColoursOnShowAndFillTheirPlace) {
  for (const std::array<int, 4> colors : {std::array{1, 2, 4, 6}, std::array{9, 11, 13, 15}}) {
    const TerminalSize size{120, 40};
    TerminalScreen screen({ColorDepth::Direct, PictureMode::Symbols});
    TerminalReplay terminal(size.columns, size.rows);
    terminal.feed(screen.update(graphicsScreen(colors), size));
    const CellRect place = graphicsPlace(size);
    std::set<int> seen;
    for (int row = 0; row < size.rows; ++row) {
      for (int column = 0; column < size.columns; ++column) {
        const TerminalCell& cell = terminal.cells().at(column, row);
        const bool inside = column >= place.left && column < place.left + place.columns &&
                            row >= place.top && row < place.top + place.rows;
        if (!inside) {
          EXPECT_TRUE(cell.blank() && cell.background == 0) << column << "," << row;
          continue;
        }
        seen.insert(cell.background);
        // The foreground of a blank cell cannot be seen, so it is not counted as a colour on show.
        if (!cell.blank()) seen.insert(cell.foreground);
      }
    }
    // Comparing whole sets catches both a colour that should not appear and one that is missing.
    EXPECT_EQ(seen, std::set<int>(colors.begin(), colors.end()));
    EXPECT_EQ(terminal.cells().at(place.left, place.top).background, colors[0]);
  }
}

TEST(TerminalScreenTest, ThePictureFillsTheTerminalAtFourToThree) {
  struct Case {
    TerminalSize size;
    CellRect place;
  };
  // Without pixel sizes a cell counts as 1 by 2: 24 rows are 48 high, so the width is 64 columns
  // with 8 left over on each side. With 8 by 20 pixel cells, 500 pixels of height give 666 of
  // width, or 83 whole columns. The odd cell of a margin goes to the right or the bottom.
  const Case cases[] = {
      {{80, 24}, {8, 0, 64, 24}},               // cells twice as tall as wide
      {{200, 30}, {60, 0, 80, 30}},             // wide: full height
      {{40, 50}, {0, 17, 40, 15}},              // tall: full width
      {{100, 25, 800, 500}, {8, 0, 83, 25}},    // 8 x 20 pixel cells
      {{100, 30, 1000, 900}, {0, 2, 100, 25}},  // 10 x 30 pixel cells
  };
  for (const Case& c : cases) {
    const CellRect place = graphicsPlace(c.size);
    EXPECT_EQ(place.left, c.place.left) << c.size.columns << "x" << c.size.rows;
    EXPECT_EQ(place.top, c.place.top) << c.size.columns << "x" << c.size.rows;
    EXPECT_EQ(place.columns, c.place.columns) << c.size.columns << "x" << c.size.rows;
    EXPECT_EQ(place.rows, c.place.rows) << c.size.columns << "x" << c.size.rows;
  }
}

TEST(TerminalScreenTest, PicturesInPixelsAreSentOnlyWhenThePictureChanges) {
  // 800 by 480 pixels over 80 by 24 cells makes each cell 10 by 20 pixels.
  const TerminalSize size{80, 24, 800, 480};
  TerminalSequences sequences;
  TerminalScreen screen({ColorDepth::Direct, PictureMode::Sixel}, sequences.info());
  present::ScreenSnapshot snapshot = graphicsScreen({1, 2, 4, 6});
  const std::string first = screen.update(snapshot, size);
  EXPECT_NE(first.find("\x1bP"), std::string::npos);  // a sixel image starts
  EXPECT_EQ(screen.update(snapshot, size), "");
  // The pixels stay the same and only their colours change, which must still count as a new
  // picture.
  snapshot.pixelColors = {1, 3, 5, 7};
  EXPECT_NE(screen.update(snapshot, size).find("\x1bP"), std::string::npos);
  // A clear terminal has no kitty images left either: kitty keeps them apart from the cells.
  TerminalScreen kitty({ColorDepth::Direct, PictureMode::Kitty}, sequences.info());
  const std::string kittyImage = kitty.update(snapshot, size);
  // Position 0 means the command that deletes old images comes before everything else, so it
  // cannot remove the new one.
  EXPECT_EQ(kittyImage.find("\x1b_Ga=d,d=A,q=2\x1b\\"), 0u);
  EXPECT_NE(kittyImage.find("\x1b_Ga=T"), std::string::npos);
  // Without the terminal's size in pixels the picture is drawn in symbols.
  TerminalScreen unsized({ColorDepth::Direct, PictureMode::Sixel}, sequences.info());
  EXPECT_EQ(unsized.update(snapshot, {80, 24}).find("\x1bP"), std::string::npos);
}

TEST(TerminalScreenTest, TwentyFourBitColourOnlyWhereTheTerminalSaysSo) {
  TerminalSequences sequences;
  // colorTerm stands for the value of COLORTERM, with nullptr for an unset variable. Just being
  // set is not enough, as "yes" shows.
  const auto depth = [&](const char* colorTerm) {
    return chooseAbilities(cli::TerminalPicture::Symbols, sequences, colorTerm).colors;
  };
  EXPECT_EQ(depth("truecolor"), ColorDepth::Direct);
  EXPECT_EQ(depth("24bit"), ColorDepth::Direct);
  EXPECT_EQ(depth(nullptr), ColorDepth::Ansi16);
  EXPECT_EQ(depth("yes"), ColorDepth::Ansi16);
  EXPECT_EQ(chooseAbilities(cli::TerminalPicture::Kitty, sequences, nullptr).picture,
            PictureMode::Kitty);
}

}  // namespace
}  // namespace z::terminal

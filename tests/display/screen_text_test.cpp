/*
 * Prints strings and numbers at chosen cursor positions and checks which cells they land in, where
 * the cursor ends up and which rows scroll. Rows 1 to 24 scroll as a block while row 25 stays put,
 * and much of the code probes that border. The scrolling tests label the rows first, then print
 * near the bottom and read whole rows back as strings. The number tests add the rule that a number
 * and its trailing blank are kept together on one row.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen_test_support.h"

namespace z::test {
namespace {

class ScreenText : public ::testing::Test {
 protected:
  std::string row(int r) const {
    std::string text;
    for (int c = 1; c <= kTextColumns; ++c) text += static_cast<char>(screen.cell(r, c).character);
    return text;
  }
  // Compares just the label at the start of a row, without spelling out the blanks that follow it.
  std::string rowStart(int r, std::size_t length) const { return row(r).substr(0, length); }
  // Labels every row with its own number, so scrolling shows which row went where.
  void numberRows() {
    // The cursor is placed anew for each row and no line end is printed, so labelling down to row
    // 25 never triggers a scroll itself.
    for (int r = 1; r <= kTextRows; ++r) {
      screen.setCursor(r, 1);
      screen.printText("row" + std::to_string(r), false);
    }
  }
  void expectCursor(int r, int c) const {
    EXPECT_EQ(screen.cursorRow(), r);
    EXPECT_EQ(screen.cursorColumn(), c);
  }

  RecordingErrorSink errors;
  Screen screen{errors};
};

TEST_F(ScreenText, CharactersGoToTheCursorInTheTextColour) {
  screen.setCursor(3, 10);
  screen.setColor(14);
  screen.printText("Hi", false);
  EXPECT_EQ(screen.cell(3, 10).character, 'H');
  EXPECT_EQ(screen.cell(3, 11).character, 'i');
  EXPECT_EQ(screen.cell(3, 11).color, 14);
  expectCursor(3, 12);
  // Empty text with a line end still moves the cursor to the start of the next row.
  screen.printText("", true);
  expectCursor(4, 1);
}

TEST_F(ScreenText, PassingTheLastColumnWrapsToTheNextRow) {
  screen.setCursor(5, 79);
  // Columns 79 and 80 take a and b; c and d continue on row 6, leaving the cursor in column 3.
  screen.printText("abcd", false);
  EXPECT_EQ(screen.cell(5, 79).character, 'a');
  EXPECT_EQ(screen.cell(5, 80).character, 'b');
  EXPECT_EQ(rowStart(6, 2), "cd");
  expectCursor(6, 3);
}

TEST_F(ScreenText, LineEndOnRow24ScrollsRowsOneTo24AndLeavesRow25) {
  numberRows();
  // Set after the labels were printed in colour 7, so the row that scrolls in can be told apart by
  // its colour.
  screen.setColor(2);
  // The label row24 fills columns 1 to 5, so the mark goes right behind it and travels with it to
  // row 23.
  screen.setCursor(24, 6);
  screen.printText("!", true);
  EXPECT_EQ(rowStart(1, 4), "row2");
  EXPECT_EQ(rowStart(22, 5), "row23");
  EXPECT_EQ(rowStart(23, 6), "row24!");
  EXPECT_EQ(row(24), std::string(80, ' '));
  EXPECT_EQ(screen.cell(24, 1).color, 2);  // the new row is blank in the current colours
  EXPECT_EQ(rowStart(25, 5), "row25");
  expectCursor(24, 1);
}

TEST_F(ScreenText, RowsAboveTheLastScrollingRowJustMoveDown) {
  numberRows();
  screen.setCursor(23, 1);
  screen.printText("", true);
  EXPECT_EQ(rowStart(1, 4), "row1");
  expectCursor(24, 1);
}

TEST_F(ScreenText, WritingColumn80OfRow24ScrollsAtOnce) {
  numberRows();
  screen.setCursor(24, 80);
  screen.printText("Z", false);
  // Filling the last column moves the cursor on without waiting for another character, so the Z
  // has already gone up to row 23.
  EXPECT_EQ(screen.cell(23, 80).character, 'Z');
  EXPECT_EQ(rowStart(23, 5), "row24");
  EXPECT_EQ(rowStart(1, 4), "row2");
  expectCursor(24, 1);
}

TEST_F(ScreenText, Row25NeverScrollsButLeavingItScrollsTheRowsAbove) {
  numberRows();
  // The three characters fill columns 78 to 80. The wrap that follows scrolls rows 1 to 24 and
  // puts the cursor on row 24, not back on row 25.
  screen.setCursor(25, 78);
  screen.printText("xyz", false);
  EXPECT_EQ(screen.cell(25, 80).character, 'z');
  EXPECT_EQ(rowStart(25, 5), "row25");
  EXPECT_EQ(rowStart(1, 4), "row2");
  EXPECT_EQ(row(24), std::string(80, ' '));
  expectCursor(24, 1);
}

TEST_F(ScreenText, LongTextWrapsAndScrollsRowByRow) {
  screen.setCursor(24, 1);
  // 161 characters: each full row of 80 causes one scroll, so the a row ends two rows up, the b
  // row one row up, and the c stands alone on row 24.
  screen.printText(std::string(80, 'a') + std::string(80, 'b') + "c", false);
  EXPECT_EQ(row(22), std::string(80, 'a'));
  EXPECT_EQ(row(23), std::string(80, 'b'));
  EXPECT_EQ(rowStart(24, 2), "c ");
  expectCursor(24, 2);
}

struct NumberCase {
  int column;  // where the cursor stands before printing
  int value;
  int expectedRow;  // where the number's first character lands
  int expectedColumn;
};

// Gives failure messages the number and its starting column.
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.value << " from column " << c.column;
}

class NumberPlacement : public ScreenText, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberPlacement, NumberMovesToTheNextRowWhenItsTextAndBlankDoNotFit) {
  const NumberCase& c = GetParam();
  screen.setCursor(10, c.column);
  screen.printNumber(static_cast<i16>(c.value), false);
  // The expected text comes from formatNumber itself, so this test judges placement and not the
  // number format.
  const std::string text = formatNumber(static_cast<i16>(c.value)) + ' ';
  // Screen columns count from 1, string offsets from 0.
  const auto start = static_cast<std::size_t>(c.expectedColumn - 1);
  EXPECT_EQ(row(c.expectedRow).substr(start, text.size()), text);
}

INSTANTIATE_TEST_SUITE_P(Fits, NumberPlacement,
                         ::testing::Values(NumberCase{1, 12345, 10, 1},
                                           NumberCase{75, -1234, 10, 75},  // "-1234 " ends at 80
                                           NumberCase{76, -1234, 11, 1},   // one cell short
                                           NumberCase{78, 7, 10, 78},      // " 7 " fits exactly
                                           NumberCase{79, 7, 11, 1}));

TEST_F(ScreenText, NumberThatFillsTheRowLeavesTheCursorOnTheNextRow) {
  // The number 7 prints as three cells, blank, digit, blank, which fill columns 78 to 80 and push
  // the cursor to row 11.
  screen.setCursor(10, 78);
  screen.printNumber(static_cast<i16>(7), false);
  expectCursor(11, 1);
  screen.printNumber(2.5f, true);
  EXPECT_EQ(rowStart(11, 5), " 2.5 ");
  expectCursor(12, 1);
}

TEST_F(ScreenText, NothingIsPrintedInGraphicsMode) {
  screen.setScreenMode(kGraphicsMode);
  screen.setCursor(2, 2);
  // Read after setCursor, which still moves the cursor in graphics mode, so that only the two
  // print calls are measured.
  const auto revision = screen.revision();
  screen.printText("hidden", true);
  screen.printNumber(static_cast<i16>(3), true);
  EXPECT_EQ(screen.revision(), revision);
  expectCursor(2, 2);
  EXPECT_EQ(row(2), std::string(80, ' '));
}

}  // namespace
}  // namespace z::test

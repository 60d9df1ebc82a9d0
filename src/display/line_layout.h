#pragma once
// Where each character of a line being edited stands on the text screen. The line starts
// at the cursor and runs on by the printing rules: it wraps at the row's end and scrolls
// the screen when it runs past row 24. The cells are learnt as the characters are first
// printed and move up with the rest of the screen at every scroll.
#include <cstddef>
#include <vector>

#include "display/screen.h"

namespace z {

class LineLayout {
 public:
  // The line starts at the screen's cursor.
  explicit LineLayout(Screen& screen);

  // Writes c at position i of the line. Positions are learnt in order: i may be at most
  // one past the last position written so far.
  void put(std::size_t i, char c);
  // The screen cursor to position i, which must have been reached.
  void placeCursor(std::size_t i);
  // The screen column of position i.
  int column(std::size_t i) const { return cells_[i].column; }
  // The cursor to column 1 of the row below a line of the given length.
  void endLine(std::size_t length);

 private:
  struct Cell {
    int row;
    int column;
  };
  static bool onScreen(const Cell& cell) { return cell.row >= 1 && cell.row <= kTextRows; }
  void placeCursorOn(const Cell& cell);
  void scrolled();

  Screen& screen_;
  std::vector<Cell> cells_;  // cells_[i] is where position i stands; the last one is next
};

}  // namespace z

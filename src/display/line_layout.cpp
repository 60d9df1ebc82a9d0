#include "display/line_layout.h"

#include <string_view>

namespace z {

namespace {

// Printing into the last column of this row or of the row below scrolls rows 1..24.
constexpr int kLastScrollingRow = 24;

}  // namespace

LineLayout::LineLayout(Screen& screen) : screen_(screen) {
  cells_.push_back({screen.cursorRow(), screen.cursorColumn()});
}

void LineLayout::put(std::size_t i, char c) {
  const Cell cell = cells_[i];
  const bool known = i + 1 < cells_.size();
  if (!onScreen(cell)) {
    // Scrolled off the top: nothing to draw, but the line goes on in the next cell.
    if (!known) {
      cells_.push_back(cell.column < kTextColumns ? Cell{cell.row, cell.column + 1}
                                                  : Cell{cell.row + 1, 1});
    }
    return;
  }
  screen_.setCursor(cell.row, cell.column);
  screen_.printText(std::string_view(&c, 1), false);
  if (cell.column == kTextColumns && cell.row >= kLastScrollingRow) scrolled();
  if (!known) cells_.push_back({screen_.cursorRow(), screen_.cursorColumn()});
}

void LineLayout::scrolled() {
  for (Cell& cell : cells_) {
    if (cell.row <= kLastScrollingRow) --cell.row;
  }
}

void LineLayout::placeCursorOn(const Cell& cell) {
  if (onScreen(cell)) screen_.setCursor(cell.row, cell.column);
}

void LineLayout::placeCursor(std::size_t i) { placeCursorOn(cells_[i]); }

void LineLayout::endLine(std::size_t length) {
  placeCursorOn(cells_[length == 0 ? 0 : length - 1]);
  screen_.printText("", true);
}

}  // namespace z

#pragma once
// The terminal's character cells as z means them to look: a symbol with a foreground and a
// background colour, both screen colour numbers 0..15, so that whatever the terminal shows
// is made of the colours on the PC's screen and nothing else.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace z::terminal {

struct TerminalCell {
  char32_t symbol = U' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;

  bool blank() const { return symbol == U' '; }
  // A blank shows only its background, whatever its foreground.
  bool looksLike(const TerminalCell& other) const {
    if (blank() || other.blank()) return blank() && other.blank() && background == other.background;
    return symbol == other.symbol && foreground == other.foreground &&
           background == other.background;
  }
};

// A place on the terminal in cells, counted from 0 at the top left.
struct CellRect {
  int left = 0;
  int top = 0;
  int columns = 0;
  int rows = 0;
};

class CellGrid {
 public:
  CellGrid() = default;
  // Every cell blank on black.
  CellGrid(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns_ && row < rows_;
  }
  TerminalCell& at(int column, int row) { return cells_[index(column, row)]; }
  const TerminalCell& at(int column, int row) const { return cells_[index(column, row)]; }

 private:
  std::size_t index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }

  int columns_ = 0;
  int rows_ = 0;
  std::vector<TerminalCell> cells_;
};

}  // namespace z::terminal

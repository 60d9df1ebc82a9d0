/*
 * Splits the bytes it is fed into control sequences, image commands and UTF-8 symbols, and applies
 * them in order to a grid of cells. Sequences move the cursor, set the colours or clear the grid;
 * a symbol is stored at the cursor in the current colours. Cursor, colours and cells last from one
 * feed() to the next, but a half-received sequence does not, so each call needs whole sequences.
 */
#pragma once
// A small terminal for tests: it takes the bytes z writes (cursor moves, colours, clearing,
// UTF-8 symbols) and keeps the cells they leave, so a test can see what a real terminal
// would show.
#include <string>
#include <string_view>
#include <vector>

#include "display/screen.h"
#include "platform/terminal/cell_grid.h"
#include "present/utf8.h"

namespace z::test {

class TerminalReplay {
 public:
  TerminalReplay(int columns, int rows) : cells_(columns, rows) {}

  void feed(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
      if (bytes[at] == '\x1b' && at + 1 < bytes.size() && bytes[at + 1] == '[') {
        at = controlSequence(bytes, at + 2);
      } else if (bytes[at] == '\x1b' && at + 1 < bytes.size() && bytes[at + 1] == '_') {
        at = bytes.find("\x1b\\", at);  // an image command: no cells
        at = at == std::string_view::npos ? bytes.size() : at + 2;
      } else {
        const present::Utf8Step step = present::decodeUtf8(bytes.substr(at));
        // There is no line wrap: past the right edge the column keeps growing and symbols are
        // dropped until the cursor is moved.
        if (cells_.contains(column_, row_)) cells_.at(column_, row_) = {step.character, fg_, bg_};
        ++column_;
        at += step.length;
      }
    }
  }

  const terminal::CellGrid& cells() const { return cells_; }
  int cursorColumn() const { return column_; }
  int cursorRow() const { return row_; }
  bool cursorVisible() const { return cursorVisible_; }

 private:
  // Starts just after "ESC [" and returns the index after the final letter. "1;5H" gives the
  // numbers 1 and 5; an omitted number counts as 0.
  std::size_t controlSequence(std::string_view bytes, std::size_t at) {
    const bool isPrivate = at < bytes.size() && bytes[at] == '?';
    if (isPrivate) ++at;
    std::vector<int> numbers{0};
    for (; at < bytes.size(); ++at) {
      const char c = bytes[at];
      if (c >= '0' && c <= '9') {
        numbers.back() = numbers.back() * 10 + (c - '0');
      } else if (c == ';') {
        numbers.push_back(0);
      } else {
        apply(c, isPrivate, numbers);
        return at + 1;
      }
    }
    return at;
  }

  void apply(char final, bool isPrivate, const std::vector<int>& n) {
    if (isPrivate && n[0] == 25) cursorVisible_ = final == 'h';
    if (isPrivate) return;
    if (final == 'H') {
      // Positions are sent counting from 1 and kept counting from 0: "20;40H" means row 19, column
      // 39. Zero or nothing means 1.
      row_ = std::max(n[0], 1) - 1;
      column_ = n.size() > 1 ? std::max(n[1], 1) - 1 : 0;
    } else if (final == 'J' && n[0] == 2) {
      // Clearing fills the grid with the current background and leaves the cursor where it is.
      cells_ = terminal::CellGrid(cells_.columns(), cells_.rows());
      for (int r = 0; r < cells_.rows(); ++r) {
        for (int c = 0; c < cells_.columns(); ++c) cells_.at(c, r).background = bg_;
      }
    } else if (final == 'm') {
      colors(n);
    }
  }

  static std::uint8_t colorOfRgb(int r, int g, int b) {
    const auto rgb = static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
    for (std::size_t color = 0; color < kColorRgb.size(); ++color) {
      if (kColorRgb[color] == rgb) return static_cast<std::uint8_t>(color);
    }
    return 255;  // not a colour of the PC's screen
  }

  static std::uint8_t colorOfAnsi(int code) {
    // ANSI numbers red 1 and blue 4, the PC the other way round. Code 93 gives entry 3, which is
    // 6, plus 8 for bright: 14.
    static constexpr int kPcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return static_cast<std::uint8_t>(kPcOfAnsi[code % 10] + (code >= 90 ? 8 : 0));
  }

  void colors(const std::vector<int>& n) {
    for (std::size_t i = 0; i < n.size(); ++i) {
      const int code = n[i];
      if (code == 0) {
        fg_ = 7;
        bg_ = 0;
      } else if ((code == 38 || code == 48) && i + 4 < n.size() && n[i + 1] == 2) {
        (code == 38 ? fg_ : bg_) = colorOfRgb(n[i + 2], n[i + 3], n[i + 4]);
        // Skips the 2 and the three colour parts, which would otherwise be read as codes of their
        // own.
        i += 4;
      } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) {
        fg_ = colorOfAnsi(code);
      } else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) {
        bg_ = colorOfAnsi(code - 10);
      }
    }
  }

  terminal::CellGrid cells_;
  int column_ = 0;
  int row_ = 0;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
  bool cursorVisible_ = true;
};

}  // namespace z::test

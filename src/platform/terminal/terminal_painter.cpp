/*
 * Builds complete escape strings for a whole screen and leaves sending them to the caller. The
 * text painter hides the cursor, redraws each row from column 1, then resets the colours before
 * placing the cursor.
 */
#include "platform/terminal/terminal_painter.h"

#include <array>

#include "platform/sdl/cp437.h"
#include "platform/sdl/utf8.h"

namespace z::terminal {
namespace {

// ANSI numbers its eight colours red-green-blue from bit 0; the PC blue-green-red.
constexpr std::array<int, 8> kAnsiOfPcColor{0, 4, 2, 6, 1, 5, 3, 7};

const std::string kCsi = "\x1b[";

std::string moveTo(int row, int column) {
  return kCsi + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace

// Bit 3 picks the bright range and the low three bits go through the table: colour 9 gives 90 + 4
// = 94.
int ansiForeground(int color) {
  const int base = (color & 8) != 0 ? 90 : 30;
  return base + kAnsiOfPcColor[static_cast<std::size_t>(color & 7)];
}

std::string paintTextScreen(const sdl::ScreenSnapshot& snapshot) {
  std::string out = kCsi + "?25l";
  for (int row = 1; row <= kTextRows; ++row) {
    out += moveTo(row, 1);
    // No colour equals -1, so each row starts with its own colour sequence; after that one is sent
    // only where the colour changes.
    int current = -1;
    for (int column = 1; column <= kTextColumns; ++column) {
      const TextCell& cell = snapshot.cell(row, column);
      const int color = cell.color & 15;
      if (color != current) {
        out += kCsi + "0;" + std::to_string(ansiForeground(color)) + ";40m";
        current = color;
      }
      sdl::appendUtf8(out, sdl::kCp437Unicode[cell.character]);
    }
  }
  out += kCsi + "0m";
  out += moveTo(snapshot.cursorRow, snapshot.cursorColumn);
  if (snapshot.cursorVisible) out += kCsi + "?25h";
  return out;
}

std::string paintGraphicsNote() {
  return kCsi + "0m" + kCsi + "2J" + moveTo(1, 1) +
         "Z is drawing on its graphics screen (not shown here). Keys still work." + kCsi + "?25l";
}

}  // namespace z::terminal
